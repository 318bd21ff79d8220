// The book world store as exchange and synchronisation call it: rows in
// their stored form, a test per family of operations.
#include <gtest/gtest.h>

#include "domains/world/repo.hpp"
#include "world_fixture.hpp"

namespace world_store_test {

using world_test::Json;
using world_test::Library;

namespace repo = domains::world::repo;

// Calls the repo functions directly on the signed-in user's connection, on hand-made rows, without
// going through the commands.
class WorldStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // Worlds: "mine" (user-1, b1), "other-book" (user-1, b2), "theirs" (user-2, b1). Elements:
    // e-mine (user-1, in mine), e-stray (user-2, in mine), e-theirs (user-2, in theirs). Each
    // pairing lets one check show which of author, book and element owner a query filters by.
    lib_.user.run_sql(
        "INSERT INTO book_world (world_id, name, hashed_name, author_id, book_id, history, last_update) VALUES "
        "('mine','n1','h1','user-1','b1','hist',3), ('other-book','n2','h2','user-1','b2',NULL,4), "
        "('theirs','n3','h3','user-2','b1',NULL,5);"
        "INSERT INTO book_world_elements (element_id, world_id, user_id, element_type, name, original_name, "
        "description, last_update) VALUES ('e-mine','mine','user-1',2,'en','eh','ed',6), "
        "('e-stray','mine','user-2',3,'sn','sh',NULL,7), ('e-theirs','theirs','user-2',4,'tn','th',NULL,8);");
  }

  // Only economy among the texts is set, so an insert shows that the unset texts are stored as
  // NULL.
  static repo::BookWorldTable world_row(const std::string& id, const std::string& book_id) {
    repo::BookWorldTable row;
    row.world_id = id;
    row.name = "N";
    row.hashed_name = "H";
    row.author_id = "user-1";
    row.book_id = book_id;
    row.economy = "E";
    row.last_update = 9;
    return row;
  }

  static repo::BookWorldElementsTable element_row(const std::string& id, const std::string& world_id) {
    repo::BookWorldElementsTable row;
    // Fills the shared element columns in their declared order: id, world, user, type 7, name,
    // hash, no description, last_update 10.
    static_cast<repo::WorldElementColumns&>(row) = {id, world_id, "user-1", 7, "N", "H", std::nullopt, 10};
    return row;
  }

  Library lib_;
  // Declared after lib_, so it binds to a connection that already exists; repo calls and run_sql
  // go through this same connection and see the same rows.
  db::Connection& conn_ = lib_.user.conn();
};

TEST_F(WorldStore, ExistenceChecksAreScopedAndReportFailures) {
  // world_exist checks author, book and id, so "mine" fails on b2 and "theirs" fails for user-1.
  EXPECT_TRUE(*repo::world_exist(conn_, "user-1", "b1", "mine", false));
  EXPECT_FALSE(*repo::world_exist(conn_, "user-1", "b2", "mine", false));
  EXPECT_FALSE(*repo::world_exist(conn_, "user-1", "b1", "theirs", false));
  EXPECT_TRUE(*repo::world_element_exist(conn_, "user-1", "mine", "e-mine", false));
  // world_element_exist also checks the element's own user, so e-stray is not found for user-1.
  EXPECT_FALSE(*repo::world_element_exist(conn_, "user-1", "mine", "e-stray", false));
  EXPECT_FALSE(*repo::world_element_exist(conn_, "user-1", "theirs", "e-mine", false));
  // The commands' duplicate check looks at every element of the world, whoever owns it.
  EXPECT_TRUE(*repo::check_element_exist(conn_, "mine", "sh", false));
  EXPECT_FALSE(*repo::check_world_exist(conn_, "user-1", "b1", "h3", false));

  lib_.user.run_sql("DROP TABLE book_world_elements;");
  // Across these tests, a true last argument gives the English failure message and false gives the
  // French one.
  auto broken = repo::world_element_exist(conn_, "user-1", "mine", "e-mine", true);
  ASSERT_FALSE(broken.has_value());
  EXPECT_EQ(broken.error().user_message(), "Unable to check world element existence.");
}

TEST_F(WorldStore, WholeRowReadsKeepStoredValues) {
  // Only "mine" matches: "other-book" is on b2 and "theirs" belongs to user-2.
  auto by_book = *repo::fetch_book_worlds(conn_, "user-1", "b1", false);
  ASSERT_EQ(by_book.size(), 1u);
  EXPECT_EQ(by_book[0].world_id, "mine");
  EXPECT_EQ(by_book[0].history, "hist");
  EXPECT_FALSE(by_book[0].politics.has_value());
  EXPECT_EQ(by_book[0].last_update, 3);

  // Only the elements whose own user is their world's author.
  auto elements = *repo::fetch_all_world_elements_by_book(conn_, "user-1", "b1", false);
  // e-stray sits in "mine" but is owned by user-2, so it is left out.
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(elements[0].element_id, "e-mine");
  EXPECT_EQ(elements[0].element_type, 2);
  EXPECT_EQ(elements[0].description, "ed");

  // By id: whoever owns it.
  auto theirs = *repo::fetch_complete_world_by_id(conn_, "theirs", false);
  ASSERT_EQ(theirs.size(), 1u);
  EXPECT_EQ(theirs[0].author_id, "user-2");
  EXPECT_TRUE(repo::fetch_complete_world_by_id(conn_, "none", false)->empty());
  auto element = *repo::fetch_complete_world_element_by_id(conn_, "e-theirs", false);
  ASSERT_EQ(element.size(), 1u);
  EXPECT_EQ(element[0].last_update, 8);

  // A row the record cannot hold fails the whole read.
  lib_.user.run_sql("UPDATE book_world SET last_update=NULL WHERE world_id='mine'");
  auto broken = repo::fetch_book_worlds(conn_, "user-1", "b1", true);
  ASSERT_FALSE(broken.has_value());
  EXPECT_EQ(broken.error().user_message(), "Unable to retrieve worlds.");
}

