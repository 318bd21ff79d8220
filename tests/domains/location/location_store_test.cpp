// The book location statements the exchange and the synchronisation call
// directly: rows gathered by book, summarised for the whole store, looked up
// by id, tested for existence and inserted as received.
#include <gtest/gtest.h>

#include <set>

#include "domains/location/repo.hpp"
#include "support/signed_in_user.hpp"

namespace location_store_test {

namespace repo = domains::location::repo;
using test_support::Json;

class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two books of user-1; an element of another user under s1 (kept by the
    // summary of its user, left out of the book's gathering).
    user.run_sql(
        "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b1','user-1','t','h'), ('b2','user-1','t','h');"
        "INSERT INTO book_location (loc_id, book_id, user_id, loc_name, loc_original_name, last_update) VALUES "
        "('s1','b1','user-1','n1','h1',10), ('s2','b2','user-1','n2','h2',20), ('s3','b1','user-2','n3','h3',30);"
        "INSERT INTO location_element (element_id, location, user_id, element_name, original_name, element_description, last_update) VALUES "
        "('e1','s1','user-1','en1','eh1','d1',11), ('e2','s1','user-2','en2','eh2',NULL,12);"
        "INSERT INTO location_sub_element (sub_element_id, element_id, user_id, sub_elem_name, original_name, sub_elem_description, last_update) VALUES "
        "('x1','e1','user-1','xn1','xh1','',13), ('x2','e2','user-2','xn2','xh2',NULL,14);");
  }
  // The repo functions run on the signed-in user's connection.
  db::Connection& conn() { return user.conn(); }
  test_support::SignedInUser user;
};

TEST_F(Store, GathersABookWithRowsOfItsOwnerOnly) {
  // Only s1 is user-1's section in b1. s3 also lies in b1 but belongs to user-2.
  auto sections = repo::fetch_book_locations(conn(), "user-1", "b1", true);
  ASSERT_TRUE(sections.has_value());
  ASSERT_EQ(sections->size(), 1u);
  EXPECT_EQ((*sections)[0].loc_name, "n1");
  EXPECT_EQ((*sections)[0].loc_original_name, "h1");
  EXPECT_EQ((*sections)[0].last_update, 10);

  // Elements carry no book id: e1 and e2 reach b1 through section s1, and the user filter then
  // drops e2.
  auto elements = repo::fetch_all_location_elements_by_book(conn(), "user-1", "b1", true);
  ASSERT_TRUE(elements.has_value());
  ASSERT_EQ(elements->size(), 1u);  // e2 belongs to user-2 under user-1's section
  EXPECT_EQ((*elements)[0].element_description, "d1");

  auto subs = repo::fetch_all_location_sub_elements_by_book(conn(), "user-1", "b1", true);
  ASSERT_TRUE(subs.has_value());
  ASSERT_EQ(subs->size(), 1u);
  // An empty description reads back as empty text, which is distinct from a NULL one.
  EXPECT_EQ((*subs)[0].sub_elem_description, "");
  // An unknown book gives an empty list, not an error.
  EXPECT_TRUE(repo::fetch_book_locations(conn(), "user-1", "no-book", true)->empty());
}

// The synced listings take every row a user owns, across all of that user's books.
TEST_F(Store, SummarisesEveryBookOfTheUser) {
  auto sections = repo::fetch_synced_locations(conn(), "user-1", true);
  ASSERT_TRUE(sections.has_value());
  ASSERT_EQ(sections->size(), 2u);
  std::set<std::string> books;
  for (const auto& row : *sections) books.insert(row.book_id);
  EXPECT_EQ(books, (std::set<std::string>{"b1", "b2"}));

  // For user-2 the summary keeps e2, even though e2's section s1 belongs to user-1.
  auto elements = repo::fetch_synced_location_elements(conn(), "user-2", true);
  ASSERT_TRUE(elements.has_value());
  ASSERT_EQ(elements->size(), 1u);
  EXPECT_EQ((*elements)[0].element_id, "e2");
  EXPECT_EQ((*elements)[0].location, "s1");
  auto subs = repo::fetch_synced_location_sub_elements(conn(), "user-1", true);
  ASSERT_TRUE(subs.has_value());
  EXPECT_EQ(subs->size(), 1u);
  // Only x1 belongs to user-1, and its last_update 13 comes back unchanged.
  EXPECT_EQ((*subs)[0].last_update, 13);
}

