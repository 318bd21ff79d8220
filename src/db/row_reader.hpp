// Reads one result row by position into record fields, checking each
// value's storage class. A value of the wrong class marks the row as
// unreadable instead of being converted silently; the caller checks
// `failed()` once after reading all the columns it needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "db/sqlite.hpp"

namespace db {

class RowReader {
 public:
  explicit RowReader(const Statement& statement) : statement_(statement) {}

  // A text column a record needs as text: NULL reads as the empty text, so
  // one odd row does not fail a whole list.
  std::string text(int column);
  // NULL reads as absent.
  std::optional<std::string> optional_text(int column);
  // NULL or a non-integer value fails the row.
  std::int64_t integer(int column);
  // NULL reads as absent; a non-integer value fails the row.
  std::optional<std::int64_t> optional_integer(int column);

  bool failed() const { return failed_; }

 private:
  const Statement& statement_;
  bool failed_ = false;
};

// Steps through every row of `statement`, mapping each with
// `map(RowReader&)`. Answers none when a step fails or a row is unreadable:
// the callers answer their own message pair, not SQLite's text.
template <typename Map>
auto collect_rows(Statement& statement, Map&& map)
    -> std::optional<std::vector<decltype(map(std::declval<RowReader&>()))>> {
  std::vector<decltype(map(std::declval<RowReader&>()))> rows;
  while (true) {
    auto stepped = statement.step();
    if (!stepped) return std::nullopt;
    if (!*stepped) return rows;
    RowReader row(statement);
    auto mapped = map(row);
    if (row.failed()) return std::nullopt;
    rows.push_back(std::move(mapped));
  }
}

}  // namespace db