TEST_F(WorldStore, SyncInsertsWriteAsGivenAndRefuseDuplicatesAndOrphans) {
  // The row is written as given: the unset texts and the series link stay NULL, and last_update
  // stays 9.
  ASSERT_TRUE(*repo::insert_sync_world(conn_, world_row("new", "b2"), false));
  EXPECT_EQ(lib_.user.rows("SELECT name, hashed_name, history, economy, series_world_id, last_update FROM book_world "
                           "WHERE world_id='new'"),
            (Json{{"N", "H", nullptr, "E", nullptr, 9}}));
  ASSERT_TRUE(*repo::insert_sync_world_element(conn_, element_row("e-new", "new"), false));
  EXPECT_EQ(lib_.user.rows("SELECT element_type, description, last_update FROM book_world_elements "
                           "WHERE element_id='e-new'"),
            (Json{{7, nullptr, 10}}));

  // These refusals cover a duplicate id, a world on an unknown book, and an element of an unknown
  // world.
  const struct {
    Result<bool> result;
    const char* message;
  } refusals[] = {
      {repo::insert_sync_world(conn_, world_row("mine", "b1"), false), "Impossible d'insérer le monde."},
      {repo::insert_sync_world(conn_, world_row("orphan", "no-book"), true), "Unable to insert world."},
      {repo::insert_sync_world_element(conn_, element_row("e-orphan", "nowhere"), true),
       "Unable to insert world element."},
  };
  for (const auto& r : refusals) {
    ASSERT_FALSE(r.result.has_value());
    EXPECT_EQ(r.result.error().user_message(), r.message);
  }
  // The refused duplicate left the existing row untouched.
  EXPECT_EQ(lib_.user.rows("SELECT name, last_update FROM book_world WHERE world_id='mine'"), Json::array({Json::array({"n1", 3})}));
}

TEST_F(WorldStore, UpdatesAnswerWhetherARowChanged) {
  // The synchronisation's element rewrite keeps its section and hash.
  EXPECT_TRUE(*repo::update_world_element(conn_, "user-1", "e-mine", "N2", std::nullopt, 11, false));
  EXPECT_FALSE(*repo::update_world_element(conn_, "user-1", "e-theirs", "N2", std::nullopt, 11, false));
  EXPECT_EQ(lib_.user.rows("SELECT name, description, element_type, original_name, last_update "
                           "FROM book_world_elements WHERE element_id='e-mine'"),
            (Json{{"N2", nullptr, 2, "eh", 11}}));

  // The world rewrite without a link, as the synchronisation uses it.
  repo::WorldTextColumns texts;
  texts.name = "W";
  texts.hashed_name = "WH";
  texts.history = "";
  // history "" is stored as an empty string, while politics, left unset, stays NULL; "theirs" is
  // by user-2 and keeps all its values.
  EXPECT_TRUE(*repo::update_world(conn_, "user-1", "mine", texts, 12, std::nullopt, false));
  EXPECT_FALSE(*repo::update_world(conn_, "user-1", "theirs", texts, 12, std::nullopt, false));
  EXPECT_EQ(lib_.user.rows("SELECT name, hashed_name, history, politics, last_update FROM book_world "
                           "WHERE world_id IN ('mine','theirs') ORDER BY world_id"),
            (Json{{"W", "WH", "", nullptr, 12}, {"n3", "h3", nullptr, nullptr, 5}}));
}

TEST_F(WorldStore, SummariesCoverEveryBookOfTheUser) {
  // Both of user-1's worlds come back whatever their book, with names as stored and not
  // deciphered.
  auto worlds = *repo::fetch_synced_worlds(conn_, "user-1", false);
  ASSERT_EQ(worlds.size(), 2u);
  EXPECT_EQ(worlds[1].world_id, "other-book");
  EXPECT_EQ(worlds[1].book_id, "b2");
  EXPECT_EQ(worlds[1].name, "n2");  // as stored
  // Scoped by the element's own user: user-2 owns e-stray and e-theirs, and e-stray's world is
  // "mine".
  auto elements = *repo::fetch_synced_world_elements(conn_, "user-2", false);
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_EQ(elements[0].world_id, "mine");

  lib_.user.run_sql("DROP TABLE book_world_elements;");
  // With false, the failure comes back in French.
  auto broken = repo::fetch_synced_world_elements(conn_, "user-1", false);
  ASSERT_FALSE(broken.has_value());
  EXPECT_EQ(broken.error().user_message(), "Impossible de récupérer les éléments de monde synchronisés.");
}

}  // namespace world_store_test