// Lookups by id take no user. They return zero or one rows, each carrying its own user_id.
TEST_F(Store, LooksUpOneRowWhoeverOwnsIt) {
  EXPECT_EQ(repo::fetch_complete_location_by_id(conn(), "s3", true)->at(0).user_id, "user-2");
  EXPECT_TRUE(repo::fetch_complete_location_by_id(conn(), "nobody", true)->empty());
  auto element = repo::fetch_complete_location_element_by_id(conn(), "e2", true);
  ASSERT_EQ(element->size(), 1u);
  // A NULL description reads back as an empty optional.
  EXPECT_FALSE((*element)[0].element_description.has_value());
  EXPECT_EQ(repo::fetch_complete_location_sub_element_by_id(conn(), "x1", true)->at(0).sub_elem_name, "xn1");
}

// Existence is checked for a user: s3 and e2 exist, but not for user-1.
TEST_F(Store, TestsExistenceForTheUser) {
  struct Case {
    // All three existence functions share this signature, so one table of cases drives them.
    Result<bool> (*exists)(db::Connection&, repo::Text, repo::Text, bool);
    const char* id;
    bool for_user_1;
  };
  const Case cases[] = {{repo::is_location_exist, "s1", true},
                        {repo::is_location_exist, "s3", false},
                        {repo::is_location_element_exist, "e1", true},
                        {repo::is_location_element_exist, "e2", false},
                        {repo::is_location_sub_element_exist, "x1", true},
                        {repo::is_location_sub_element_exist, "nobody", false}};
  for (const auto& c : cases) EXPECT_EQ(*c.exists(conn(), "user-1", c.id, true), c.for_user_1) << c.id;
}

TEST_F(Store, InsertsRowsAsReceived) {
  // A section inserted through synchronisation gets no series link, which reads back as NULL.
  EXPECT_TRUE(*repo::insert_sync_location(conn(), "s9", "b2", "user-1", "n9", "h9", 90, true));
  EXPECT_EQ(user.rows("SELECT loc_name, loc_original_name, series_location_id, last_update FROM book_location WHERE loc_id='s9'"),
            Json::parse(R"([["n9","h9",null,90]])"));
  EXPECT_TRUE(*repo::insert_sync_location_element(conn(), "e9", "s9", "user-1", "en9", "eh9", std::nullopt, 91, true));
  EXPECT_FALSE(repo::fetch_complete_location_element_by_id(conn(), "e9", true)->at(0).element_description.has_value());
  EXPECT_TRUE(*repo::insert_sync_location_sub_element(conn(), "x9", "e9", "user-1", "xn9", "xh9", "xd9", 92, true));
  EXPECT_EQ(repo::fetch_complete_location_sub_element_by_id(conn(), "x9", true)->at(0).sub_elem_description, "xd9");

  // An id already stored, or a parent that does not exist, is refused with the pair of the statement.
  auto again = repo::insert_sync_location(conn(), "s9", "b2", "user-1", "n", "h", 1, true);
  // Inserting s9 again fails. The last argument true gives the English message, while false gives
  // the French one below.
  ASSERT_FALSE(again.has_value());
  EXPECT_EQ(again.error().user_message(), "Unable to insert location.");
  auto orphan = repo::insert_sync_location_element(conn(), "e10", "nobody", "user-1", "n", "h", std::nullopt, 1, false);
  ASSERT_FALSE(orphan.has_value());
  EXPECT_EQ(orphan.error().user_message(), "Impossible d'insérer l'élément du lieu.");
  // A sub-element whose parent element id matches no row is refused as well.
  auto orphan_sub = repo::insert_sync_location_sub_element(conn(), "x10", "nobody", "user-1", "n", "h", std::nullopt, 1, true);
  ASSERT_FALSE(orphan_sub.has_value());
  EXPECT_EQ(orphan_sub.error().user_message(), "Unable to insert location sub-element.");
}

TEST_F(Store, ARowWhoseNameIsNotTextFailsTheWholeTreeRead) {
  // X'2A' stores a one-byte blob instead of text in element_name. That single row makes
  // get_location fail as a whole instead of being skipped.
  user.run_sql("UPDATE location_element SET element_name = X'2A' WHERE element_id = 'e1'");
  auto tree = repo::get_location(conn(), "user-1", "b1", true);
  ASSERT_FALSE(tree.has_value());
  EXPECT_EQ(tree.error().user_message(), "Unable to retrieve locations.");
}

}  // namespace location_store_test
