/*
 * Tests for DatabaseManager, which keeps one SQLite connection per user in a file named
 * velkora-local-<user>.db under a base folder that initialize creates when needed. Each test gets
 * a base folder two levels below a per-process temporary folder, and TearDown removes that whole
 * tree. The tests check that initialize can be repeated and hands back the same connection, and
 * that the files end up owner-only whatever the folder and umask. They also check that bad names
 * and lookups neither create nor open anything, and that nested in_transaction calls roll back as
 * one unit.
 */
#include "db/connection.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace {

using db::connection::DatabaseManager;

class DatabaseManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pid keeps parallel test processes apart, and the two extra levels let TearDown's
    // parent_path().parent_path() reach the per-process folder and remove everything under it.
    base_ = std::filesystem::temp_directory_path() / ("velkora-db-" + std::to_string(::getpid())) / "nested" / "dir";
  }
  void TearDown() override { std::filesystem::remove_all(base_.parent_path().parent_path()); }
  std::filesystem::path base_;
};

std::string pragma(db::Connection& conn, const char* name) {
  auto statement = conn.prepare(std::string("PRAGMA ") + name);
  EXPECT_TRUE(statement);
  EXPECT_TRUE(statement->step().value_or(false));
  return statement->text(0);
}

TEST_F(DatabaseManagerTest, OpensOneConnectionPerUserWithWalAndForeignKeys) {
  DatabaseManager manager(base_);
  ASSERT_TRUE(manager.initialize("a"));
  // A second initialize for a user who is already open succeeds.
  ASSERT_TRUE(manager.initialize("a"));
  ASSERT_TRUE(manager.initialize("b"));
  EXPECT_TRUE(std::filesystem::exists(base_ / "velkora-local-a.db"));
  auto a = manager.get_connection("a");
  auto b = manager.get_connection("b");
  ASSERT_TRUE(a && b);
  // Different users get different connections, while repeated lookups for one user return the same
  // one.
  EXPECT_NE(*a, *b);
  EXPECT_EQ(*a, *manager.get_connection("a"));
  EXPECT_EQ(pragma(**a, "journal_mode"), "wal");
  EXPECT_EQ(pragma(**a, "foreign_keys"), "1");
  EXPECT_EQ(manager.get_db_path("a").value(), base_ / "velkora-local-a.db");
}

std::filesystem::perms mode_of(const std::filesystem::path& file) {
  // Masking with perms::all keeps only the nine read, write and execute bits, so setuid, setgid or
  // sticky bits cannot affect the comparison.
  return std::filesystem::status(file).permissions() & std::filesystem::perms::all;
}

// A data folder that already existed with open permissions, an open umask
// and a loose WAL file left by an earlier run: the database and every file
// SQLite keeps beside it end up readable by their owner only.
TEST_F(DatabaseManagerTest, DatabaseAndCompanionFilesAreOwnerOnlyWhateverTheFolder) {
  using std::filesystem::perms;
  std::filesystem::create_directories(base_);
  std::filesystem::permissions(base_, perms::all);
  { std::ofstream(base_ / "velkora-local-b.db-wal"); }
  std::filesystem::permissions(base_ / "velkora-local-b.db-wal", perms::all);
  // With umask 0 nothing is masked off, so an owner-only result cannot come from the process
  // umask.
  const mode_t earlier = ::umask(0);
  DatabaseManager manager(base_);
  // The results are stored and umask is restored before any ASSERT, because a failing ASSERT
  // returns from the test and would leave umask 0 for every later test in the process.
  const bool opened_a = manager.initialize("a").has_value();
  const bool opened_b = manager.initialize("b").has_value();
  ::umask(earlier);
  ASSERT_TRUE(opened_a && opened_b);
  // A write in WAL mode makes SQLite create a's -wal and -shm files, so the loop below can check
  // their modes.
  ASSERT_TRUE((*manager.get_connection("a"))->execute_batch("CREATE TABLE t(x); INSERT INTO t VALUES (1);"));
  const perms owner_only = perms::owner_read | perms::owner_write;
  // For b, the database and the WAL file left beforehand are checked; that file started at mode
  // 0777 and must still come out 0600.
  for (const char* name : {"velkora-local-a.db", "velkora-local-a.db-wal", "velkora-local-a.db-shm",
                           "velkora-local-b.db", "velkora-local-b.db-wal"}) {
    ASSERT_TRUE(std::filesystem::exists(base_ / name)) << name;
    EXPECT_EQ(mode_of(base_ / name), owner_only) << name;
  }
}

TEST_F(DatabaseManagerTest, RefusesSlashesAndNeverOpensOnLookUp) {
  DatabaseManager manager(base_);
  auto slashed = manager.initialize("../escape");
  ASSERT_FALSE(slashed);
  EXPECT_EQ(slashed.error().kind(), error::AppError::Kind::Validation);
  EXPECT_FALSE(manager.get_db_path("a/b"));
  auto missing = manager.get_connection("nobody");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().user_message(), "Invalid parameter name: No database connection for user: nobody");
  // None of the rejected calls or failed lookups created the base folder.
  EXPECT_FALSE(std::filesystem::exists(base_));
  ASSERT_TRUE(manager.initialize("a"));
  manager.close("a");
  // After close the user has no connection, and get_connection does not open one again.
  EXPECT_FALSE(manager.get_connection("a"));
}

TEST_F(DatabaseManagerTest, NestedTransactionsRollBackAsAUnit) {
  DatabaseManager manager(base_);
  ASSERT_TRUE(manager.initialize("t"));
  db::Connection& conn = **manager.get_connection("t");
  ASSERT_TRUE(conn.execute_batch("CREATE TABLE x (v INTEGER)"));
  // Steps once without checking the result and reads the count from column 0.
  auto count = [&] {
    auto s = conn.prepare("SELECT count(*) FROM x");
    (void)s->step();
    return s->integer(0);
  };
  auto outer = db::in_transaction(conn, [&]() -> Result<void> {
    if (auto r = conn.execute_batch("INSERT INTO x VALUES (1)"); !r) return r;
    auto inner = db::in_transaction(conn, [&]() -> Result<void> {
      if (auto r = conn.execute_batch("INSERT INTO x VALUES (2)"); !r) return r;
      // The inner failure undoes only the insert of 2; the outer body goes on with row 1 still
      // present.
      return fail(error::AppError::internal("inner fails"));
    });
    EXPECT_FALSE(inner);
    EXPECT_EQ(count(), 1) << "the savepoint rolled back only its own write";
    return fail(error::AppError::internal("outer fails"));
  });
  EXPECT_FALSE(outer);
  // The outer failure then undoes row 1 as well, so nothing from either level remains.
  EXPECT_EQ(count(), 0);
  // A body that succeeds commits its write, so the count rises from 0 to 1.
  ASSERT_TRUE(db::in_transaction(conn, [&]() -> Result<void> { return conn.execute_batch("INSERT INTO x VALUES (3)"); }));
  EXPECT_EQ(count(), 1);
}

}  // namespace
