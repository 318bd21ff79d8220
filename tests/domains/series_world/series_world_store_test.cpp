// The series world store as the series exchange and the synchronisation
// call it: rows in their stored form, a test per family of operations.
#include <gtest/gtest.h>

#include "../world/world_fixture.hpp"
#include "domains/series_world/repo.hpp"

namespace series_world_store_test {

using world_test::Json;
using world_test::Library;

namespace repo = domains::series_world::repo;

// Seeds three worlds: mine (s1, user-1), other-series (s2, user-1) and theirs (s1, user-2). It
// adds elements e-mine (user-1) and e-stray (user-2) in mine, and e-theirs in theirs. It also adds
// a book world linked to mine, so user scoping can be told apart at world and element level.
class SeriesWorldStore : public ::testing::Test {
 protected:
  void SetUp() override {
    lib_.user.run_sql(
        "INSERT INTO series_worlds (world_id, series_id, user_id, name, hashed_name, history, last_update) VALUES "
        "('mine','s1','user-1','n1','h1','hist',3), ('other-series','s2','user-1','n2','h2',NULL,4), "
        "('theirs','s1','user-2','n3','h3',NULL,5);"
        "INSERT INTO series_world_elements (element_id, world_id, user_id, element_type, name, original_name, "
        "description, last_update) VALUES ('e-mine','mine','user-1',2,'en','eh','ed',6), "
        "('e-stray','mine','user-2',3,'sn','sh',NULL,7), ('e-theirs','theirs','user-2',4,'tn','th',NULL,8);"
        "INSERT INTO book_world (world_id, name, hashed_name, author_id, book_id, series_world_id) VALUES "
        "('linked','n','h','user-1','b1','mine');");
  }

  // Builds a full world row with name N, hash H, religion R and time 20. The other texts are left
  // unset, and the upsert test below reads them back as NULL.
  static repo::SeriesWorldsTableResult world_row(const std::string& id, const std::string& series_id,
                                                 const std::string& user_id) {
    repo::SeriesWorldsTableResult row;
    row.world_id = id;
    row.series_id = series_id;
    row.user_id = user_id;
    row.name = "N";
    row.hashed_name = "H";
    row.religion = "R";
    row.last_update = 20;
    return row;
  }

  static repo::SeriesWorldElementsTableResult element_row(const std::string& id, const std::string& world_id,
                                                          std::int64_t type) {
    repo::SeriesWorldElementsTableResult row;
    // Assigns through the WorldElementColumns base in member order. The assertions read that order
    // as id, world, user "user-9", type, name N, original name H, no description and time 21.
    static_cast<repo::WorldElementColumns&>(row) = {id, world_id, "user-9", type, "N", "H", std::nullopt, 21};
    return row;
  }

