// The to-server pass through the command road: the summary shows each
// record's state, and the comparison record built from it gathers exactly
// the named records of the user's book, in plain text.
#include <gtest/gtest.h>

#include "../exchange/book_set_fixture.hpp"

namespace sync_book_to_server_test {

using exchange_test::data;
using exchange_test::Json;
using exchange_test::whole_book;
using test_support::SignedInUser;

Json nothing_named(const std::string& book = "b1") {
  Json compare = {{"id", book}, {"guideLine", false}, {"aiGuideLine", false}, {"bookTools", false}};
  for (const char* list : {"chapters", "chapterContents", "chapterInfos", "characters", "characterAttributes",
                           "locations", "locationElements", "locationSubElements", "worlds", "worldElements",
                           "incidents", "plotPoints", "issues", "actSummaries", "spells", "spellTags", "notes",
                           "noteTags"}) {
    compare[list] = Json::array();
  }
  return compare;
}

Json gather(SignedInUser& user, const Json& compare) { return user.ok("sync_book_to_server", data(compare).dump()); }

// The chapter of the summary with this id, or null.
Json summarised_chapter(SignedInUser& user, const std::string& id) {
  const Json summary = user.ok("get_synced_books");
  for (const auto& chapter : summary[0]["chapters"]) {
    if (chapter["id"] == id) return chapter;
  }
  return nullptr;
}

// Each case changes the local book as one side of a synchronisation finds
// it, then names chapters in the comparison record as the interface would.
TEST(SyncBookToServer, ComparisonCases) {
  struct Case {
    const char* what;
    void (*change)(SignedInUser&);
    const char* summarised;  // the chapter id the summary must show (with `time`), or none
    std::int64_t time;
    std::vector<std::string> named;     // the chapters the comparison names
    std::vector<std::string> gathered;  // "id:title" of the chapters answered
  };
  const Case cases[] = {
      {"local newer: the changed chapter travels with its new text and time",
       [](SignedInUser& u) {
         u.run_sql("UPDATE book_chapters SET title='" + u.encrypt("Un, revu") +
                   "', last_update=1800000000 WHERE chapter_id='c1'");
       },
       "c1", 1800000000, {"c1"}, {"c1:Un, revu"}},
      {"missing on the server: a chapter made here travels",
       [](SignedInUser& u) {
         u.run_sql(
             "INSERT INTO book_chapters (chapter_id, book_id, author_id, title, hashed_title, chapter_order, "
             "last_update) VALUES ('c3', 'b1', 'user-1', '" + u.encrypt("Trois") + "', 'h', 3, 1800000001)");
       },
       "c3", 1800000001, {"c3"}, {"c3:Trois"}},
      {"server newer: the interface names nothing, the book row and its switches still travel",
       [](SignedInUser&) {}, "c1", 1700000003, {}, {}},
      {"missing here: a named id without a local row is skipped", [](SignedInUser&) {}, nullptr, 0, {"elsewhere"}, {}},
      {"deleted here: the removed chapter is in no summary and named is skipped",
       [](SignedInUser& u) {
         EXPECT_EQ(u.ok("remove_chapter", R"({"data":{"chapterId":"c2","bookId":"b1","deletedAt":1800000002}})"), true);
       },
       nullptr, 0, {"c2"}, {}},
      {"an id named twice travels twice, in the named order",
       [](SignedInUser&) {}, "c2", 1700000003, {"c2", "c0", "c2"}, {"c2:Deux", "c0:Fiche", "c2:Deux"}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    SignedInUser user;
    ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
    each.change(user);
    if (each.summarised != nullptr) {
      EXPECT_EQ(summarised_chapter(user, each.summarised)["lastUpdate"], each.time);
    }
    Json compare = nothing_named();
    compare["chapters"] = each.named;
    const Json answer = gather(user, compare);
    std::vector<std::string> gathered;
    for (const auto& chapter : answer["chapters"]) {
      gathered.push_back(chapter["chapter_id"].get<std::string>() + ":" + chapter["title"].get<std::string>());
    }
    EXPECT_EQ(gathered, each.gathered);
    ASSERT_EQ(answer["velkBooks"].size(), 1u);
    EXPECT_EQ(answer["velkBooks"][0]["title"], "Le Livre");
    EXPECT_EQ(answer["bookTools"].size(), 1u);
    for (const char* list : {"chapterContents", "characters", "guideLine", "aiGuideLine", "notes"}) {
      EXPECT_EQ(answer[list], Json::array()) << list;
    }
  }
  // The tombstone of the deletion case is what tells the server.
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  EXPECT_EQ(user.ok("remove_chapter", R"({"data":{"chapterId":"c2","bookId":"b1","deletedAt":1800000002}})"), true);
  EXPECT_EQ(user.ok("get_tombstones_since", R"({"since":0})"),
            (Json{{{"table_name", "book_chapters"}, {"entity_id", "c2"}, {"book_id", "b1"},
                   {"deleted_at", 1800000002}}}));
}

// Every kind named at once answers the records of the whole set, each as
// the upload would; the guidelines only when their flags are set.
TEST(SyncBookToServer, EveryKindNamedGathersTheWholeSet) {
  SignedInUser user;
  const Json set = whole_book();
  ASSERT_EQ(user.ok("sync_save_book", data(set).dump()), true);
  Json compare = nothing_named();
  const std::pair<const char*, const char*> ids[] = {
      {"chapters", "chapter_id"},       {"chapterContents", "content_id"}, {"chapterInfos", "chapter_info_id"},
      {"characters", "character_id"},   {"characterAttributes", "attr_id"}, {"worlds", "world_id"},
      {"worldElements", "element_id"},  {"incidents", "incident_id"},      {"plotPoints", "plot_point_id"},
      {"issues", "issue_id"},           {"actSummaries", "act_sum_id"},    {"locations", "loc_id"},
      {"locationElements", "element_id"}, {"locationSubElements", "sub_element_id"}, {"spells", "spell_id"},
      {"spellTags", "tag_id"},          {"notes", "note_id"},              {"noteTags", "tag_id"}};
  for (const auto& [list, id] : ids) {
    for (const auto& record : set[list]) compare[list].push_back(record[id]);
  }
  Json without_guides = set;
  without_guides["guideLine"] = Json::array();
  without_guides["aiGuideLine"] = Json::array();
  EXPECT_EQ(exchange_test::in_one_order(gather(user, compare)), exchange_test::in_one_order(without_guides));

  compare["guideLine"] = true;
  compare["aiGuideLine"] = true;
  EXPECT_EQ(exchange_test::in_one_order(gather(user, compare)), exchange_test::in_one_order(set));
}

// Only the user's rows of the named book are answered: a chapter of another
// book or of another account is skipped like a missing one.
TEST(SyncBookToServer, OnlyTheUsersRowsOfTheBook) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  user.run_sql(
      "INSERT INTO velk_books (book_id, author_id, title, hashed_title, last_update) VALUES ('b2', 'user-1', '" +
      user.encrypt("Autre") + "', 'h', 1);"
      "INSERT INTO book_chapters (chapter_id, book_id, author_id, title, hashed_title, chapter_order, last_update) "
      "VALUES ('x2', 'b2', 'user-1', '" + user.encrypt("Ailleurs") + "', 'h', 1, 1),"
      " ('x9', 'b1', 'user-2', '" + user.encrypt("Pas à moi") + "', 'h', 1, 1);");
  Json compare = nothing_named();
  compare["chapters"] = {"x2", "x9", "c1"};
  const Json answer = gather(user, compare);
  ASSERT_EQ(answer["chapters"].size(), 1u);
  EXPECT_EQ(answer["chapters"][0]["chapter_id"], "c1");

  // A book that is not here answers no book row and no switches.
  const Json none = gather(user, nothing_named("absent"));
  EXPECT_EQ(none["velkBooks"], Json::array());
  EXPECT_EQ(none["bookTools"], Json::array());
}

TEST(SyncBookToServer, ReadingRefusalsAndStrictGathering) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  const std::string prefix = "invalid args `data` for command `sync_book_to_server`: ";
  struct Case {
    const char* what;
    Json compare;
    const char* refusal;
  };
  auto changed = [](const char* key, Json value) {
    Json compare = nothing_named();
    compare[key] = std::move(value);
    return compare;
  };
  auto without = [](const char* key) {
    Json compare = nothing_named();
    compare.erase(key);
    return compare;
  };
  // Declaration order: the id, 14 lists, three flags, three more lists
  // (the last one left out).
  Json short_array = Json::array({"b1"});
  for (int i = 0; i < 14; ++i) short_array.push_back(Json::array());
  for (int i = 0; i < 3; ++i) short_array.push_back(false);
  for (int i = 0; i < 3; ++i) short_array.push_back(Json::array());
  const Case cases[] = {
      {"a flag given as 1", changed("guideLine", 1), "invalid type: integer `1`, expected a boolean"},
      {"a flag given as text", changed("aiGuideLine", "true"), "invalid type: string \"true\", expected a boolean"},
      {"a list given as null", changed("notes", nullptr), "invalid type: null, expected a sequence"},
      {"an id that is no text", changed("chapters", Json{1}), "invalid type: integer `1`, expected a string"},
      {"a list left out", without("noteTags"), "missing field `noteTags`"},
      {"an empty record", Json::object(), "missing field `id`"},
      {"a positional record one short", short_array,
       "invalid length 21, expected struct BookSyncCompare with 22 elements"},
      {"neither object nor array", Json("b1"), "invalid type: string \"b1\", expected struct BookSyncCompare"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    EXPECT_EQ(user.refused("sync_book_to_server", data(each.compare).dump()), prefix + each.refusal);
  }
  EXPECT_EQ(user.refused("sync_book_to_server", "{}"), prefix + "command sync_book_to_server missing required key data");

  // A key the server adds is skipped.
  Json extra = nothing_named();
  extra["serverOnly"] = 1;
  EXPECT_EQ(gather(user, extra)["velkBooks"].size(), 1u);

  // A named record that does not decrypt fails the whole gathering; one of
  // a kind nobody named is not read.
  user.run_sql("UPDATE book_issues SET name='abîmé'");
  EXPECT_EQ(gather(user, changed("chapters", Json{"c1"}))["chapters"].size(), 1u);
  EXPECT_EQ(user.refused("sync_book_to_server", data(changed("issues", Json{"is1"})).dump()),
            "Invalid encrypted data format, expected 'iv:data'");
}

}  // namespace sync_book_to_server_test
