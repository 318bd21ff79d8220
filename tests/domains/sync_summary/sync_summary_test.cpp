// The synchronisation summaries through the command road: every record of a
// stored book and series by id and time, parents over children, names in
// plain text; odd rows listed leniently; only the user's own rows.
#include <gtest/gtest.h>

#include "../exchange/book_set_fixture.hpp"

namespace sync_summary_test {

using exchange_test::data;
using exchange_test::Json;
using exchange_test::whole_book;
using test_support::SignedInUser;

Json books(SignedInUser& user) { return user.ok("get_synced_books"); }
Json series(SignedInUser& user) { return user.ok("get_synced_series"); }

// stamp builds the id-and-time shape used for records that the summary lists without a name:
// contents, infos, act summaries, notes and note tags. named adds the decrypted name in plain
// text.
Json stamp(const char* id, std::int64_t time) { return {{"id", id}, {"lastUpdate", time}}; }
Json named(const char* id, const char* name, std::int64_t time) {
  return {{"id", id}, {"name", name}, {"lastUpdate", time}};
}

// A series row and its children, written as the series screens store them.
void store_series(SignedInUser& user, const std::string& id, std::int64_t time, const std::string& description) {
  user.run_sql("INSERT INTO book_series VALUES ('" + id + "', 'user-1', '" + user.encrypt("Saga " + id) + "', 'h', " +
               (description.empty() ? "''" : "'" + user.encrypt(description) + "'") + ", NULL, " +
               std::to_string(time) + ")");
}

// Both summaries are empty arrays before the save, and the book appears only once sync_save_book
// has stored the whole-book set.
TEST(SyncSummaries, AStoredBookIsSummarisedRecordByRecord) {
  SignedInUser user;
  EXPECT_EQ(books(user), Json::array());
  EXPECT_EQ(series(user), Json::array());
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);

  // Children sit inside their parents: contents and info inside chapters, attributes inside
  // characters, elements and sub-elements inside locations and worlds. Spells, tags and notes stay
  // flat lists. c0 shows a chapter with no content (an empty list) and no info (null).
  const Json expected = {
      {"id", "b1"},
      {"title", "Le Livre"},
      {"subTitle", nullptr},  // stored as the empty text
      {"lastUpdate", 1700000000},
      {"chapters",
       {{{"id", "c0"}, {"name", "Fiche"}, {"lastUpdate", 1700000003}, {"contents", Json::array()}, {"info", nullptr}},
        {{"id", "c1"},
         {"name", "Un"},
         {"lastUpdate", 1700000003},
         {"contents", {stamp("k12", 1700000004), stamp("k13", 1700000004), stamp("k15", 1700000004)}},
         {"info", stamp("ci1", 1700000005)}},
        {{"id", "c2"},
         {"name", "Deux"},
         {"lastUpdate", 1700000003},
         {"contents", {stamp("k21", 1700000004)}},
         {"info", stamp("ci2", 1700000005)}}}},
      {"characters",
       {{{"id", "ch1"},
         {"name", "Ana"},
         {"lastUpdate", 1700000006},
         {"attributes", {named("at1", "qualities", 1700000006), named("at2", "weaknesses", 1700000006)}}}}},
      {"locations",
       {{{"id", "l1"},
         {"name", "Le port"},
         {"lastUpdate", 1700000014},
         {"elements",
          {{{"id", "le1"}, {"name", "Quai"}, {"lastUpdate", 1700000015}, {"subElements", {named("ls1", "Cale", 1700000016)}}},
           {{"id", "le2"}, {"name", "Phare"}, {"lastUpdate", 1700000015}, {"subElements", Json::array()}}}}}}},
      {"worlds",
       {{{"id", "w1"},
         {"name", "Aerth"},
         {"lastUpdate", 1700000011},
         {"elements", {named("we1", "Loi du sel", 1700000012), named("we2", "Brume", 1700000012)}}}}},
      {"incidents", {named("i1", "Naufrage", 1700000008)}},
      {"plotPoints", {named("p1", "Retour", 1700000010)}},
      {"issues", {named("is1", "Qui ment ?", 1700000009)}},
      {"actSummaries", {stamp("as1", 1700000001), stamp("as2", 1700000001)}},
      {"guideLine", {{"lastUpdate", 1700000007}}},
      {"aiGuideLine", {{"lastUpdate", 1700000002}}},
      {"bookTools",
       {{"lastUpdate", 1700000013}, {"charactersEnabled", true}, {"worldsEnabled", true},
        {"locationsEnabled", false}, {"spellsEnabled", false}, {"notesEnabled", true}}},
      {"spells", {named("sp1", "Marée", 1700000017)}},
      {"spellTags", {named("st1", "Eau", 1700000018), named("st2", "Feu", 1700000018)}},
      {"notes", {stamp("n1", 1700000019), stamp("n2", 1700000019)}},
      {"noteTags", {stamp("nt1", 1700000020)}},
  };
  EXPECT_EQ(books(user), Json::array({expected}));

