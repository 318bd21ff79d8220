// The whole-book exchange through the command road: a downloaded book stored
// and gathered again gives the same set, on this database and on a fresh
// one; what is stored is encrypted and owned by the user; a store that fails
// halfway leaves nothing, and the refusals change nothing.
#include <gtest/gtest.h>

#include "book_set_fixture.hpp"

namespace book_exchange_test {

using exchange_test::data;
using exchange_test::in_one_order;
using exchange_test::Json;
using exchange_test::whole_book;
using test_support::is_field_cipher;
using test_support::SignedInUser;

Json upload(SignedInUser& user, const std::string& book = "b1") {
  return user.ok("upload_book_to_server", Json{{"bookId", book}}.dump());
}

// Rows of every table of a book, to show a refused or failed store left none.
std::int64_t stored_rows(SignedInUser& user) {
  std::int64_t total = 0;
  for (const char* table : {"velk_books", "book_chapters", "book_chapter_content", "book_chapter_infos",
                            "book_characters", "book_characters_attributes", "book_incidents", "book_plot_points",
                            "book_issues", "book_act_summaries", "book_guide_line", "book_ai_guide_line",
                            "book_world", "book_world_elements", "book_tools", "book_location",
                            "location_element", "location_sub_element", "book_spells", "book_spell_tags", "notes",
                            "note_tags"}) {
    total += user.rows(std::string("SELECT COUNT(*) FROM ") + table)[0][0].get<std::int64_t>();
  }
  return total;
}

TEST(BookExchange, AStoredBookIsGatheredAsItCameAndTravelsToAFreshDatabase) {
  SignedInUser first;
  const Json set = whole_book();
  EXPECT_EQ(first.ok("sync_save_book", data(set).dump()), true);
  const Json gathered = upload(first);
  EXPECT_EQ(in_one_order(gathered), in_one_order(set));

  // The written form keeps the set's key order.
  std::vector<std::string> keys;
  const auto written =
      nlohmann::ordered_json::parse(first.call("upload_book_to_server", R"({"bookId":"b1"})").value.dump());
  for (const auto& [key, value] : written.items()) keys.push_back(key);
  EXPECT_EQ(keys.front(), "velkBooks");
  EXPECT_EQ(keys.back(), "noteTags");
  EXPECT_EQ(keys.size(), 22u);

  SignedInUser second;
  EXPECT_EQ(second.ok("sync_save_book", data(gathered).dump()), true);
  EXPECT_EQ(in_one_order(upload(second)), in_one_order(set));

  // Texts stored encrypted (the empty subtitle as stored, never decrypted),
  // hashes, ids and figures as received.
  const auto book = second.rows("SELECT title, sub_title, hashed_title, desired_release_date FROM velk_books")[0];
  EXPECT_TRUE(is_field_cipher(book[0]));
  EXPECT_EQ(second.decrypt(book[0]), "Le Livre");
  EXPECT_EQ(book[2], std::string(64, 'a'));
  EXPECT_EQ(book[3], "2027-03");
  const auto content = second.rows("SELECT content FROM book_chapter_content WHERE content_id='k12'")[0][0];
  EXPECT_EQ(Json::parse(second.decrypt(content)), exchange_test::paragraph("brouillon"));
  EXPECT_EQ(second.rows("SELECT content FROM book_chapter_content WHERE content_id='k15'")[0][0], nullptr);
  EXPECT_TRUE(is_field_cipher(second.rows("SELECT color FROM book_characters")[0][0]));
  // The chapter keeps its word count.
  EXPECT_EQ(second.rows("SELECT words_count FROM book_chapters WHERE chapter_id='c1'")[0][0], 1200);
}

TEST(BookExchange, OwnersBecomeTheUserAndAbsentFiguresAreStoredAsZero) {
  SignedInUser user;
  Json set = whole_book("b1", "someone-else");
  set["chapterContents"][0].erase("words_count");
  set["chapterContents"][0]["time_on_it"] = nullptr;
  EXPECT_EQ(user.ok("sync_save_book", data(set).dump()), true);
  EXPECT_EQ(user.rows("SELECT DISTINCT author_id FROM book_chapters"), (Json{{"user-1"}}));
  EXPECT_EQ(user.rows("SELECT DISTINCT user_id FROM book_characters_attributes"), (Json{{"user-1"}}));
  EXPECT_EQ(user.rows("SELECT words_count, time_on_it FROM book_chapter_content WHERE content_id='k12'"),
            (Json{{0, 0}}));
  EXPECT_EQ(upload(user)["velkBooks"][0]["author_id"], "user-1");
}

// An old version's text that is no editor document travels as that text.
TEST(BookExchange, AStoredTextThatIsNoDocumentTravelsAsText) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  user.run_sql("UPDATE book_chapter_content SET content='" + user.encrypt("<p>HTML d'avant</p>") +
               "' WHERE content_id='k13'");
  const Json gathered = upload(user);  // kept: a loop over a part of a temporary reads freed memory
  for (const auto& record : gathered["chapterContents"]) {
    if (record["content_id"] == "k13") {
      EXPECT_EQ(record["content"], "<p>HTML d'avant</p>");
    }
  }
}

