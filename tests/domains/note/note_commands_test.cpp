// The note and note tag commands through the real command road: notes of a
// book and of its series listed together with their tags resolved and their
// contents shortened, a note read whole, moved between the book and the
// series, deleted with its tombstone; a tag stripped from its owner's notes
// as it goes; the refusals.
#include <gtest/gtest.h>

#include <string>

#include "support/signed_in_user.hpp"

namespace note_commands_test {

using test_support::is_field_cipher;
using test_support::Json;
using test_support::SignedInUser;

Json data(Json fields) { return Json{{"data", std::move(fields)}}; }

class Notebook {
 public:
  Notebook() {
    user.run_sql("INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b1','user-1','t','h')");
  }

  std::string note(const std::string& owner_type, const std::string& owner_id, const std::string& title,
                   const std::string& content = "", Json tags = Json::array()) {
    return user.ok("create_note", data({{"ownerType", owner_type},
                                        {"ownerId", owner_id},
                                        {"title", title},
                                        {"content", content},
                                        {"tags", std::move(tags)}})
                                      .dump())
        .get<std::string>();
  }

  Json tag(const std::string& owner_type, const std::string& owner_id, const std::string& name, Json color) {
    Json fields = {{"ownerType", owner_type}, {"ownerId", owner_id}, {"name", name}};
    if (!color.is_null()) fields["color"] = std::move(color);
    return user.ok("create_note_tag", data(fields).dump());
  }

  Json list(Json series_id = nullptr) {
    Json fields = {{"bookId", "b1"}};
    if (!series_id.is_null()) fields["seriesId"] = std::move(series_id);
    return user.ok("get_note_list", data(fields).dump());
  }

  Json detail(const std::string& id) { return user.ok("get_note_detail", data({{"noteId", id}}).dump()); }

  // The titles of a list's notes, in order.
  static Json titles(const Json& list) {
    Json all = Json::array();
    for (const auto& note : list["notes"]) all.push_back(note["title"]);
    return all;
  }

