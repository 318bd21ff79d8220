// Deletion tombstones: the one recording operation every delete uses, the
// listing the interface sends the server, and the records' JSON forms.
#include <gtest/gtest.h>

#include "helpers/deletion_time.hpp"
#include "domains/tombstone/records.hpp"
#include "domains/tombstone/repo.hpp"
#include "support/signed_in_user.hpp"

namespace tombstone_test {

using domains::tombstone::TombstoneInput;
using test_support::Json;
using test_support::SignedInUser;

namespace repo = domains::tombstone::repo;

// Only the signed-in user's tombstones are listed: x1 belongs to user-2 and never appears.
TEST(Tombstones, ListingShowsTheUsersTombstonesAfterSince) {
  SignedInUser user;
  EXPECT_EQ(user.ok("get_tombstones_since", R"({"since":0})"), Json::array());

  ASSERT_TRUE(repo::insert(user.conn(), "b1", "velk_books", "b1", std::nullopt, "user-1", 100, false).value());
  ASSERT_TRUE(repo::insert(user.conn(), "c1", "book_chapters", "c1", "b1", "user-1", 200, false).value());
  ASSERT_TRUE(repo::insert(user.conn(), "x1", "velk_books", "x1", std::nullopt, "user-2", 300, false).value());

  auto all = user.call("get_tombstones_since", R"({"since":0})");
  // The written form keeps the key order table_name, entity_id, book_id, deleted_at. A book's
  // tombstone has a null book_id.
  EXPECT_EQ(all.value.dump(), R"([{"table_name":"velk_books","entity_id":"b1","book_id":null,"deleted_at":100},)"
                              R"({"table_name":"book_chapters","entity_id":"c1","book_id":"b1","deleted_at":200}])");
  struct Case {
    std::int64_t since;
    std::size_t count;
  };
  // since is exclusive. With since 100 only the tombstone at 200 remains, and since 200 leaves
  // none. Any value below 100, such as -1 or 99, lists both.
  for (const Case& c : {Case{99, 2}, Case{100, 1}, Case{199, 1}, Case{200, 0}, Case{-1, 2}}) {
    EXPECT_EQ(user.ok("get_tombstones_since", Json{{"since", c.since}}.dump()).size(), c.count) << c.since;
  }
  // since must be a JSON integer. A string and a missing key are each refused with the
  // argument-reading message shown.
  EXPECT_EQ(user.refused("get_tombstones_since", R"({"since":"0"})"),
            R"(invalid args `since` for command `get_tombstones_since`: invalid type: string "0", expected i64)");
  EXPECT_EQ(user.refused("get_tombstones_since", R"({})"),
            "invalid args `since` for command `get_tombstones_since`: command get_tombstones_since missing required key since");
}

// Tombstones are keyed by table name and entity id. A second insert for the same pair updates the
// existing row instead of adding one.
TEST(Tombstones, ASecondDeletionOfTheSameEntityRefreshesOneRow) {
  SignedInUser user;
  ASSERT_TRUE(repo::insert(user.conn(), "first-id", "book_characters", "ch", "b1", "user-1", 500, false).value());
  // A later time replaces it, an older one never does; removal id, book and
  // user stay the first.
  ASSERT_TRUE(repo::insert(user.conn(), "second-id", "book_characters", "ch", "b2", "user-3", 400, false).value());
  // The insert at 400 is older than 500, so the row stays exactly as first written.
  EXPECT_EQ(user.rows("SELECT removal_id, table_name, entity_id, book_id, user_id, deleted_at FROM removed_items"),
            Json::array({Json::array({"first-id", "book_characters", "ch", "b1", "user-1", 500})}));
  ASSERT_TRUE(repo::insert(user.conn(), "third-id", "book_characters", "ch", "b3", "user-3", 900, false).value());
  // The insert at 900 moves only deleted_at. The removal id, book and user keep their first
  // values.
  EXPECT_EQ(user.rows("SELECT removal_id, book_id, deleted_at FROM removed_items"),
            Json::array({Json::array({"first-id", "b1", 900})}));

  // The same entity id under another table name is another tombstone.
  ASSERT_TRUE(repo::insert(user.conn(), "fourth-id", "book_spells", "ch", std::nullopt, "user-1", 600, false).value());
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM removed_items")[0][0], 2);

  // A removal id held by another entity's tombstone is refused.
  auto clash = repo::insert(user.conn(), "first-id", "notes", "n1", std::nullopt, "user-1", 700, true);
  ASSERT_FALSE(clash.has_value());
  EXPECT_EQ(clash.error().kind(), error::AppError::Kind::Internal);
  EXPECT_EQ(clash.error().user_message(), "Unable to record deletion.");
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM removed_items")[0][0], 2);
}

TEST(Tombstones, AnUnreadableRowFailsTheWholeListing) {
  SignedInUser user;
  ASSERT_TRUE(repo::insert(user.conn(), "b1", "velk_books", "b1", std::nullopt, "user-1", 100, false).value());
  // deleted_at is stored as text here, and the listing then refuses as a whole instead of skipping
  // the row.
  user.run_sql("INSERT INTO removed_items (removal_id, table_name, entity_id, user_id, deleted_at) "
               "VALUES ('odd', 'velk_books', 'odd', 'user-1', 'yesterday')");
  EXPECT_EQ(user.refused("get_tombstones_since", R"({"since":0})"), "Impossible de récupérer les suppressions.");
}

// Traced through the cases: values up to 100000000000 count as seconds and pass through unchanged.
// Anything above is divided by 1000 and truncated, so 100000000001 gives 100000000 and
// 1700000000999 gives 1700000000. Negative values pass through unchanged.
TEST(Tombstones, DeletionTimesArePlainlySecondsOrMilliseconds) {
  using helpers::deletion_time_in_seconds;
  struct Case {
    std::int64_t given;
    std::int64_t seconds;
  };
  const Case cases[] = {
      {0, 0}, {1700000000, 1700000000}, {100000000000, 100000000000}, {100000000001, 100000000}, {1700000000999, 1700000000},
      {-5, -5},
  };
  for (const auto& c : cases) EXPECT_EQ(deletion_time_in_seconds(c.given), c.seconds) << c.given;
}

// A record reads from an object by key, where extra keys are skipped and a missing or null book_id
// gives nullopt. It also reads from a four-element array in declared order. A three-element array,
// a fractional time and a textual time are refused.
TEST(Tombstones, InputRecordsReadFromObjectsAndArrays) {
  using helpers::json_record::read_record;
  struct Case {
    const char* json;
    const char* complaint;  // nullptr: read
    std::optional<std::string> book_id;
  };
  const Case cases[] = {
      {R"({"table_name":"notes","entity_id":"n","deleted_at":5,"extra":1})", nullptr, std::nullopt},
      {R"({"table_name":"notes","entity_id":"n","book_id":null,"deleted_at":5})", nullptr, std::nullopt},
      {R"(["book_chapters","c","b",5])", nullptr, "b"},
      {R"(["book_chapters","c",null,5])", nullptr, std::nullopt},
      {R"(["book_chapters","c",null])", "invalid length 3, expected struct TombstoneInput with 4 elements", std::nullopt},
      {R"({"table_name":"notes","entity_id":"n","deleted_at":5.5})", "invalid type: floating point `5.5`, expected i64",
       std::nullopt},
      {R"({"table_name":"notes","entity_id":"n","deleted_at":"5"})", R"(invalid type: string "5", expected i64)",
       std::nullopt},
      {R"({"table_name":"notes","deleted_at":5})", "missing field `entity_id`", std::nullopt},
  };
  for (const auto& c : cases) {
    auto read = read_record<TombstoneInput>(Json::parse(c.json));
    if (c.complaint != nullptr) {
      ASSERT_FALSE(read.has_value()) << c.json;
      EXPECT_EQ(read.error(), c.complaint) << c.json;
      continue;
    }
    ASSERT_TRUE(read.has_value()) << c.json << ": " << read.error();
    EXPECT_EQ(read->book_id, c.book_id) << c.json;
    // Every accepted case carries deleted_at 5, whatever form it came in.
    EXPECT_EQ(read->deleted_at, 5);
  }
}

}  // namespace tombstone_test