// An insert that fails halfway through the book (here a trigger refusing the
// attributes, stored after the chapters, contents and characters) leaves
// nothing stored; once it is gone the same set is stored whole.
TEST(BookExchange, AStoreThatFailsHalfwayLeavesNothing) {
  SignedInUser user;
  user.run_sql(
      "CREATE TRIGGER refuse_attributes BEFORE INSERT ON book_characters_attributes "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  const Json set = whole_book();
  EXPECT_EQ(user.refused("sync_save_book", data(set).dump()), "Impossible d'insérer l'attribut du personnage.");
  EXPECT_EQ(stored_rows(user), 0);

  user.run_sql("DROP TRIGGER refuse_attributes;");
  EXPECT_EQ(user.ok("sync_save_book", data(set).dump()), true);
  EXPECT_EQ(in_one_order(upload(user)), in_one_order(set));
}

TEST(BookExchange, RefusedSetsChangeNothing) {
  struct Case {
    const char* what;
    void (*change)(Json&);
    const char* refusal;
  };
  const Case cases[] = {
      {"no book", [](Json& s) { s["velkBooks"] = Json::array(); }, "No book data to download."},
      {"a chapter of another book", [](Json& s) { s["chapters"][1]["book_id"] = "b2"; },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"a version of a chapter outside the set", [](Json& s) { s["chapterContents"][0]["chapter_id"] = "elsewhere"; },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"an attribute of a character outside the set",
       [](Json& s) { s["characterAttributes"][1]["character_id"] = "x"; },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"an element of a world outside the set", [](Json& s) { s["worldElements"][0]["world_id"] = "x"; },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"an element of a location outside the set", [](Json& s) { s["locationElements"][1]["location"] = "x"; },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"a sub-element of an element outside the set",
       [](Json& s) { s["locationSubElements"][0]["element_id"] = "x"; },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"a spell of another book", [](Json& s) { s["spells"][0]["book_id"] = "b2"; },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"a spell tag of another book", [](Json& s) { s["spellTags"][1]["book_id"] = "b2"; },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"a note of another book", [](Json& s) { s["notes"][1]["book_id"] = "b2"; },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"a note tag of another book", [](Json& s) { s["noteTags"][0]["book_id"] = "b2"; },
       "Un élément de l'ensemble appartient à un autre livre."},
      {"a note record that is not one", [](Json& s) { s["notes"] = Json::array({Json::object()}); },
       "invalid args `data` for command `sync_save_book`: missing field `note_id`"},
      {"two chapters with one id", [](Json& s) { s["chapters"][2]["chapter_id"] = "c1"; },
       "Impossible d'insérer le chapitre."},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    SignedInUser user;
    Json set = whole_book();
    each.change(set);
    EXPECT_EQ(user.refused("sync_save_book", data(set).dump()), each.refusal);
    EXPECT_EQ(stored_rows(user), 0);
  }

  // A book already stored: refused at its own row, the stored one unchanged.
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  const auto before = stored_rows(user);
  Json again = whole_book();
  again["velkBooks"][0]["title"] = "Autre";
  EXPECT_EQ(user.refused("sync_save_book", data(again).dump()), "Impossible d'insérer le livre synchronisé.");
  EXPECT_EQ(stored_rows(user), before);
  EXPECT_EQ(upload(user)["velkBooks"][0]["title"], "Le Livre");
}

// A note names its owner by book or series: the series wins, and one that
// names neither belongs to the book being stored. A spell whose id a spell
// of another local book holds is not moved out of that book (nor loses its
// series link): nothing is stored.
TEST(BookExchange, NotesFindTheirOwnerAndASpellOfAnotherBookStaysWhereItIs) {
  SignedInUser user;
  Json set = whole_book();
  set["notes"][0]["series_id"] = "s1";
  set["notes"][1].erase("book_id");
  set["noteTags"][0]["book_id"] = nullptr;
  ASSERT_EQ(user.ok("sync_save_book", data(set).dump()), true);
  EXPECT_EQ(user.rows("SELECT note_id, owner_type, owner_id FROM notes ORDER BY note_id"),
            (Json{{"n1", "series", "s1"}, {"n2", "book", "b1"}}));
  EXPECT_EQ(user.rows("SELECT owner_type, owner_id FROM note_tags"), Json::array({{"book", "b1"}}));
  const Json gathered = upload(user);
  ASSERT_EQ(gathered["notes"].size(), 1u);
  EXPECT_EQ(gathered["notes"][0]["book_id"], "b1");
  EXPECT_EQ(gathered["noteTags"][0]["book_id"], "b1");

  user.run_sql("INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s1', 'user-1', 'S', 'h');"
               "INSERT INTO series_spells (spell_id, series_id, user_id, name, name_hash) "
               "VALUES ('ss1', 's1', 'user-1', 'x', 'x');"
               "UPDATE book_spells SET series_spell_id='ss1' WHERE spell_id='sp1';");
  Json second = whole_book("b2");
  for (const char* list : {"chapters", "chapterContents", "chapterInfos", "characters", "characterAttributes",
                           "incidents", "issues", "plotPoints", "worlds", "worldElements", "locations",
                           "locationElements", "locationSubElements", "actSummaries", "aiGuideLine", "guideLine",
                           "bookTools", "spellTags", "notes", "noteTags"}) {
    second[list] = Json::array();
  }
  const auto before = stored_rows(user);
  EXPECT_EQ(user.ok("sync_save_book", data(second).dump()), false);
  EXPECT_EQ(stored_rows(user), before);
  EXPECT_EQ(user.rows("SELECT book_id, series_spell_id FROM book_spells WHERE spell_id='sp1'"),
            Json::array({{"b1", "ss1"}}));
}

TEST(BookExchange, ReadingAndGatheringFailures) {
  SignedInUser user;
  Json set = whole_book();
  set.erase("velkBooks");
  EXPECT_EQ(user.refused("sync_save_book", data(set).dump()),
            "invalid args `data` for command `sync_save_book`: missing field `velkBooks`");
  set = whole_book();
  set["chapters"][0]["chapter_order"] = true;
  set["actSummaries"][0]["act_index"] = "1";
  EXPECT_EQ(user.refused("sync_save_book", data(set).dump()),
            "invalid args `data` for command `sync_save_book`: invalid type: string \"1\", expected i64");

  // A book of nobody gathers as an empty set; a text that does not decrypt
  // fails the whole gathering.
  const Json empty = upload(user, "nothing");
  for (const auto& [key, list] : empty.items()) EXPECT_TRUE(list.empty()) << key;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  user.run_sql("UPDATE book_issues SET name='abîmé'");
  EXPECT_EQ(user.refused("upload_book_to_server", R"({"bookId":"b1"})"),
            "Invalid encrypted data format, expected 'iv:data'");
}

}  // namespace book_exchange_test
