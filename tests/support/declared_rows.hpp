// Compares a declared row (db/declared_table.hpp) with the table the schema
// really creates: every declared column exists with the SQL type of its
// member, and a whole-row declaration covers every column of its table.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "db/declared_table.hpp"
#include "db/sqlite.hpp"

namespace test_support {

template <typename M>
std::string sql_type_of_member() {
  using Plain = std::remove_cvref_t<M>;
  if constexpr (std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::optional<std::string>>) {
    return "TEXT";
  } else if constexpr (std::is_same_v<Plain, std::int64_t> || std::is_same_v<Plain, std::optional<std::int64_t>>) {
    return "INTEGER";
  } else if constexpr (std::is_same_v<Plain, double> || std::is_same_v<Plain, std::optional<double>>) {
    return "REAL";
  } else {
    static_assert(sizeof(Plain) == 0, "no SQL type for this member type");
  }
}

// Every way `Row` differs from its table in `conn`, one text each; empty
// when they agree.
template <db::StoredRow Row>
std::vector<std::string> declaration_mismatches(db::Connection& conn) {
  const std::string table(Row::stored_in);
  std::map<std::string, std::string> stored;  // column name -> declared SQL type
  if (auto info = conn.prepare("PRAGMA table_info(" + table + ")")) {
    while (true) {
      auto row = info->step();
      if (!row || !*row) break;
      stored[info->text(1)] = info->text(2);
    }
  }
  std::vector<std::string> mismatches;
  if (stored.empty()) return {"no table " + table};
  std::map<std::string, bool> declared;
  db::for_each_column<Row>([&](const auto& column) {
    const std::string name(column.key);
    using Member = decltype(std::declval<Row&>().*(column.member));
    declared[name] = true;
    auto found = stored.find(name);
    if (found == stored.end()) {
      mismatches.push_back(table + "." + name + " is not a column");
    } else if (found->second != sql_type_of_member<Member>()) {
      mismatches.push_back(table + "." + name + " is " + found->second + ", declared " + sql_type_of_member<Member>());
    }
  });
  if (!db::is_partial_row<Row>()) {
    for (const auto& [name, type] : stored) {
      if (!declared.contains(name)) mismatches.push_back(table + "." + name + " is not declared");
    }
  }
  return mismatches;
}

}  // namespace test_support
