// The book store operations that book exchange and synchronisation call,
// and the exchange forms of whole rows.
#include <gtest/gtest.h>

#include "domains/book/records.hpp"
#include "domains/book/repo.hpp"
#include "support/signed_in_user.hpp"

namespace book_repo_test {

using domains::book::BookToolsTable;
using domains::book::VelkBooksTable;
using helpers::json_record::read_record;
using test_support::Json;
using test_support::SignedInUser;

namespace repo = domains::book::repo;

// Builds a row with the four required text fields, a word count, a cover and last_update set, and
// every other optional field unset; the unset fields appear as null in the exchange dump below.
// last_update must be set: a stored row whose last_update is NULL no longer maps.
VelkBooksTable downloaded(std::string id, std::string author) {
  VelkBooksTable row;
  row.book_id = std::move(id);
  row.author_id = std::move(author);
  row.title = "cipher";
  row.hashed_title = "hash";
  row.words_count = 1200;
  row.cover_image = "cover";
  row.last_update = 77;
  return row;
}

TEST(BookRepo, WholeRowsAreStoredAndReadBackAsGiven) {
  SignedInUser user;
  auto& conn = user.conn();
  // The insert answers true on success; the two rows belong to different authors so the author
  // filters below can be seen at work.
  ASSERT_EQ(repo::insert_sync_book(conn, downloaded("mine", "user-1"), false), true);
  ASSERT_EQ(repo::insert_sync_book(conn, downloaded("theirs", "user-2"), false), true);

  // A second insert with an existing book_id fails rather than overwriting, and the failure
  // carries a user message.
  auto again = repo::insert_sync_book(conn, downloaded("mine", "user-1"), false);
  ASSERT_FALSE(again.has_value());
  EXPECT_EQ(again.error().user_message(), "Impossible d'insérer le livre synchronisé.");

  // The lookup matches both the author and the book id, so "theirs" (owned by user-2) comes back
  // empty for user-1 below.
  auto own = repo::fetch_velk_books_table(conn, "user-1", "mine", false);
  ASSERT_EQ(own->size(), 1u);
  // The exchange form writes all 13 fields in declaration order, with unset optionals as null; the
  // array form read in the last test uses these same positions.
  EXPECT_EQ(helpers::json_record::to_json(own->front()).dump(),
            R"({"book_id":"mine","author_id":"user-1","title":"cipher","hashed_title":"hash","sub_title":null,)"
            R"("hashed_sub_title":null,"summary":null,"serie_id":null,"desired_release_date":null,)"
            R"("desired_word_count":null,"words_count":1200,"last_update":77,"cover_image":"cover"})");
  EXPECT_TRUE(repo::fetch_velk_books_table(conn, "user-1", "theirs", false)->empty());
  // Looked up by id alone, whoever owns it.
  EXPECT_EQ(repo::fetch_complete_book_by_id(conn, "theirs", false)->at(0).author_id, "user-2");
  EXPECT_TRUE(repo::fetch_complete_book_by_id(conn, "absent", false)->empty());

  // is_book_exist checks the author as well as the id, like the author-filtered fetch.
  EXPECT_TRUE(repo::is_book_exist(conn, "user-1", "mine"));
  EXPECT_FALSE(repo::is_book_exist(conn, "user-1", "theirs"));

  // A row without last_update does not map.
  user.run_sql("UPDATE velk_books SET last_update = NULL WHERE book_id = 'mine'");
  // The last argument picks the message language: false gives the French text, true the English
  // one.
  EXPECT_EQ(repo::fetch_velk_books_table(conn, "user-1", "mine", false).error().user_message(),
            "Impossible de récupérer les informations du livre.");
  EXPECT_EQ(repo::fetch_complete_book_by_id(conn, "mine", true).error().user_message(),
            "Unable to retrieve complete book.");
}

TEST(BookRepo, ServerSwitchRowsOverwriteInPlace) {
  SignedInUser user;
  auto& conn = user.conn();
  // A book with no tools row reads as an empty optional, not as an error.
  ASSERT_TRUE(repo::insert_sync_book(conn, downloaded("b", "user-1"), false).value());
  EXPECT_FALSE(repo::fetch_synced_book_tools(conn, "user-1", "b", false)->has_value());

  // Positions are book_id, user_id, then the characters, worlds, locations, spells and notes
  // switches, then last_update, matching the column order that SELECT * shows.
  EXPECT_TRUE(repo::insert_sync_book_tools(conn, {"b", "user-1", 1, 0, 1, 0, 1, 10}));
  // A second row for the same book and user replaces the first, so exactly one row remains,
  // holding the second row's values.
  EXPECT_TRUE(repo::insert_sync_book_tools(conn, {"b", "user-1", 0, 2, 0, 1, 0, 20}));
  EXPECT_EQ(user.rows("SELECT * FROM book_tools"), Json::parse(R"([["b","user-1",0,2,0,1,0,20]])"));
  auto synced = repo::fetch_synced_book_tools(conn, "user-1", "b", false);
  ASSERT_TRUE(synced->has_value());
  EXPECT_EQ((*synced)->last_update, 20);
  EXPECT_EQ((*synced)->worlds_enabled, 2);

  // The server's 2 is not "on".
  auto settings = domains::book::tools_settings_of(*repo::fetch_book_tools(conn, "user-1", "b", false));
  // The stored switches are 0,2,0,1,0: spells_enabled is 1 and reads as on, while worlds_enabled
  // is 2 and reads as off.
  EXPECT_FALSE(settings.worlds);
  EXPECT_TRUE(settings.spells);
  // With no row at all, spells reads as off.
  EXPECT_FALSE(domains::book::tools_settings_of(std::nullopt).spells);

  // A book that is not there: reported on standard error only.
  EXPECT_FALSE(repo::insert_sync_book_tools(conn, {"absent", "user-1", 1, 1, 1, 1, 1, 1}));
}

TEST(BookRepo, SeriesOfABookIgnoresAnEmptyId) {
  SignedInUser user;
  auto& conn = user.conn();
  ASSERT_TRUE(repo::insert_sync_book(conn, downloaded("b", "user-1"), false).value());
  // A book linked to no series answers no series id.
  EXPECT_FALSE(repo::fetch_book_series_id(conn, "b").has_value());
  // The series id is the empty string here, and the link from the book to it still answers no
  // series.
  user.run_sql("INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('', 'user-1', 'n', 'h');"
               "INSERT INTO series_books (series_id, book_id) VALUES ('', 'b');");
  EXPECT_FALSE(repo::fetch_book_series_id(conn, "b").has_value());
}

TEST(BookRepo, ExchangeRecordsReadObjectsAndArrays) {
  struct Case {
    Json json;
    // Each case pairs an input with either nullptr, meaning it must read, or the exact error text
    // expected.
    const char* complaint;  // nullptr: read
  };
  // The object form ignores unknown keys such as "x" and takes absent optionals as unset; the
  // array form needs all 13 positions, with null allowed for optionals. A float where an integer
  // is due, and 18446744073709551615, which is above the i64 maximum, are both refused.
  const Case cases[] = {
      {Json::parse(R"({"book_id":"b","author_id":"a","title":"t","hashed_title":"h","last_update":1,"x":0})"), nullptr},
      {Json::parse(R"(["b","a","t","h",null,null,null,null,null,null,null,1,null])"), nullptr},
      {Json::parse(R"({"book_id":"b","author_id":"a","title":"t","hashed_title":"h"})"), "missing field `last_update`"},
      {Json::parse(R"({"book_id":"b","author_id":"a","title":"t","hashed_title":"h","last_update":1,"serie_id":1.5})"),
       "invalid type: floating point `1.5`, expected i64"},
      {Json::parse(R"({"book_id":"b","author_id":"a","title":"t","hashed_title":"h","last_update":18446744073709551615})"),
       "invalid value: integer `18446744073709551615`, expected i64"},
      {Json::parse(R"(["b","a","t","h",null,null,null,null,null,null,null,1])"),
       "invalid length 12, expected struct VelkBooksTable with 13 elements"},
  };
  for (const auto& c : cases) {
    auto read = read_record<VelkBooksTable>(c.json);
    if (c.complaint == nullptr) {
      // On an unexpected failure the input and its error text are printed.
      EXPECT_TRUE(read.has_value()) << c.json << ": " << read.error();
    } else {
      ASSERT_FALSE(read.has_value()) << c.json;
      EXPECT_EQ(read.error(), c.complaint);
    }
  }
  // The switches of BookToolsTable are not optional: an object without notes_enabled is refused.
  EXPECT_EQ(read_record<BookToolsTable>(Json::parse(R"({"book_id":"b","user_id":"u","characters_enabled":1,)"
                                                    R"("worlds_enabled":0,"locations_enabled":0,"spells_enabled":0,)"
                                                    R"("last_update":3})"))
                .error(),
            "missing field `notes_enabled`");
  // In the array form the seventh position is notes_enabled.
  EXPECT_EQ(read_record<BookToolsTable>(Json::parse(R"(["b","u",1,0,0,0,1,3])"))->notes_enabled, 1);
}

}  // namespace book_repo_test
