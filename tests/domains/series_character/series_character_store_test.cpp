// The series character store as the series synchronisation calls it.
#include <gtest/gtest.h>

#include "../character/character_fixture.hpp"
#include "domains/series_character/repo.hpp"

namespace series_character_store_test {

using character_test::Json;
using character_test::World;
using domains::character::CharacterColumns;

namespace repo = domains::series_character::repo;

// SetUp adds series s2 for user-1, characters c1 in s1 and c2 in s2, and attributes a1 and a2 of
// user-1 plus one owned by user-2 on c1. s1 itself must already exist, since the last test deletes
// it.
class SeriesCharacterStore : public ::testing::Test {
 protected:
  void SetUp() override {
    w_.user.run_sql(
        "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s2','user-1','n','h');"
        "INSERT INTO series_characters (character_id, series_id, user_id, first_name, category) VALUES "
        "('c1','s1','user-1','f','c'), ('c2','s2','user-1','f','c');"
        "INSERT INTO series_characters_attributes (attr_id, character_id, user_id, attribute_name, attribute_value) "
        "VALUES ('a1','c1','user-1','n','v'), ('a-foreign-row','c1','user-2','n','v'), ('a2','c2','user-1','n','v');");
  }

  // Only the first name, category and title are set; every other column keeps CharacterColumns'
  // defaults.
  static CharacterColumns values(const char* category, const char* title) {
    CharacterColumns v;
    v.first_name = "F";
    v.category = category;
    v.title = title;
    return v;
  }

  // Indexing [0] needs the character's row to exist.
  Json row(const char* id) {
    return w_.user.rows(std::string("SELECT series_id, user_id, first_name, category, title, last_update "
                                    "FROM series_characters WHERE character_id='") + id + "'")[0];
  }

  World w_;
  // Like the series fixture, conn_ depends on w_ and so must stay declared after it.
  db::Connection& conn_ = w_.user.conn();
};

TEST_F(SeriesCharacterStore, UpsertsInsertOrRewriteKeepingOwnerAndSeries) {
  // The call answers a result holding a bool, dereferenced here.
  ASSERT_TRUE(*repo::insert_sync_series_character(conn_, "new", "s1", "user-1", values("cat", "tit"), 5, false));
  EXPECT_EQ(row("new"), (Json{"s1", "user-1", "F", "cat", "tit", 5}));
  // The second upsert of "new" rewrites its columns and last_update, but keeps series s1 and owner
  // user-1 even though s2 and user-9 are sent.
  ASSERT_TRUE(*repo::insert_sync_series_character(conn_, "new", "s2", "user-9", values("cat2", "tit2"), 6, false));
  EXPECT_EQ(row("new"), (Json{"s1", "user-1", "F", "cat2", "tit2", 6}));

  // The upsert of a1 rewrites its name and last_update, but leaves it on c1 although c2 is sent.
  ASSERT_TRUE(*repo::insert_sync_series_character_attribute(conn_, "a1", "c2", "user-1", "N", "V", 7, false));
  EXPECT_EQ(w_.user.rows("SELECT character_id, attribute_name, last_update FROM series_characters_attributes "
                         "WHERE attr_id='a1'"),
            (Json{{"c1", "N", 7}}));
}

TEST_F(SeriesCharacterStore, UpdatesPutCategoryAndTitleInTheirOwnColumns) {
  EXPECT_TRUE(*repo::update_sync_series_character(conn_, "user-1", "c1", values("cat", "tit"), 8, false));
  EXPECT_EQ(row("c1"), (Json{"s1", "user-1", "F", "cat", "tit", 8}));
  EXPECT_TRUE(*repo::update_character(conn_, "user-1", "c1", values("cat3", "tit3"), 9, false));
  EXPECT_EQ(row("c1"), (Json{"s1", "user-1", "F", "cat3", "tit3", 9}));
  // These updates match the row's own owner and id: the wrong user, or an attribute id that is
  // missing, answers false.
  EXPECT_FALSE(*repo::update_sync_series_character(conn_, "user-2", "c1", values("x", "y"), 1, false));
  EXPECT_FALSE(*repo::update_sync_series_character_attribute(conn_, "user-1", "none", "N", "V", 1, false));
  EXPECT_TRUE(*repo::update_sync_series_character_attribute(conn_, "user-1", "a1", "N", "V", 1, false));

  // c1 already exists, so adding it again is an error, in English because of the true argument.
  auto refused = repo::add_new_character(conn_, "user-1", "c1", values("c", "t"), "s1", 1, true);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().user_message(), "Unable to add character.");
}

TEST_F(SeriesCharacterStore, ExistenceAndReadsBySeriesAndUser) {
  EXPECT_TRUE(*repo::series_character_attribute_exists(conn_, "user-1", "a1", false));
  // Existence is checked against the row's own owner, so user-2's row on c1 is not user-1's.
  EXPECT_FALSE(*repo::series_character_attribute_exists(conn_, "user-1", "a-foreign-row", false));
  EXPECT_FALSE(*repo::is_character_exist(conn_, "user-2", "c1", false));

  // Only c1 is in s1; its title was never set and reads as no value.
  auto table = *repo::fetch_series_characters_table(conn_, "user-1", "s1", false);
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(table[0].category, "c");
  EXPECT_FALSE(table[0].title.has_value());
  // The join compares the character's user, not the attribute row's own.
  auto by_series = *repo::fetch_series_character_attributes_by_series_id(conn_, "user-1", "s1", false);
  // a1 and user-2's row on c1 are both returned.
  EXPECT_EQ(by_series.size(), 2u);
  EXPECT_TRUE(repo::fetch_series_characters_table(conn_, "user-1", "no-series", false)->empty());

  EXPECT_EQ(repo::fetch_synced_series_characters(conn_, "user-1", false)->size(), 2u);
  // The synced attributes of user-1 are a1 and a2. user-2's row on c1 is not among them, so this
  // read goes by the attribute's own owner, unlike the read by series.
  EXPECT_EQ(repo::fetch_synced_series_character_attributes(conn_, "user-1", false)->size(), 2u);

  w_.user.run_sql("DELETE FROM book_series WHERE series_id='s1'");
  // Deleting the series row also removed the attributes of its character c1, user-2's row among
  // them.
  EXPECT_EQ(w_.user.rows("SELECT count(*) FROM series_characters_attributes WHERE character_id='c1'")[0][0], 0);
}

}  // namespace series_character_store_test
