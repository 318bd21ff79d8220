// The book character store as exchange and synchronisation call it: rows
// in their stored form, a test per family of operations.
#include <gtest/gtest.h>

#include "character_fixture.hpp"
#include "domains/character/repo.hpp"

namespace character_store_test {

using character_test::World;
using domains::character::CharacterColumns;

namespace repo = domains::character::repo;

// Each test gets a fresh World plus book b2. It also gets one character per user in b1, and two
// attributes on "mine": a-mine owned by user-1 and a-theirs owned by user-2.
class CharacterStore : public ::testing::Test {
 protected:
  void SetUp() override {
    w_.user.run_sql(
        "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b2','user-1','t','h');"
        "INSERT INTO book_characters (character_id, book_id, user_id, first_name, category, series_character_id) "
        "VALUES ('mine','b1','user-1','f1','c1',NULL), ('theirs','b1','user-2','f2','c2',NULL);"
        "INSERT INTO book_characters_attributes (attr_id, character_id, user_id, attribute_name, attribute_value, "
        "last_update) VALUES ('a-mine','mine','user-1','n','v',3), ('a-theirs','mine','user-2','n','v',4);");
  }

  // Only four columns are set; the columns left unset are written as NULL, as the last_name check
  // below shows.
  static CharacterColumns values() {
    CharacterColumns v;
    v.first_name = "F";
    v.category = "C";
    v.title = "T";
    v.age = "A";
    return v;
  }