  SignedInUser user;
};

TEST(NoteCommands, BookAndSeriesNotesListWithTheirTagsAndPreviews) {
  Notebook n;
  auto& user = n.user;
  const auto clue = n.tag("book", "b1", "Clue", "#51AE84");
  const auto lore = n.tag("series", "s1", "Lore", nullptr);
  EXPECT_EQ(clue["name"], "Clue");
  EXPECT_EQ(clue["color"], "#51AE84");
  EXPECT_TRUE(lore["color"].is_null());
  const auto clue_id = clue["id"].get<std::string>();
  const auto lore_id = lore["id"].get<std::string>();
  EXPECT_EQ(clue_id.size(), 36u);

  const std::string exact(150, 'a');
  std::string accented;  // 200 two-byte letters
  for (int i = 0; i < 200; ++i) accented += "é";
  const auto first = n.note("book", "b1", "Harbour", exact, {clue_id, lore_id, "gone", clue_id});
  const auto second = n.note("book", "b1", "Tide", exact + "b");
  const auto third = n.note("series", "s1", "Ancients", accented, {lore_id});
  n.note("book", "other-book", "Elsewhere");

  // Stored encrypted, the tag list as compact JSON before encryption.
  auto row = user.rows("SELECT title, title_hash, content, tags, owner_type, owner_id FROM notes WHERE note_id='" +
                       first + "'")[0];
  EXPECT_TRUE(is_field_cipher(row[0]));
  EXPECT_NE(row[1], "Harbour");
  EXPECT_EQ(user.decrypt(row[3]), R"([")" + clue_id + R"(",")" + lore_id + R"(","gone",")" + clue_id + R"("])");
  EXPECT_EQ(row[4], "book");
  const auto empty_tags = user.rows("SELECT tags FROM notes WHERE note_id='" + second + "'")[0][0];
  EXPECT_EQ(user.decrypt(empty_tags), "[]");

  // Without the series: the book's notes and tags; a series tag id is skipped.
  auto book_only = n.list();
  EXPECT_FALSE(book_only["enabled"].get<bool>());
  EXPECT_EQ(Notebook::titles(book_only), (Json{"Harbour", "Tide"}));
  EXPECT_EQ(book_only["tags"], Json::array({clue}));
  const Json clue_props = {{"id", clue_id}, {"name", "Clue"}, {"color", "#51AE84"}};
  EXPECT_EQ(book_only["notes"][0]["tags"], (Json{clue_props, clue_props}));
  EXPECT_EQ(user.call("get_note_list", data({{"bookId", "b1"}, {"seriesId", nullptr}}).dump()).value.dump(),
            user.call("get_note_list", data({{"bookId", "b1"}}).dump()).value.dump());

  // With the series: its notes follow, owner as seriesId; tags book first.
  auto both = n.list("s1");
  EXPECT_EQ(Notebook::titles(both), (Json{"Harbour", "Tide", "Ancients"}));
  EXPECT_EQ(both["tags"], (Json{clue, lore}));
  const Json lore_props = {{"id", lore_id}, {"name", "Lore"}, {"color", nullptr}};
  EXPECT_EQ(both["notes"][0]["tags"], (Json{clue_props, lore_props, clue_props}));
  EXPECT_EQ(both["notes"][0]["bookId"], "b1");
  EXPECT_TRUE(both["notes"][0]["seriesId"].is_null());
  EXPECT_TRUE(both["notes"][2]["bookId"].is_null());
  EXPECT_EQ(both["notes"][2]["seriesId"], "s1");
  // Previews count characters, not bytes.
  EXPECT_EQ(both["notes"][0]["content"], exact);
  EXPECT_EQ(both["notes"][1]["content"], exact + "...");
  EXPECT_EQ(both["notes"][2]["content"], accented.substr(0, 300) + "...");
  // The answer's key order.
  EXPECT_EQ(user.call("get_note_list", data({{"bookId", "b1"}}).dump()).value.dump().substr(0, 26),
            R"({"enabled":false,"notes":[)");

  // The detail: the whole content and the tag ids as stored.
  auto whole = n.detail(third);
  EXPECT_EQ(whole, (Json{{"id", third}, {"title", "Ancients"}, {"content", accented}, {"tags", {lore_id}}}));
  EXPECT_EQ(n.detail(first)["tags"], (Json{clue_id, lore_id, "gone", clue_id}));

  // The switch of the book's tools.
  user.ok("update_book_tool_setting", data({{"bookId", "b1"}, {"toolName", "notes"}, {"enabled", true}}).dump());
  EXPECT_TRUE(n.list()["enabled"].get<bool>());
}

TEST(NoteCommands, UpdateMoveAndDelete) {
  Notebook n;
  auto& user = n.user;
  const auto id = n.note("book", "b1", "Draft", "first words");
  EXPECT_TRUE(user.ok("update_note",
                      data({{"noteId", id}, {"title", "  "}, {"content", ""}, {"tags", {"t1"}}, {"bookId", "x"}}).dump())
                  .get<bool>());
  EXPECT_EQ(n.detail(id), (Json{{"id", id}, {"title", "  "}, {"content", ""}, {"tags", {"t1"}}}));
  EXPECT_FALSE(
      user.ok("update_note", data({{"noteId", "nobody"}, {"title", "x"}, {"content", ""}, {"tags", Json::array()}}).dump())
          .get<bool>());

  // To the series and back; the same owner again still answers true.
  user.run_sql("UPDATE notes SET last_update=1");
  const struct {
    const char* owner_type;
    const char* owner_id;
    const char* in_book;  // titles listed for the book alone
  } moves[] = {{"series", "s1", ""}, {"book", "b1", "  "}, {"book", "b1", "  "}};
  for (const auto& m : moves) {
    EXPECT_TRUE(user.ok("move_note", data({{"noteId", id}, {"ownerType", m.owner_type}, {"ownerId", m.owner_id}}).dump())
                    .get<bool>());
    auto titles = Notebook::titles(n.list());
    EXPECT_EQ(titles, std::string(m.in_book).empty() ? Json::array() : Json{m.in_book}) << m.owner_type;
    EXPECT_EQ(Notebook::titles(n.list("s1")).size(), 1u);
  }
  EXPECT_GT(user.rows("SELECT last_update FROM notes")[0][0].get<std::int64_t>(), 1);
  EXPECT_FALSE(
      user.ok("move_note", data({{"noteId", "nobody"}, {"ownerType", "book"}, {"ownerId", "b1"}}).dump()).get<bool>());
  // The content and tags travel with the note.
  EXPECT_EQ(n.detail(id)["tags"], Json{"t1"});

  // Deleted once with a tombstone under the book it was deleted from
  // (milliseconds stored as seconds); a second time answers false.
  user.ok("move_note", data({{"noteId", id}, {"ownerType", "series"}, {"ownerId", "s1"}}).dump());
  const auto deletion = data({{"noteId", id}, {"bookId", "b1"}, {"deletedAt", 1'700'000'000'123}}).dump();
  EXPECT_TRUE(user.ok("delete_note", deletion).get<bool>());
  EXPECT_FALSE(user.ok("delete_note", deletion).get<bool>());
  EXPECT_EQ(user.rows("SELECT table_name, entity_id, book_id, deleted_at, length(removal_id) FROM removed_items"),
            (Json{{"notes", id, "b1", 1'700'000'000, 36}}));
  EXPECT_EQ(n.list("s1")["notes"], Json::array());
}

TEST(NoteCommands, ADeletedTagLeavesTheNotesOfItsOwnOwner) {
  Notebook n;
  auto& user = n.user;
  const auto clue = n.tag("book", "b1", "Clue", "#51AE84")["id"].get<std::string>();
  const auto other = n.tag("book", "b1", "Other", nullptr)["id"].get<std::string>();
  const auto tagged = n.note("book", "b1", "Tagged", "", {clue, other, clue});
  const auto untouched = n.note("book", "b1", "Untouched", "", {other});
  const auto in_series = n.note("series", "s1", "Series note", "", {clue});
  n.note("book", "b1", "No tag list");
  user.run_sql("UPDATE notes SET last_update=1; UPDATE notes SET tags=NULL WHERE note_id NOT IN ('" + tagged + "','" +
               untouched + "','" + in_series + "') ");

  // The screen names the series (chosen for new notes); the tag is the book's.
  const auto deletion =
      data({{"tagId", clue}, {"ownerType", "series"}, {"ownerId", "s1"}, {"deletedAt", 1'700'000'000}}).dump();
  EXPECT_TRUE(user.ok("delete_note_tag", deletion).get<bool>());
  EXPECT_EQ(n.detail(tagged)["tags"], Json{other});
  EXPECT_GT(user.rows("SELECT last_update FROM notes WHERE note_id='" + tagged + "'")[0][0].get<std::int64_t>(), 1);
  EXPECT_EQ(user.rows("SELECT last_update FROM notes WHERE note_id='" + untouched + "'")[0][0], 1);
  // Notes of another owner are not examined.
  EXPECT_EQ(n.detail(in_series)["tags"], Json{clue});
  EXPECT_EQ(user.rows("SELECT table_name, entity_id, book_id, deleted_at FROM removed_items"),
            (Json{{"note_tags", clue, "b1", 1'700'000'000}}));
  EXPECT_EQ(n.list("s1")["tags"].size(), 1u);

  // A tag that is not stored: the named owner's notes are still stripped, no tombstone.
  EXPECT_FALSE(user.ok("delete_note_tag",
                       data({{"tagId", clue}, {"ownerType", "series"}, {"ownerId", "s1"}, {"deletedAt", 5}}).dump())
                   .get<bool>());
  EXPECT_EQ(n.detail(in_series)["tags"], Json::array());
  EXPECT_EQ(user.rows("SELECT count(*) FROM removed_items")[0][0], 1);

  // A failing tombstone keeps the tag and the notes' lists.
  user.run_sql("CREATE TRIGGER no_tombstones BEFORE INSERT ON removed_items BEGIN SELECT RAISE(ABORT, 'no'); END;");
  EXPECT_EQ(user.refused("delete_note_tag",
                         data({{"tagId", other}, {"ownerType", "book"}, {"ownerId", "b1"}, {"deletedAt", 5}}).dump()),
            "Impossible d'enregistrer la suppression.");
  EXPECT_EQ(n.detail(tagged)["tags"], Json{other});
  EXPECT_EQ(n.list()["tags"].size(), 1u);
}

TEST(NoteCommands, TagsAreRenamedAndRecoloured) {
  Notebook n;
  auto& user = n.user;
  const auto id = n.tag("book", "b1", "Clue", "#51AE84")["id"].get<std::string>();
  n.tag("book", "b1", "Clue", "#000000");  // the same name twice is allowed
  EXPECT_TRUE(user.ok("update_note_tag", data({{"tagId", id}, {"name", "Hint"}, {"color", "#112233"}}).dump()).get<bool>());
  EXPECT_EQ(n.list()["tags"][0], (Json{{"id", id}, {"name", "Hint"}, {"color", "#112233"}}));
  // No colour clears it; the array form gives the colour element as null.
  EXPECT_TRUE(user.ok("update_note_tag", data(Json::array({id, "Hint", nullptr})).dump()).get<bool>());
  EXPECT_TRUE(n.list()["tags"][0]["color"].is_null());
  EXPECT_FALSE(user.ok("update_note_tag", data({{"tagId", "nobody"}, {"name", "x"}}).dump()).get<bool>());
  EXPECT_EQ(n.list()["tags"].size(), 2u);
}

TEST(NoteCommands, RefusalsChangeNothing) {
  Notebook n;
  auto& user = n.user;
  const auto existing = n.note("book", "b1", "Kept");
  struct Case {
    const char* command;
    Json arguments;
    const char* refusal;
  };
  const Case cases[] = {
      {"create_note", Json::object(), "command create_note missing required key data"},
      {"create_note", data(Json::array({"book", "b1", "t", ""})), "struct CreateNoteData with 5 elements"},
      {"create_note", data(Json::array({"book", "b1", "t", "", Json::array(), 1})), "fewer elements in array"},
      {"create_note", data("text"), "struct CreateNoteData"},
      {"update_note", data({{"noteId", existing}, {"title", "t"}, {"content", ""}}), "missing field `tags`"},
      {"update_note", data({{"noteId", existing}, {"title", "t"}, {"content", ""}, {"tags", nullptr}}),
       "a sequence"},
      {"update_note", data({{"noteId", existing}, {"title", "t"}, {"content", ""}, {"tags", {1}}}), "a string"},
      {"update_note", data({{"noteId", existing}, {"tags", Json::array()}}), "missing field `title`"},
      {"update_note", data({{"noteId", existing}, {"content", 3}, {"tags", Json::array()}}), "invalid type: integer"},
      {"delete_note", data({{"noteId", existing}, {"bookId", "b1"}, {"deletedAt", 1.7e12}}), "i64"},
      {"delete_note", data({{"noteId", existing}, {"bookId", "b1"}, {"deletedAt", "1700000000000"}}), "i64"},
      {"get_note_detail", data({{"noteId", "nobody"}}), "Note non trouvée."},
      {"get_note_list", data(Json::object()), "missing field `bookId`"},
      {"move_note", data({{"noteId", existing}, {"ownerType", "series"}}), "missing field `ownerId`"},
      {"create_note_tag", data(Json::array({"book", "b1", "t"})), "struct CreateNoteTagData with 4 elements"},
      {"delete_note_tag", data({{"tagId", "x"}, {"ownerType", "book"}, {"ownerId", "b1"}}), "missing field `deletedAt`"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(user.refused(c.command, c.arguments.dump()).find(c.refusal), std::string::npos)
        << c.command << " " << c.arguments.dump();
  }
  EXPECT_EQ(n.detail(existing)["title"], "Kept");
  EXPECT_EQ(user.rows("SELECT count(*) FROM notes")[0][0], 1);
  EXPECT_EQ(user.rows("SELECT count(*) FROM removed_items")[0][0], 0);

  // Another user's note is not found, in the session's language.
  user.run_sql("INSERT INTO notes (note_id, owner_type, owner_id, user_id, title, title_hash) VALUES "
               "('theirs','book','b1','user-2','x','h')");
  user.use_english(true);
  EXPECT_EQ(user.refused("get_note_detail", data({{"noteId", "theirs"}}).dump()), "Note not found.");
  EXPECT_FALSE(user.ok("move_note", data({{"noteId", "theirs"}, {"ownerType", "book"}, {"ownerId", "b9"}}).dump())
                   .get<bool>());
  user.sign_in_without_key("user-2");
  EXPECT_EQ(user.refused("get_note_detail", data({{"noteId", existing}}).dump()), "No encryption key for user user-2");
  EXPECT_FALSE(user.ok("move_note", data({{"noteId", existing}, {"ownerType", "book"}, {"ownerId", "b9"}}).dump())
                   .get<bool>());
}

TEST(NoteCommands, OddStoredNotesStillList) {
  Notebook n;
  auto& user = n.user;
  user.run_sql(
      "INSERT INTO notes (note_id, owner_type, owner_id, user_id, title, title_hash) VALUES "
      "('nulls','book','b1','user-1','" + user.encrypt("Bare") + "','h'),"
      "('empty','book','b1','user-1','" + user.encrypt("Empty") + "','h'),"
      "('odd','book','b1','user-1','" + user.encrypt("Odd") + "','h')");
  user.run_sql("UPDATE notes SET content='', tags='' WHERE note_id='empty'; UPDATE notes SET tags='" +
               user.encrypt(R"({"not":"a list"})") + "' WHERE note_id='odd'");
  const Json listed = n.list();  // kept: a loop over a part of a temporary reads freed memory
  for (const auto& note : listed["notes"]) {
    EXPECT_EQ(note["content"], "") << note["title"];
    EXPECT_EQ(note["tags"], Json::array()) << note["title"];
  }
  EXPECT_EQ(n.detail("nulls"), (Json{{"id", "nulls"}, {"title", "Bare"}, {"content", ""}, {"tags", Json::array()}}));
  // An empty stored tag list is no list: deleting a tag passes over it.
  EXPECT_FALSE(user.ok("delete_note_tag",
                       data({{"tagId", "t"}, {"ownerType", "book"}, {"ownerId", "b1"}, {"deletedAt", 5}}).dump())
                   .get<bool>());
  // A text that is not cipher fails the whole list.
  user.run_sql("UPDATE notes SET content='plain' WHERE note_id='odd'");
  EXPECT_EQ(user.refused("get_note_list", data({{"bookId", "b1"}}).dump()),
            "Invalid encrypted data format, expected 'iv:data'");
}

}  // namespace note_commands_test
