// The series location statements the series exchange and synchronisation
// call directly: upserts that keep a row's parent and owner, updates that
// keep its hash, the summaries and the whole rows of one series.
#include <gtest/gtest.h>

#include "domains/series_location/repo.hpp"
#include "support/signed_in_user.hpp"

namespace series_location_store_test {

namespace repo = domains::series_location::repo;
using test_support::Json;

// Two series, each with one section; "l1" holds "e1" and another user's "e2", and "e1" holds the
// sub-element "x1".
class SeriesStore : public ::testing::Test {
 protected:
  void SetUp() override {
    user.run_sql(
        "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s1','user-1','n','h'), ('s2','user-1','n','h');"
        "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b1','user-1','t','h');");
    // Arguments are id, parent id, owner, name, original name, then for elements a description,
    // then last update; value_or(false) turns an error into a failed assertion.
    ASSERT_TRUE(repo::insert_sync_series_location(conn(), "l1", "s1", "user-1", "n1", "h1", 10, true).value_or(false));
    ASSERT_TRUE(repo::insert_sync_series_location(conn(), "l2", "s2", "user-1", "n2", "h2", 20, true).value_or(false));
    ASSERT_TRUE(repo::insert_sync_series_location_element(conn(), "e1", "l1", "user-1", "en1", "eh1", "d1", 11, true).value_or(false));
    // An element of another user under user-1's section.
    ASSERT_TRUE(repo::insert_sync_series_location_element(conn(), "e2", "l1", "user-2", "en2", "eh2", std::nullopt, 12, true).value_or(false));
    ASSERT_TRUE(repo::insert_sync_series_location_sub_element(conn(), "x1", "e1", "user-1", "xn1", "xh1", std::nullopt, 13, true).value_or(false));
  }
  // The repo functions are called on the signed-in user's connection directly, without the command
  // layer.
  db::Connection& conn() { return user.conn(); }
  test_support::SignedInUser user;
};

TEST_F(SeriesStore, AnUpsertKeepsParentAndOwnerAndANullDescriptionClearsTheStoredOne) {
  // An upsert on the existing "e1" with another parent and owner replaces its name, hash,
  // description and time, but keeps location "l1" and owner "user-1"; the null description clears
  // "d1".
  EXPECT_TRUE(*repo::insert_sync_series_location_element(conn(), "e1", "l2", "user-9", "new", "newhash", std::nullopt, 99, true));
  EXPECT_EQ(user.rows("SELECT location_id, user_id, element_name, original_name, element_description, last_update "
                      "FROM series_location_elements WHERE element_id='e1'"),
            Json::parse(R"([["l1","user-1","new","newhash",null,99]])"));
  // The section upsert likewise keeps series "s1" and owner "user-1".
  EXPECT_TRUE(*repo::insert_sync_series_location(conn(), "l1", "s2", "user-9", "renamed", "rh", 50, true));
  EXPECT_EQ(user.rows("SELECT series_id, user_id, loc_name FROM series_locations WHERE loc_id='l1'"),
            Json::parse(R"([["s1","user-1","renamed"]])"));
  // Without a conflict, a missing parent is refused.
  auto orphan = repo::insert_sync_series_location_sub_element(conn(), "x9", "nobody", "user-1", "n", "h", std::nullopt, 1, true);
  // A missing parent gives an error, not false.
  ASSERT_FALSE(orphan.has_value());
  EXPECT_EQ(orphan.error().user_message(), "Unable to insert sub-element for sync.");
}

TEST_F(SeriesStore, SyncUpdatesKeepTheHashOfTheFormerName) {
  EXPECT_TRUE(*repo::update_sync_series_location(conn(), "l1", "user-1", "renamed", 60, true));
  // An update only matches the owner's row: "user-2" gets false and the name stays "renamed".
  EXPECT_FALSE(*repo::update_sync_series_location(conn(), "l1", "user-2", "other", 61, true));
  // The name changes but loc_original_name keeps "h1", the hash given at insertion.
  EXPECT_EQ(user.rows("SELECT loc_name, loc_original_name, last_update FROM series_locations WHERE loc_id='l1'"),
            Json::parse(R"([["renamed","h1",60]])"));
  // A nullopt description clears the stored "d1".
  EXPECT_TRUE(*repo::update_sync_series_location_element(conn(), "e1", "user-1", "en", std::nullopt, 62, true));
  EXPECT_TRUE(user.rows("SELECT element_description FROM series_location_elements WHERE element_id='e1'")[0][0].is_null());
  EXPECT_TRUE(*repo::update_sync_series_location_sub_element(conn(), "x1", "user-1", "xn", "xd", 63, true));
  // The query has no filter; "x1" is the only sub-element row, so row 0 is it.
  EXPECT_EQ(user.rows("SELECT sub_elem_description, original_name FROM series_location_sub_elements")[0],
            Json::parse(R"(["xd","xh1"])"));
}

TEST_F(SeriesStore, SummariesExistenceAndWholeRowsOfOneSeries) {
  EXPECT_EQ(repo::fetch_synced_series_locations(conn(), "user-1", true)->size(), 2u);
  // One element, not two: "e2" belongs to "user-2" and is left out even though it sits under a
  // section of "user-1".
  EXPECT_EQ(repo::fetch_synced_series_location_elements(conn(), "user-1", true)->size(), 1u);
  EXPECT_EQ(repo::fetch_synced_series_location_sub_elements(conn(), "user-1", true)->at(0).sub_element_id, "x1");

  EXPECT_TRUE(*repo::series_location_exists(conn(), "user-1", "l1", true));
  // Existence is tested on the element's own owner, so "e2" is not found for "user-1".
  EXPECT_FALSE(*repo::series_location_element_exists(conn(), "user-1", "e2", true));
  EXPECT_TRUE(*repo::series_location_sub_element_exists(conn(), "user-1", "x1", true));

  auto sections = repo::fetch_series_locations_table(conn(), "user-1", "s1", true);
  ASSERT_EQ(sections->size(), 1u);
  EXPECT_EQ((*sections)[0].loc_original_name, "h1");
  // The owner is tested on the section only: user-2's element comes along.
  auto elements = repo::fetch_series_location_elements_by_series_id(conn(), "user-1", "s1", true);
  EXPECT_EQ(elements->size(), 2u);
  auto subs = repo::fetch_series_location_sub_elements_by_series_id(conn(), "user-1", "s1", true);
  ASSERT_EQ(subs->size(), 1u);
  // The sub-element inserted with nullopt reads back with an empty description.
  EXPECT_FALSE((*subs)[0].sub_elem_description.has_value());
  // A series whose section has no elements answers an empty list, not an error.
  EXPECT_TRUE(repo::fetch_series_location_elements_by_series_id(conn(), "user-1", "s2", true)->empty());
}

TEST_F(SeriesStore, DeletingASectionTakesItsTreeAndUnlinksBookSections) {
  user.run_sql(
      "INSERT INTO book_location (loc_id, book_id, user_id, loc_name, loc_original_name, series_location_id, last_update) "
      "VALUES ('bl','b1','user-1','n','h','l1',5)");
  EXPECT_TRUE(*repo::delete_location(conn(), "user-1", "l1", true));
  // A second deletion of the same section answers false.
  EXPECT_FALSE(*repo::delete_location(conn(), "user-1", "l1", true));
  // The whole table is empty: "e2" of "user-2" went with "l1" too.
  EXPECT_EQ(user.rows("SELECT count(*) FROM series_location_elements")[0][0], 0);
  // The book section survives with its link cleared and its last_update left at 5.
  EXPECT_EQ(user.rows("SELECT series_location_id, last_update FROM book_location"), Json::parse("[[null,5]]"));
  // An unknown sub-element deletes nothing and answers false.
  EXPECT_FALSE(*repo::delete_sub_element(conn(), "user-1", "nobody", true));
}

}  // namespace series_location_store_test