  World w_;
  // conn_ is declared after w_, so it binds to a connection that already exists.
  db::Connection& conn_ = w_.user.conn();
};

TEST_F(CharacterStore, ExistenceChecksAreScopedByUserAndReportFailures) {
  EXPECT_TRUE(*repo::is_character_exist(conn_, "user-1", "mine", false));
  EXPECT_FALSE(*repo::is_character_exist(conn_, "user-1", "theirs", false));
  EXPECT_FALSE(*repo::is_character_exist(conn_, "user-1", "none", false));
  EXPECT_TRUE(*repo::is_character_attribute_exist(conn_, "user-1", "a-mine", false));
  EXPECT_FALSE(*repo::is_character_attribute_exist(conn_, "user-1", "a-theirs", false));

  // A database that cannot answer is an error, never a "no".
  w_.user.run_sql("DROP TABLE book_characters_attributes;");
  auto broken = repo::is_character_attribute_exist(conn_, "user-1", "a-mine", true);
  ASSERT_FALSE(broken.has_value());
  EXPECT_EQ(broken.error().user_message(), "Unable to check character attribute existence.");
}

TEST_F(CharacterStore, WholeRowReadsKeepStoredValuesAndAbsentOnes) {
  // Only user-1's character of b1 comes back, and columns never stored read as empty optionals.
  auto by_book = *repo::fetch_book_characters(conn_, "user-1", "b1", false);
  ASSERT_EQ(by_book.size(), 1u);
  EXPECT_EQ(by_book[0].character_id, "mine");
  EXPECT_EQ(by_book[0].category, "c1");
  EXPECT_FALSE(by_book[0].last_name.has_value());
  EXPECT_FALSE(by_book[0].color.has_value());

  // By id: whoever owns it.
  auto theirs = *repo::fetch_complete_character_by_id(conn_, "theirs", false);
  ASSERT_EQ(theirs.size(), 1u);
  EXPECT_EQ(theirs[0].user_id, "user-2");
  EXPECT_TRUE(repo::fetch_complete_character_by_id(conn_, "none", false)->empty());
  // The read by id finds a-theirs, which carries user-2's last_update of 4.
  auto attribute = *repo::fetch_complete_character_attribute_by_id(conn_, "a-theirs", false);
  ASSERT_EQ(attribute.size(), 1u);
  EXPECT_EQ(attribute[0].last_update, 4);
}

TEST_F(CharacterStore, SyncInsertsWriteAsGivenAndRefuseDuplicatesAndOrphans) {
  ASSERT_TRUE(*repo::insert_sync_character(conn_, "new", "b2", "user-1", values(), 77, false));
  auto row = w_.user.rows("SELECT first_name, category, title, age, last_name, series_character_id, last_update "
                          "FROM book_characters WHERE character_id='new'")[0];
  // The four given columns, a NULL last_name and a NULL link, and last_update taken as given (77).
  EXPECT_EQ(row, (test_support::Json{"F", "C", "T", "A", nullptr, nullptr, 77}));
  ASSERT_TRUE(*repo::insert_sync_character_attribute(conn_, "a-new", "new", "user-1", "N", "V", 78, false));

  // The refusals are built during the array's initialisation: a duplicate "new", a book that does
  // not exist, and a character that does not exist (English, because the flag is true).
  const struct {
    Result<bool> result;
    const char* message;
  } refusals[] = {
      {repo::insert_sync_character(conn_, "new", "b2", "user-1", values(), 1, false),
       "Impossible d'insérer le personnage."},
      {repo::insert_sync_character(conn_, "orphan", "no-book", "user-1", values(), 1, false),
       "Impossible d'insérer le personnage."},
      {repo::insert_sync_character_attribute(conn_, "a-orphan", "nobody", "user-1", "N", "V", 1, true),
       "Unable to insert character attribute."},
  };
  for (const auto& r : refusals) {
    ASSERT_FALSE(r.result.has_value());
    EXPECT_EQ(r.result.error().user_message(), r.message);
  }
}

TEST_F(CharacterStore, UpdatesAnswerWhetherARowChanged) {
  EXPECT_TRUE(*repo::update_character_attribute(conn_, "user-1", "a-mine", "N2", "V2", 9, false));
  // Another user's attribute, or an unknown id, answers false without an error.
  EXPECT_FALSE(*repo::update_character_attribute(conn_, "user-1", "a-theirs", "N2", "V2", 9, false));
  EXPECT_FALSE(*repo::update_character_attribute(conn_, "user-1", "none", "N2", "V2", 9, false));
  // Only a-mine changed; a-theirs keeps "n", "v" and 4.
  EXPECT_EQ(w_.user.rows("SELECT attribute_name, attribute_value, last_update FROM book_characters_attributes "
                         "ORDER BY attr_id"),
            (test_support::Json{{"N2", "V2", 9}, {"n", "v", 4}}));

  // The synchronisation's rewrite: the 19 columns and its own time, no link.
  EXPECT_TRUE(*repo::update_character(conn_, "user-1", "mine", values(), 55, false));
  // The stored last_update is the 55 passed in.
  EXPECT_EQ(w_.user.rows("SELECT category, title, last_update FROM book_characters WHERE character_id='mine'"),
            (test_support::Json{{"C", "T", 55}}));
}

TEST_F(CharacterStore, SummariesCoverEveryBookAndByBookChecksTheAttributesUser) {
  ASSERT_TRUE(*repo::insert_sync_character(conn_, "other-book", "b2", "user-1", values(), 5, false));
  ASSERT_TRUE(*repo::insert_sync_character_attribute(conn_, "a-other", "other-book", "user-1", "N", "V", 6, false));
  // The summaries span both books: mine and other-book give 2. The attribute summary holds a-mine
  // and a-other, while a-theirs belongs to user-2.
  auto synced = *repo::fetch_synced_characters(conn_, "user-1", false);
  EXPECT_EQ(synced.size(), 2u);
  auto synced_attributes = *repo::fetch_synced_character_attributes(conn_, "user-1", false);
  EXPECT_EQ(synced_attributes.size(), 2u);

  auto by_book = *repo::fetch_all_character_attributes_by_book(conn_, "user-1", "b1", false);
  ASSERT_EQ(by_book.size(), 1u);  // not a-theirs (another user's row), not a-other (another book)
  EXPECT_EQ(by_book[0].attr_id, "a-mine");
}

}  // namespace character_store_test
