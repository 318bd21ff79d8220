// Small read helpers for tests that inspect a database directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/sqlite.hpp"

namespace test_support {

// The first column of the first row as an integer, or -1 when the statement fails to prepare or
// gives no row; each failure is also recorded as a test failure, so a stored -1 can only be told
// apart by that record.
inline std::int64_t query_integer(db::Connection& connection, const std::string& sql) {
  auto statement = connection.prepare(sql);
  EXPECT_TRUE(statement.has_value()) << sql << ": " << (statement ? "" : statement.error().user_message());
  if (!statement) return -1;
  auto row = statement->step();
  EXPECT_TRUE(row.has_value() && *row) << sql;
  return row && *row ? statement->integer(0) : -1;
}

inline std::string query_text(db::Connection& connection, const std::string& sql) {
  auto statement = connection.prepare(sql);
  EXPECT_TRUE(statement.has_value()) << sql;
  if (!statement) return {};
  auto row = statement->step();
  EXPECT_TRUE(row.has_value() && *row) << sql;
  // Same pattern as query_integer: an empty string marks failure, so an empty stored text looks
  // alike.
  return row && *row ? statement->text(0) : std::string();
}

// The names of the table's columns in their order.
inline std::vector<std::string> column_names(db::Connection& connection, const std::string& table) {
  // Records no test failure: a table without columns or a failed step just ends the list early.
  std::vector<std::string> names;
  auto statement = connection.prepare("PRAGMA table_info(" + table + ")");
  if (!statement) return names;
  while (true) {
    auto row = statement->step();
    if (!row || !*row) break;
    // In table_info rows, column 0 is the position and column 1 the name.
    names.push_back(statement->text(1));
  }
  return names;
}

// ASSERT_TRUE returns only from this helper, so the calling test goes on after a failed batch.
inline void run_sql(db::Connection& connection, const std::string& sql) {
  auto done = connection.execute_batch(sql);
  ASSERT_TRUE(done.has_value()) << sql << ": " << done.error().user_message();
}

}  // namespace test_support