  Library lib_;
  // Initialised from lib_, which is declared first, so lib_ exists before this reference is taken;
  // reordering the members would break that.
  db::Connection& conn_ = lib_.user.conn();
};

TEST_F(SeriesWorldStore, ExistenceChecksAreScopedByUser) {
  EXPECT_TRUE(*repo::series_world_exists(conn_, "user-1", "mine", false));
  // theirs exists but belongs to user-2, so the check is scoped by the world's owner.
  EXPECT_FALSE(*repo::series_world_exists(conn_, "user-1", "theirs", false));
  EXPECT_TRUE(*repo::series_world_element_exists(conn_, "user-1", "e-mine", false));
  // e-stray sits in user-1's world but is owned by user-2, so the element check uses the element's
  // own user.
  EXPECT_FALSE(*repo::series_world_element_exists(conn_, "user-1", "e-stray", false));
  // Hash h1 exists only in series s1, so the name check is scoped by series.
  EXPECT_FALSE(*repo::check_world_exist(conn_, "user-1", "s2", "h1", false));

  lib_.user.run_sql("DROP TABLE series_world_elements;");
  // With the table dropped the query fails. A true last argument gives the English message, and
  // false gives the French one, as the refusals below show.
  auto broken = repo::series_world_element_exists(conn_, "user-1", "e-mine", true);
  ASSERT_FALSE(broken.has_value());
  EXPECT_EQ(broken.error().user_message(), "Unable to check element existence.");
}

TEST_F(SeriesWorldStore, UpsertsKeepTheParentAndUserOfAnExistingRow) {
  // New rows go in whole; existing ones take the new values but keep their
  // series / world and user.
  ASSERT_TRUE(*repo::insert_sync_series_world(conn_, world_row("new", "s2", "user-1"), false));
  // The existing row keeps series s1 and user-1 although s2 and user-2 were sent. It takes N, H, R
  // and 20, and its history becomes NULL because the sent row has none.
  ASSERT_TRUE(*repo::insert_sync_series_world(conn_, world_row("mine", "s2", "user-2"), false));
  EXPECT_EQ(lib_.user.rows("SELECT world_id, series_id, user_id, name, hashed_name, history, religion, last_update "
                           "FROM series_worlds WHERE world_id IN ('new','mine') ORDER BY world_id"),
            (Json{{"mine", "s1", "user-1", "N", "H", nullptr, "R", 20}, {"new", "s2", "user-1", "N", "H", nullptr, "R", 20}}));
  // The element keeps world mine and user-1 rather than new and user-9, takes type 9, and loses
  // its description.
  ASSERT_TRUE(*repo::insert_sync_series_world_element(conn_, element_row("e-mine", "new", 9), false));
  EXPECT_EQ(lib_.user.rows("SELECT world_id, user_id, element_type, description FROM series_world_elements "
                           "WHERE element_id='e-mine'"),
            (Json{{"mine", "user-1", 9, nullptr}}));

  // Each result is computed when the array is built, so the two calls run in order before the loop
  // checks them.
  const struct {
    Result<bool> result;
    const char* message;
  } refusals[] = {
      {repo::insert_sync_series_world(conn_, world_row("orphan", "no-series", "user-1"), true),
       "Unable to insert world for sync."},
      {repo::insert_sync_series_world_element(conn_, element_row("e-orphan", "nowhere", 0), false),
       "Impossible d'insérer l'élément de monde pour sync."},
  };
  for (const auto& r : refusals) {
    ASSERT_FALSE(r.result.has_value());
    EXPECT_EQ(r.result.error().user_message(), r.message);
  }
}

TEST_F(SeriesWorldStore, SyncUpdatesKeepHashesAndSections) {
  // The positional fields put history second and politics third, as the NULL history and politics
  // P read back show. The hash stays h1 although the name changed.
  const repo::SeriesWorldSyncUpdate world{"N2", std::nullopt, "P", std::nullopt, std::nullopt, std::nullopt, 30};
  EXPECT_TRUE(*repo::update_sync_series_world(conn_, "mine", "user-1", world, false));
  // theirs belongs to user-2, so the update matches no row and returns false.
  EXPECT_FALSE(*repo::update_sync_series_world(conn_, "theirs", "user-1", world, false));
  EXPECT_EQ(lib_.user.rows("SELECT name, hashed_name, history, politics, last_update FROM series_worlds "
                           "WHERE world_id='mine'"),
            (Json{{"N2", "h1", nullptr, "P", 30}}));

  // Only name, description and time change; original_name eh and type 2 are kept.
  const repo::SeriesWorldElementSyncUpdate element{"EN2", "D", 31};
  EXPECT_TRUE(*repo::update_sync_series_world_element(conn_, "e-mine", "user-1", element, false));
  EXPECT_FALSE(*repo::update_sync_series_world_element(conn_, "e-stray", "user-1", element, false));
  EXPECT_EQ(lib_.user.rows("SELECT name, original_name, element_type, description, last_update "
                           "FROM series_world_elements WHERE element_id='e-mine'"),
            (Json{{"EN2", "eh", 2, "D", 31}}));
}

TEST_F(SeriesWorldStore, SummariesAndWholeSeriesReads) {
  // user-1 owns mine and other-series. user-2 owns the elements e-stray and e-theirs, so element
  // summaries follow the element's user.
  EXPECT_EQ(repo::fetch_synced_series_worlds(conn_, "user-1", false)->size(), 2u);
  EXPECT_EQ(repo::fetch_synced_series_world_elements(conn_, "user-2", false)->size(), 2u);

  // Series s1 holds mine and theirs, but only mine belongs to user-1.
  auto worlds = *repo::fetch_series_worlds_table(conn_, "user-1", "s1", false);
  ASSERT_EQ(worlds.size(), 1u);
  EXPECT_EQ(worlds[0].history, "hist");
  EXPECT_FALSE(worlds[0].politics.has_value());
  // The owner is tested on the world only: another user's element of my world comes too.
  auto elements = *repo::fetch_series_world_elements_by_series_id(conn_, "user-1", "s1", false);
  EXPECT_EQ(elements.size(), 2u);
  // other-series in s2 has no elements, so the list is empty rather than an error.
  EXPECT_TRUE(repo::fetch_series_world_elements_by_series_id(conn_, "user-1", "s2", false)->empty());

  // Deleting the series removes its worlds and elements and unlinks the book world.
  lib_.user.run_sql("DELETE FROM book_series WHERE series_id='s1'");
  // Both s1 worlds go, leaving other-series, and every element goes because each sat in mine or
  // theirs. The book world stays with its link set to NULL.
  EXPECT_EQ(lib_.user.rows("SELECT (SELECT count(*) FROM series_worlds), (SELECT count(*) FROM series_world_elements), "
                           "(SELECT series_world_id FROM book_world)"),
            (Json{{1, 0, nullptr}}));

  lib_.user.run_sql("DROP TABLE series_world_elements;");
  // The dropped table makes the read fail, and true selects the English message.
  auto broken = repo::fetch_series_world_elements_by_series_id(conn_, "user-1", "s2", true);
  ASSERT_FALSE(broken.has_value());
  EXPECT_EQ(broken.error().user_message(), "Unable to retrieve world elements by series.");
}

}  // namespace series_world_store_test