  // The written form keeps the declared key order.
  const auto written = nlohmann::ordered_json::parse(user.call("get_synced_books").value.dump());
  std::vector<std::string> keys;
  for (const auto& [key, value] : written[0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "title", "subTitle", "lastUpdate", "chapters", "characters",
                                            "locations", "worlds", "incidents", "plotPoints", "issues",
                                            "actSummaries", "guideLine", "aiGuideLine", "bookTools", "spells",
                                            "spellTags", "notes", "noteTags"}));
}

// Odd rows are listed leniently or left out, never failing the summary; a
// row of another user is never listed.
TEST(SyncSummaries, OddRowsAndOtherUsers) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  // Series s1 gives the series-owned note n8 and tag t7, inserted below, an existing owner.
  store_series(user, "s1", 5, "");
  user.run_sql(
      // Not decrypting: the name reads as "", the subtitle as null.
      "UPDATE book_chapters SET title='abîmé' WHERE chapter_id='c2';"
      "UPDATE velk_books SET sub_title='abîmé';"
      // A switch stored as 2 is off.
      "UPDATE book_tools SET characters_enabled=2;"
      // A second info of c1 after the first; an info without a chapter.
      "INSERT INTO book_chapter_infos (chapter_info_id, chapter_id, book_id, author_id, last_update) "
      "VALUES ('ci3', 'c1', 'b1', 'user-1', 9), ('ci4', NULL, 'b1', 'user-1', 9);"
      // Notes: the book's, the series', one whose owner kind is misspelt.
      "INSERT INTO notes VALUES ('n7', 'book', 'b1', 'user-1', 'x', 'h', NULL, NULL, 21),"
      " ('n8', 'series', 's1', 'user-1', 'x', 'h', NULL, NULL, 22), ('n9', 'Book', 'b1', 'user-1', 'x', 'h', NULL, NULL, 23);"
      "INSERT INTO note_tags VALUES ('t7', 'series', 's1', 'user-1', 'x', 'h', NULL, 24),"
      " ('t8', 'book', 'b1', 'user-1', 'x', 'h', NULL, 25);"
      // Another user's book, chapter and series in the same file.
      "INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) "
      "VALUES ('user-2', '', '', '', '');"
      "INSERT INTO velk_books (book_id, author_id, title, hashed_title, last_update) "
      "VALUES ('b9', 'user-2', 'x', 'h', 1);"
      "INSERT INTO book_chapters (chapter_id, book_id, author_id, title, hashed_title, chapter_order, last_update) "
      "VALUES ('c9', 'b1', 'user-2', 'x', 'h', 9, 1);"
      "INSERT INTO book_series VALUES ('s9', 'user-2', 'x', 'h', NULL, NULL, 1);");
  // An encrypted empty title decrypts to "", so c0 and the undecryptable c2 both end up with an
  // empty name.
  user.run_sql("UPDATE book_chapters SET title='" + user.encrypt("") + "' WHERE chapter_id='c0';");

  const Json all = books(user);
  ASSERT_EQ(all.size(), 1u);
  const Json& book = all[0];
  EXPECT_EQ(book["subTitle"], nullptr);
  // c9 sits in book b1 but belongs to user-2, so only c0, c1 and c2 of user-1 are listed.
  EXPECT_EQ(book["chapters"].size(), 3u);  // c9 is another user's
  EXPECT_EQ(book["chapters"][0]["name"], "");
  // c1 gets ci3 as a second info with time 9, yet its single info slot still shows ci1. ci4 has no
  // chapter and appears under none.
  EXPECT_EQ(book["chapters"][1]["info"], stamp("ci1", 1700000005));
  EXPECT_EQ(book["chapters"][2]["name"], "");
  EXPECT_EQ(book["chapters"][2]["id"], "c2");
  // characters_enabled holds 2, and the switch reads as false, not true.
  EXPECT_EQ(book["bookTools"]["charactersEnabled"], false);
  // n9's owner kind is 'Book', and it is left out, so the kind has to match 'book' exactly. n8 is
  // listed under the series instead.
  EXPECT_EQ(book["notes"], Json::array({stamp("n1", 1700000019), stamp("n2", 1700000019), stamp("n7", 21)}));
  EXPECT_EQ(book["noteTags"], Json::array({stamp("nt1", 1700000020), stamp("t8", 25)}));

  const Json all_series = series(user);
  ASSERT_EQ(all_series.size(), 1u);
  // s1 was stored with an empty description (store_series with ""), which lists as null.
  EXPECT_EQ(all_series[0]["description"], nullptr);  // stored empty
  EXPECT_EQ(all_series[0]["notes"], Json::array({stamp("n8", 22)}));
  EXPECT_EQ(all_series[0]["noteTags"], Json::array({stamp("t7", 24)}));

  // A subtitle that decrypts is listed; a missing switches row is null.
  user.run_sql("UPDATE velk_books SET sub_title='" + user.encrypt("Tome un") + "'; DELETE FROM book_tools;");
  // Each books(user) call is a fresh read, so both checks see the state after the update and
  // delete just above.
  EXPECT_EQ(books(user)[0]["subTitle"], "Tome un");
  EXPECT_EQ(books(user)[0]["bookTools"], nullptr);

  // A failing list read fails the whole summary.
  user.run_sql("DROP TABLE note_tags;");
  // With note_tags dropped, that one list read fails, and the command refuses with its message
  // instead of answering a summary without the tags.
  EXPECT_EQ(user.refused("get_synced_books"), "Impossible de récupérer les tags de notes synchronisés.");
}

