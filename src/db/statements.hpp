// One-call forms of the two statement shapes the repositories run: a query
// whose rows are mapped into records, and a write whose changed-row count
// is answered. Any failure (prepare, bind, step, an unreadable row) is the
// Internal failure of the repository's own message pair: SQLite's text is
// never passed on.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "db/row_reader.hpp"
#include "db/sqlite.hpp"
#include "error/message_pair.hpp"

namespace db {

// Prepares `sql`, lets `bind(Statement&)` fill its parameters and maps every
// row with `map(RowReader&)`.
template <typename Bind, typename Map>
auto query_rows(Connection& conn, std::string_view sql, Bind&& bind, Map&& map, const error::MessagePair& failure,
                bool is_english) -> Result<std::vector<decltype(map(std::declval<RowReader&>()))>> {
  auto statement = conn.prepare(sql);
  if (!statement) return error::internal_failure(failure, is_english);
  bind(*statement);
  auto rows = collect_rows(*statement, map);
  if (!rows) return error::internal_failure(failure, is_english);
  return std::move(*rows);
}

// The first row of `sql` mapped with `map(RowReader&)`, or none when the
// query yields no row.
template <typename Bind, typename Map>
auto query_first(Connection& conn, std::string_view sql, Bind&& bind, Map&& map, const error::MessagePair& failure,
                 bool is_english) -> Result<std::optional<decltype(map(std::declval<RowReader&>()))>> {
  using Row = decltype(map(std::declval<RowReader&>()));
  auto statement = conn.prepare(sql);
  if (!statement) return error::internal_failure(failure, is_english);
  bind(*statement);
  auto stepped = statement->step();
  if (!stepped) return error::internal_failure(failure, is_english);
  if (!*stepped) return std::optional<Row>();
  RowReader row(*statement);
  auto mapped = map(row);
  if (row.failed()) return error::internal_failure(failure, is_english);
  return std::optional<Row>(std::move(mapped));
}

// Prepares `sql`, binds it and runs it; answers the count of rows it changed.
template <typename Bind>
Result<std::int64_t> execute(Connection& conn, std::string_view sql, Bind&& bind, const error::MessagePair& failure,
                             bool is_english) {
  auto statement = conn.prepare(sql);
  if (!statement) return error::internal_failure(failure, is_english);
  bind(*statement);
  if (!statement->run()) return error::internal_failure(failure, is_english);
  return conn.changes();
}

}  // namespace db
