// Applying the server's deletions through the command road: each tombstone
// deletes its entity and leaves a local tombstone (none for notes and note
// tags); unknown kinds and entities already gone are passed over; a failure
// leaves everything as it was.
#include <gtest/gtest.h>

#include "domains/exchange/book_set_fixture.hpp"

namespace tombstone_apply_test {

using exchange_test::data;
using exchange_test::Json;
using exchange_test::whole_book;
using test_support::SignedInUser;

Json tombstone(const char* table, const char* entity, Json book, std::int64_t at) {
  return {{"table_name", table}, {"entity_id", entity}, {"book_id", std::move(book)}, {"deleted_at", at}};
}

std::int64_t count(SignedInUser& user, const std::string& sql) { return user.rows(sql)[0][0].get<std::int64_t>(); }

TEST(TombstoneApply, TheServersBookDeletionsAreCarriedOutOnceAndRecordedHere) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  const Json list = Json::array({
      tombstone("book_chapters", "c2", "b1", 500),
      tombstone("a_kind_of_a_later_version", "x", nullptr, 500),
      tombstone("book_chapters", "never-here", "b1", 500),
      tombstone("notes", "n1", "b1", 501),
      tombstone("book_spells", "sp1", "b1", 502),
      tombstone("location_element", "le2", "b1", 503),
      tombstone("book_characters", "ch1", "b1", 504),
      tombstone("book_plot_points", "p1", "b1", 1700000505000),  // in milliseconds
      tombstone("book_incidents", "i1", nullptr, 506),    // no book: nothing matches
  });
  const auto arguments = Json{{"tombstones", list}}.dump();
  EXPECT_EQ(user.ok("apply_book_tombstones", arguments), nullptr);

  struct Gone {
    const char* query;
    std::int64_t left;
  };
  for (const auto& each : {Gone{"SELECT COUNT(*) FROM book_chapters WHERE chapter_id='c2'", 0},
                           Gone{"SELECT COUNT(*) FROM book_chapter_content WHERE chapter_id='c2'", 0},
                           Gone{"SELECT COUNT(*) FROM notes WHERE note_id='n1'", 0},
                           Gone{"SELECT COUNT(*) FROM book_spells", 0},
                           Gone{"SELECT COUNT(*) FROM location_element", 1},
                           Gone{"SELECT COUNT(*) FROM book_characters_attributes", 0},
                           Gone{"SELECT COUNT(*) FROM book_plot_points", 0},
                           Gone{"SELECT COUNT(*) FROM book_incidents", 1}}) {
    EXPECT_EQ(count(user, each.query), each.left) << each.query;
  }
  EXPECT_EQ(user.rows("SELECT table_name, entity_id, book_id, deleted_at FROM removed_items ORDER BY deleted_at"),
            Json::parse(R"([["book_chapters","c2","b1",500],["book_spells","sp1","b1",502],)"
                        R"(["location_element","le2","b1",503],["book_characters","ch1","b1",504],)"
                        R"(["book_plot_points","p1",null,1700000505]])"));

  // The same list again finds nothing left to delete and answers the same.
  EXPECT_EQ(user.ok("apply_book_tombstones", arguments), nullptr);
  EXPECT_EQ(count(user, "SELECT COUNT(*) FROM removed_items"), 5);
}

// A book's tombstone takes its rows with it and records the book alone; a
// chapter's before it has its own tombstone.
TEST(TombstoneApply, ABookTombstoneTakesTheBooksRowsWithIt) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  const Json list = Json::array({tombstone("book_chapters", "c1", "b1", 800), tombstone("velk_books", "b1", nullptr, 801)});
  EXPECT_EQ(user.ok("apply_book_tombstones", Json{{"tombstones", list}}.dump()), nullptr);
  EXPECT_EQ(count(user, "SELECT COUNT(*) FROM velk_books"), 0);
  EXPECT_EQ(count(user, "SELECT COUNT(*) FROM book_chapters"), 0);
  EXPECT_EQ(user.rows("SELECT removal_id, table_name, book_id FROM removed_items ORDER BY deleted_at"),
            Json::parse(R"([["c1","book_chapters","b1"],["b1","velk_books",null]])"));
}

TEST(TombstoneApply, TheServersSeriesDeletions) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  user.run_sql(
      "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s1', 'user-1', 'S', 'h');"
      "INSERT INTO series_books (series_id, book_id, book_order) VALUES ('s1', 'b1', 1);"
      "INSERT INTO series_spells (spell_id, series_id, user_id, name, name_hash) VALUES ('ss1', 's1', 'user-1', 'x', 'x');");
  const Json list = Json::array({
      tombstone("series_books", "b1", nullptr, 600),         // no series named: passed over
      tombstone("series_characters", "nobody", nullptr, 600),  // not found: passed over
      tombstone("series_spells", "ss1", nullptr, 601),
      tombstone("book_chapters", "c1", "b1", 601),  // a book's kind: not this list's
      tombstone("book_series", "s1", nullptr, 602),
      tombstone("velk_series", "s1", nullptr, 603),  // the same series, already gone
  });
  EXPECT_EQ(user.ok("apply_series_tombstones", Json{{"tombstones", list}}.dump()), nullptr);
  EXPECT_EQ(count(user, "SELECT COUNT(*) FROM book_series"), 0);
  EXPECT_EQ(count(user, "SELECT COUNT(*) FROM series_spells"), 0);
  EXPECT_EQ(count(user, "SELECT COUNT(*) FROM book_chapters WHERE chapter_id='c1'"), 1);
  EXPECT_EQ(user.rows("SELECT table_name, entity_id FROM removed_items ORDER BY deleted_at"),
            Json::parse(R"([["series_spells","ss1"],["book_series","s1"]])"));
}

// A delete that fails halfway (a trigger refusing the issues) leaves every
// earlier deletion undone and records nothing.
TEST(TombstoneApply, AFailureHalfwayLeavesEverything) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true);
  user.run_sql("CREATE TRIGGER keep_issues BEFORE DELETE ON book_issues BEGIN SELECT RAISE(ABORT, 'kept'); END;");
  const Json list = Json::array({tombstone("book_chapters", "c1", "b1", 700), tombstone("book_issues", "is1", "b1", 701)});
  EXPECT_EQ(user.refused("apply_book_tombstones", Json{{"tombstones", list}}.dump()),
            "Impossible de supprimer la problématique.");
  EXPECT_EQ(count(user, "SELECT COUNT(*) FROM book_chapters WHERE chapter_id='c1'"), 1);
  EXPECT_EQ(count(user, "SELECT COUNT(*) FROM removed_items"), 0);

  EXPECT_EQ(user.refused("apply_book_tombstones", R"({"tombstones":[{"table_name":"notes","entity_id":"n1"}]})"),
            "invalid args `tombstones` for command `apply_book_tombstones`: missing field `deleted_at`");
}

}  // namespace tombstone_apply_test