TEST(SyncSummaries, SeriesNewestFirstWithTheirBooksInOrderAndEveryChild) {
  SignedInUser user;
  // The books are inserted directly so that series_books rows have b1 and b2 to point at.
  user.run_sql(
      "INSERT INTO velk_books (book_id, author_id, title, hashed_title, last_update) "
      "VALUES ('b1', 'user-1', 'x', 'h', 1), ('b2', 'user-1', 'x', 'h', 1);");
  // "old" has time 10 and "new" has time 20, and all[0] must be "new", so series come newest first
  // by their time.
  store_series(user, "old", 10, "Ancienne");
  store_series(user, "new", 20, "");
  const std::string name = "'" + user.encrypt("Nom") + "'";
  // The series_books columns are series, book, order, time. b2 (order 1) is inserted before b1
  // (order 0), but the expected list puts b1 first, so books follow their order value, not
  // insertion.
  user.run_sql(
      "INSERT INTO series_books VALUES ('old', 'b2', 1, 31), ('old', 'b1', 0, 32);"
      "INSERT INTO series_characters (character_id, series_id, user_id, first_name, category, last_update) "
      "VALUES ('sc1', 'old', 'user-1', " + name + ", 'c', 41);"
      "INSERT INTO series_characters_attributes VALUES ('sa1', 'sc1', 'user-1', " + name + ", 'v', 42);"
      "INSERT INTO series_worlds (world_id, series_id, user_id, name, hashed_name, last_update) "
      "VALUES ('sw1', 'old', 'user-1', " + name + ", 'h', 43);"
      "INSERT INTO series_world_elements (element_id, world_id, user_id, element_type, name, original_name, "
      "last_update) VALUES ('swe1', 'sw1', 'user-1', 1, " + name + ", 'o', 44);"
      "INSERT INTO series_locations VALUES ('sl1', 'old', 'user-1', " + name + ", 'o', 45);"
      "INSERT INTO series_location_elements VALUES ('sle1', 'sl1', 'user-1', " + name + ", 'o', NULL, 46);"
      "INSERT INTO series_location_sub_elements VALUES ('sls1', 'sle1', 'user-1', " + name + ", 'o', NULL, 47);"
      "INSERT INTO series_spells (spell_id, series_id, user_id, name, name_hash, last_update) "
      "VALUES ('ss1', 'old', 'user-1', " + name + ", 'h', 48);"
      "INSERT INTO series_spell_tags VALUES ('st1', 'old', 'user-1', " + name + ", 'h', '#112233', 49);");

  const Json expected_old = {
      {"id", "old"},
      {"name", "Saga old"},
      {"description", "Ancienne"},
      {"lastUpdate", 10},
      {"books",
       {{{"bookId", "b1"}, {"order", 0}, {"lastUpdate", 32}}, {{"bookId", "b2"}, {"order", 1}, {"lastUpdate", 31}}}},
      {"characters", {{{"id", "sc1"}, {"name", "Nom"}, {"lastUpdate", 41}, {"attributes", {named("sa1", "Nom", 42)}}}}},
      {"worlds", {{{"id", "sw1"}, {"name", "Nom"}, {"lastUpdate", 43}, {"elements", {named("swe1", "Nom", 44)}}}}},
      {"locations",
       {{{"id", "sl1"},
         {"name", "Nom"},
         {"lastUpdate", 45},
         {"elements",
          {{{"id", "sle1"}, {"name", "Nom"}, {"lastUpdate", 46}, {"subElements", {named("sls1", "Nom", 47)}}}}}}}},
      {"spells", {named("ss1", "Nom", 48)}},
      {"spellTags", {named("st1", "Nom", 49)}},
      {"notes", Json::array()},
      {"noteTags", Json::array()},
  };
  const Json all = series(user);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]["id"], "new");
  // A series with no series_books rows still appears, with an empty books list.
  EXPECT_EQ(all[0]["books"], Json::array());
  EXPECT_EQ(all[1], expected_old);
}

TEST(SyncSummaries, FailuresBeforeAnyRead) {
  SignedInUser user;
  // The user is signed in without a key, so both summaries are refused with the missing-key
  // message before any rows are read.
  user.sign_in_without_key("user-2");
  EXPECT_EQ(user.refused("get_synced_books"), "No encryption key for user user-2");
  EXPECT_EQ(user.refused("get_synced_series"), "No encryption key for user user-2");
}

}  // namespace sync_summary_test
