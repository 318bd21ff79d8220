// One-call forms of the statements the repositories run. Parameters are the
// trailing arguments, bound to ?1, ?2, ... in order by their own types;
// rows are read into declared records (declared_table.hpp) or single values.
//
// Any failure (prepare, bind, step, an unreadable row) is the Internal
// failure of the repository's own message pair: SQLite's text is never
// passed on to the caller. It is printed instead, as "DB Error: <text>" on
// standard error, by print_db_error, the one place that prints it. Bound
// values are never printed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "db/declared_table.hpp"
#include "db/row_reader.hpp"
#include "db/sqlite.hpp"
#include "error/message_pair.hpp"

namespace db {

// Prints "<origin>DB Error: <text>" and a line feed on standard error;
// `failure` is a storage failure carrying SQLite's own text.
void print_db_error(const error::AppError& failure, std::string_view origin = {});

namespace detail {

// The statement prepared and bound, or none (the failure printed).
template <typename... Args>
std::optional<Statement> prepared(Connection& conn, std::string_view sql, const Args&... args) {
  auto statement = conn.prepare(sql);
  if (!statement) {
    print_db_error(statement.error());
    return std::nullopt;
  }
  bind_values(*statement, args...);
  return std::move(*statement);
}

// Steps once; none when the step fails (the failure printed).
inline std::optional<bool> stepped(Statement& statement) {
  auto row = statement.step();
  if (!row) {
    print_db_error(row.error());
    return std::nullopt;
  }
  return *row;
}

template <typename T>
T read_first_column(RowReader& reader) {
  T value{};
  reader.read(0, value);
  return value;
}

}  // namespace detail

// Every row of `sql` read as a declared Row, in the statement's order.
template <DeclaredRow Row, typename... Args>
Result<std::vector<Row>> select_rows(Connection& conn, std::string_view sql, const error::MessagePair& failure,
                                     bool is_english, const Args&... args) {
  auto statement = detail::prepared(conn, sql, args...);
  if (!statement) return error::internal_failure(failure, is_english);
  std::vector<Row> rows;
  while (true) {
    auto more = detail::stepped(*statement);
    if (!more) return error::internal_failure(failure, is_english);
    if (!*more) return rows;
    RowReader reader(*statement);
    auto row = read_row<Row>(reader);
    if (reader.failed()) return error::internal_failure(failure, is_english);
    rows.push_back(std::move(row));
  }
}

// The first row of `sql` as a declared Row, or none when it yields no row.
template <DeclaredRow Row, typename... Args>
Result<std::optional<Row>> select_first(Connection& conn, std::string_view sql, const error::MessagePair& failure,
                                        bool is_english, const Args&... args) {
  auto statement = detail::prepared(conn, sql, args...);
  if (!statement) return error::internal_failure(failure, is_english);
  auto found = detail::stepped(*statement);
  if (!found) return error::internal_failure(failure, is_english);
  if (!*found) return std::optional<Row>();
  RowReader reader(*statement);
  auto row = read_row<Row>(reader);
  if (reader.failed()) return error::internal_failure(failure, is_english);
  return std::optional<Row>(std::move(row));
}

// The first column of the first row, read as a T, or none when there is no row.
template <typename T, typename... Args>
Result<std::optional<T>> select_value(Connection& conn, std::string_view sql, const error::MessagePair& failure,
                                      bool is_english, const Args&... args) {
  auto statement = detail::prepared(conn, sql, args...);
  if (!statement) return error::internal_failure(failure, is_english);
  auto found = detail::stepped(*statement);
  if (!found) return error::internal_failure(failure, is_english);
  if (!*found) return std::optional<T>();
  RowReader reader(*statement);
  auto value = detail::read_first_column<T>(reader);
  if (reader.failed()) return error::internal_failure(failure, is_english);
  return std::optional<T>(std::move(value));
}

// The first column of every row, each read as a T.
template <typename T, typename... Args>
Result<std::vector<T>> select_values(Connection& conn, std::string_view sql, const error::MessagePair& failure,
                                     bool is_english, const Args&... args) {
  auto statement = detail::prepared(conn, sql, args...);
  if (!statement) return error::internal_failure(failure, is_english);
  std::vector<T> values;
  while (true) {
    auto more = detail::stepped(*statement);
    if (!more) return error::internal_failure(failure, is_english);
    if (!*more) return values;
    RowReader reader(*statement);
    auto value = detail::read_first_column<T>(reader);
    if (reader.failed()) return error::internal_failure(failure, is_english);
    values.push_back(std::move(value));
  }
}

// Whether `sql` yields at least one row.
template <typename... Args>
Result<bool> select_any(Connection& conn, std::string_view sql, const error::MessagePair& failure, bool is_english,
                        const Args&... args) {
  auto statement = detail::prepared(conn, sql, args...);
  if (!statement) return error::internal_failure(failure, is_english);
  auto found = detail::stepped(*statement);
  if (!found) return error::internal_failure(failure, is_english);
  return *found;
}

// Runs a statement that answers no rows; answers the count of rows it changed.
template <typename... Args>
Result<std::int64_t> run(Connection& conn, std::string_view sql, const error::MessagePair& failure, bool is_english,
                         const Args&... args) {
  auto statement = detail::prepared(conn, sql, args...);
  if (!statement) return error::internal_failure(failure, is_english);
  while (true) {
    auto more = detail::stepped(*statement);
    if (!more) return error::internal_failure(failure, is_english);
    if (!*more) return conn.changes();
  }
}

// Whether a statement run by run(), insert_row() or update_row() changed a
// row; its failure passes through.
inline Result<bool> changed_rows(Result<std::int64_t> changed) {
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

// Inserts every declared column of `row` (insert_into<Row>() followed by
// `rest`, e.g. an ON CONFLICT clause); answers the count of rows changed.
template <StoredRow Row>
Result<std::int64_t> insert_row(Connection& conn, const Row& row, const error::MessagePair& failure, bool is_english,
                                std::string_view rest = {}) {
  auto statement = conn.prepare(insert_into<Row>(rest));
  if (!statement) {
    print_db_error(statement.error());
    return error::internal_failure(failure, is_english);
  }
  bind_row(*statement, row);
  if (auto ran = statement->run(); !ran) {
    print_db_error(ran.error());
    return error::internal_failure(failure, is_english);
  }
  return conn.changes();
}

// Sets every declared column of `row` (update_set<Row>(rest)); `where_values`
// are bound to the bare `?` of `rest` in order. Answers the count of rows
// changed.
template <StoredRow Row, typename... Args>
Result<std::int64_t> update_row(Connection& conn, const Row& row, std::string_view rest,
                                const error::MessagePair& failure, bool is_english, const Args&... where_values) {
  auto statement = conn.prepare(update_set<Row>(rest));
  if (!statement) {
    print_db_error(statement.error());
    return error::internal_failure(failure, is_english);
  }
  bind_row(*statement, row);
  bind_values_from(*statement, static_cast<int>(column_count<Row>()) + 1, where_values...);
  if (auto ran = statement->run(); !ran) {
    print_db_error(ran.error());
    return error::internal_failure(failure, is_english);
  }
  return conn.changes();
}

// The id of a row an insert wrote; `not_added` when it wrote none.
inline Result<std::string> inserted_id(Result<std::int64_t> inserted, const std::string& id,
                                       const error::MessagePair& not_added, bool is_english) {
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return error::internal_failure(not_added, is_english);
  return id;
}

}  // namespace db
