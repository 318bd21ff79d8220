// The series store operations that series synchronisation calls.
#include <gtest/gtest.h>

#include "domains/series/repo.hpp"
#include "support/signed_in_user.hpp"

namespace series_repo_test {

using domains::series::SeriesResult;
using test_support::Json;
using test_support::SignedInUser;

namespace repo = domains::series::repo;

// SetUp adds a second account; books b1 and b2 owned by user-1 and "foreign" owned by user-2;
// series s1 and s2 of user-1 and "other" of user-2; and links s1 to b1 (order 2), s1 to foreign
// (order 1), s2 to b2, and other to b1.
class SeriesRepo : public ::testing::Test {
 protected:
  void SetUp() override {
    user_.run_sql(
        "INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) VALUES ('user-2','','','','');"
        "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b1','user-1','t1','h'),"
        " ('b2','user-1','t2','h'), ('foreign','user-2','t3','h');"
        "INSERT INTO book_series (series_id, user_id, name, hashed_name, last_update) VALUES"
        " ('s1','user-1','n1','h',10), ('s2','user-1','n2','h',20), ('other','user-2','n3','h',30);"
        "INSERT INTO series_books (series_id, book_id, book_order, last_update) VALUES"
        " ('s1','b1',2,1), ('s1','foreign',1,1), ('s2','b2',1,1), ('other','b1',1,1);");
  }

  SignedInUser user_;
  // conn_ is bound to user_'s connection, so it must stay declared after user_, which is
  // initialized first.
  db::Connection& conn_ = user_.conn();
};

TEST_F(SeriesRepo, ListsCountLinksButBookReadsNeedTheUsersBooks) {
  // The last argument picks the message language: the error checks below get English messages with
  // true and French ones with false.
  auto list = repo::fetch_user_series(conn_, "user-1", false);
  ASSERT_EQ(list->size(), 2u);
  // s2 comes first because its last_update, 20, is higher than s1's 10.
  EXPECT_EQ(list->at(0).series_id, "s2");  // newest first
  // book_count counts s1's links, including the one to user-2's book.
  EXPECT_EQ(list->at(1).book_count, 2);    // the foreign book's link counts here...
  // Reading the books of s1 keeps only the books the user owns, so only b1 is returned.
  auto books = repo::fetch_series_books(conn_, "user-1", "s1", false);
  ASSERT_EQ(books->size(), 1u);  // ...but is not one of the user's books
  EXPECT_EQ(books->at(0).book_id, "b1");

  // Gathering reads the links of a series id whoever owns it.
  EXPECT_EQ(repo::fetch_series_books_table(conn_, "other", false)->size(), 1u);
  EXPECT_TRUE(repo::fetch_series_books_table(conn_, "none", false)->empty());

  // All the user's links, by order number only.
  std::vector<std::pair<std::string, std::int64_t>> links;
  // All links of user-1's series: s1's two, including the foreign book's, and s2's one; the link
  // of "other" is left out.
  const auto synced_links = repo::fetch_synced_series_books(conn_, "user-1", false);
  for (const auto& link : synced_links.value()) {
    links.emplace_back(link.book_id, link.book_order);
  }
  ASSERT_EQ(links.size(), 3u);
  // Links numbered 1 come before s1's b1 link numbered 2, so that link is last.
  EXPECT_EQ(links.back(), (std::pair<std::string, std::int64_t>{"b1", 2}));

  EXPECT_EQ(repo::fetch_series_table_for_sync(conn_, "user-1", "s1", false)->size(), 1u);
  // The series exists, but it is not user-1's, so nothing is returned.
  EXPECT_TRUE(repo::fetch_series_table_for_sync(conn_, "user-1", "other", false)->empty());
  EXPECT_EQ(repo::fetch_synced_series(conn_, "user-1", false)->size(), 2u);
  EXPECT_TRUE(repo::fetch_synced_series(conn_, "nobody", false)->empty());
}

TEST_F(SeriesRepo, ServerRowsUpsertWithoutChangingTheOwner) {
  // The fields run in row order: id, owner, name, hash, description, cover, last_update. "other"
  // already exists, so the insert rewrites it, but the owner stays user-2 even though user-1 is
  // sent.
  const SeriesResult from_server{"other", "user-1", "new name", "new hash", std::nullopt, "cover", 99};
  EXPECT_EQ(repo::insert_sync_series(conn_, from_server, false), true);
  EXPECT_EQ(user_.rows("SELECT user_id, name, hashed_name, description, cover_image, last_update FROM book_series "
                       "WHERE series_id = 'other'"),
            Json::parse(R"([["user-2","new name","new hash",null,"cover",99]])"));

  EXPECT_EQ(repo::update_sync_series(conn_, {"s1", "user-1", "n", "h", "d", "c", 5}, false), true);
  // The update matches on the owner: sent as user-2 for s1 it answers false and changes nothing,
  // so the row keeps "d" and "c" from the call before.
  EXPECT_EQ(repo::update_sync_series(conn_, {"s1", "user-2", "n", "h", "d", "c", 5}, false), false);
  EXPECT_EQ(user_.rows("SELECT description, cover_image FROM book_series WHERE series_id = 's1'"),
            Json::parse(R"([["d","c"]])"));

  // The s2 to b2 link already exists, so its order and last_update are rewritten in place.
  EXPECT_EQ(repo::insert_sync_series_book(conn_, "s2", "b2", 7, 8, false), true);
  EXPECT_EQ(user_.rows("SELECT book_order, last_update FROM series_books WHERE series_id = 's2'"),
            Json::parse("[[7,8]]"));
  // A link to a book that is not stored comes back as an error carrying this French message.
  EXPECT_EQ(repo::insert_sync_series_book(conn_, "s2", "absent", 1, 1, false).error().user_message(),
            "Impossible d'insérer la liaison série-livre pour sync.");
}

TEST_F(SeriesRepo, SingleRowReadsAnswerNoneForNoRow) {
  EXPECT_FALSE(repo::get_series_id_for_book(conn_, "b-none", false)->has_value());
  // b1 is linked in both s1 and "other", so either id may come back.
  EXPECT_TRUE(repo::get_series_id_for_book(conn_, "b1", false)->has_value());  // one of s1, other
  // Reads and deletes scoped to user-1 do not see "other": no row, false, false.
  EXPECT_FALSE(repo::fetch_series_by_id(conn_, "user-1", "other", false)->has_value());
  EXPECT_EQ(repo::is_series_exist(conn_, "user-1", "other", false), false);
  EXPECT_EQ(repo::delete_series(conn_, "user-1", "other", false), false);
  // No link of s1 holds "b-none", yet the call still answers true.
  EXPECT_EQ(repo::update_books_order(conn_, "s1", {{"b-none", 4}}, 3, false), true);

  // A text last_update cannot be read as an integer, so the read fails with an error rather than
  // answering no row.
  user_.run_sql("UPDATE book_series SET last_update = 'late' WHERE series_id = 's1'");
  EXPECT_EQ(repo::fetch_series_by_id(conn_, "user-1", "s1", true).error().user_message(), "Unable to retrieve series.");
}

}  // namespace series_repo_test
