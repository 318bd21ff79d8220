// A stored row declared once: the table it lives in and its columns, each
// bound to a record member. The column list, the row reader (by member type),
// the binds and the insert all come from that one declaration. Where each
// column is named as its member (the common case) one line lists them:
//
//   struct BookToolsTable {
//     std::string book_id;
//     std::int64_t last_update = 0;
//     static constexpr std::string_view stored_in = "book_tools";
//     VELKORA_COLUMNS(BookToolsTable, book_id, last_update);
//   };
//
// A column named otherwise is declared explicitly, `columns()` answering
// `std::tuple{db::column("act_summary", &Row::summary), ...}`;
// VELKORA_COLUMN_TUPLE(Row, ...) is the tuple of plain columns, to join
// others (a shared group of columns) with std::tuple_cat in declaration
// order.
//
// A record that reads only some columns of a table (a list view, a look-up)
// is declared the same way with `static constexpr bool partial = true`: the
// schema test then checks only that its columns exist, not that it covers
// the table. A row that travels as JSON under its column names answers
// `static constexpr auto fields() { return columns(); }`. The row of a join
// or of computed columns declares `columns()` alone (no table): its
// hand-written SELECT names or aliases each column as declared.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "db/row_reader.hpp"
#include "db/sqlite.hpp"
#include "helpers/json_record.hpp"
#include "helpers/member_list.hpp"

#define VELKORA_DETAIL_COLUMN(Row, member) ::db::column(#member, &Row::member)
#define VELKORA_COLUMN_TUPLE(Row, ...) std::tuple{VELKORA_FOR_EACH_MEMBER(VELKORA_DETAIL_COLUMN, Row, __VA_ARGS__)}
#define VELKORA_COLUMNS(Row, ...) \
  static constexpr auto columns() { return VELKORA_COLUMN_TUPLE(Row, __VA_ARGS__); }

namespace db {

// A column is a record field whose key is the column's name, so a row that
// travels as JSON under its column names (exchange, synchronisation) can
// answer `fields()` with its `columns()`.
template <typename C, typename M>
using Column = helpers::json_record::Field<C, M>;

template <typename C, typename M>
constexpr Column<C, M> column(std::string_view name, M C::*member) {
  return {name, member};
}

// A record read from result columns by name: the rows of a join or of a
// computed column declare only their columns.
template <typename T>
concept DeclaredRow = requires { T::columns(); };

// A row of one stored table.
template <typename T>
concept StoredRow = DeclaredRow<T> && requires {
  { T::stored_in } -> std::convertible_to<std::string_view>;
};

template <DeclaredRow Row>
constexpr std::size_t column_count() {
  return std::tuple_size_v<decltype(Row::columns())>;
}

template <StoredRow Row>
constexpr bool is_partial_row() {
  if constexpr (requires { Row::partial; }) {
    return Row::partial;
  } else {
    return false;
  }
}

// Calls `f(column)` for each declared column in declaration order.
template <DeclaredRow Row, typename F>
constexpr void for_each_column(F&& f) {
  std::apply([&](const auto&... each) { (f(each), ...); }, Row::columns());
}

// "a, b, c": the declared columns in declaration order.
template <DeclaredRow Row>
const std::string& column_list() {
  static const std::string list = [] {
    std::string text;
    for_each_column<Row>([&](const auto& each) {
      if (!text.empty()) text += ", ";
      text += each.key;
    });
    return text;
  }();
  return list;
}

// "SELECT <columns> FROM <table>" followed by `rest` (" WHERE ...").
template <StoredRow Row>
std::string select_from(std::string_view rest = {}) {
  std::string sql = "SELECT " + column_list<Row>() + " FROM " + std::string(Row::stored_in);
  sql += rest;
  return sql;
}

// "INSERT INTO <table> (<columns>) VALUES (?1, ..., ?N)" followed by `rest`
// (an ON CONFLICT clause).
template <StoredRow Row>
std::string insert_into(std::string_view rest = {}) {
  std::string sql = "INSERT INTO " + std::string(Row::stored_in) + " (" + column_list<Row>() + ") VALUES (";
  for (std::size_t i = 1; i <= column_count<Row>(); ++i) {
    if (i > 1) sql += ", ";
    sql += "?" + std::to_string(i);
  }
  sql += ")";
  sql += rest;
  return sql;
}

// "UPDATE <table> SET a=?1, ..., z=?N" followed by `rest` (" WHERE id=? AND
// user_id=?"): SQLite numbers each bare `?` one above the largest number
// already used, so those of `rest` are ?N+1, ?N+2, ... in order.
template <StoredRow Row>
std::string update_set(std::string_view rest) {
  std::string sql = "UPDATE " + std::string(Row::stored_in) + " SET ";
  int index = 0;
  for_each_column<Row>([&](const auto& each) {
    if (index > 0) sql += ", ";
    sql += std::string(each.key) + "=?" + std::to_string(++index);
  });
  sql += rest;
  return sql;
}

// Reads the current row's first column_count<Row>() columns into a Row, in
// declaration order, each by its member's type. In the test build (see
// checks_column_names) each result column's name must be the declared one,
// so a hand-written SELECT whose order differs fails the row.
template <DeclaredRow Row>
Row read_row(RowReader& reader) {
  Row row{};
  int index = 0;
  for_each_column<Row>([&](const auto& each) {
    reader.expect_column_name(index, each.key);
    reader.read(index, row.*(each.member));
    ++index;
  });
  return row;
}

namespace detail {

template <typename T>
struct is_vector : std::false_type {};
template <typename T, typename A>
struct is_vector<std::vector<T, A>> : std::true_type {};

template <typename Value>
void bind_next(Statement& statement, int& index, const Value& value) {
  if constexpr (is_vector<Value>::value) {
    for (const auto& each : value) statement.bind(++index, each);
  } else {
    statement.bind(++index, value);
  }
}

}  // namespace detail

// Binds `values` to ?1, ?2, ... in order, each by its own type; a vector
// binds its elements to as many consecutive parameters (a statement whose
// count of parameters depends on its input).
template <typename... Values>
void bind_values(Statement& statement, const Values&... values) {
  [[maybe_unused]] int index = 0;
  (detail::bind_next(statement, index, values), ...);
}

// The same from ?first on.
template <typename... Values>
void bind_values_from(Statement& statement, int first, const Values&... values) {
  [[maybe_unused]] int index = first - 1;
  (detail::bind_next(statement, index, values), ...);
}

// Binds every declared column of `row` to ?1..?N in declaration order.
template <DeclaredRow Row>
void bind_row(Statement& statement, const Row& row) {
  int index = 0;
  for_each_column<Row>([&](const auto& each) { statement.bind(++index, row.*(each.member)); });
}

}  // namespace db
