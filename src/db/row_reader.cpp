/*
 * Implements RowReader's typed reads: each asks the statement for the column's storage class,
 * returns the value when the class fits, and otherwise sets failed_ and returns an empty or zero
 * value instead of converting. The column-name check hangs on one process-wide flag.
 */
#include "db/row_reader.hpp"

#include <sqlite3.h>

#include <atomic>
#include <cstdio>

namespace db {
namespace {

// Relaxed ordering is enough: the flag is a lone switch read on its own, with no other data
// published through it.
std::atomic<bool> column_names_checked{false};

}  // namespace

bool checks_column_names() { return column_names_checked.load(std::memory_order_relaxed); }

void check_column_names(bool on) { column_names_checked.store(on, std::memory_order_relaxed); }

void RowReader::expect_column_name(int column, std::string_view name) {
  if (!checks_column_names()) return;
  if (column < statement_.column_count() && statement_.column_name(column) == name) return;
  failed_ = true;
  // An index past the last result column has no name to report, so "(none)" is printed.
  const std::string_view found = column < statement_.column_count() ? statement_.column_name(column) : "(none)";
  std::fprintf(stderr, "declared column %d is %.*s but the statement reads %.*s\n", column,
               static_cast<int>(name.size()), name.data(), static_cast<int>(found.size()), found.data());
}

std::string RowReader::text(int column) {
  const int type = statement_.column_type(column);
  if (type == SQLITE_NULL) return {};
  if (type != SQLITE_TEXT) {
    failed_ = true;
    return {};
  }
  return statement_.text(column);
}

std::optional<std::string> RowReader::optional_text(int column) {
  const int type = statement_.column_type(column);
  if (type == SQLITE_NULL) return std::nullopt;
  if (type != SQLITE_TEXT) {
    failed_ = true;
    return std::nullopt;
  }
  return statement_.text(column);
}

std::int64_t RowReader::integer(int column) {
  if (statement_.column_type(column) != SQLITE_INTEGER) {
    failed_ = true;
    return 0;
  }
  return statement_.integer(column);
}

std::optional<std::int64_t> RowReader::optional_integer(int column) {
  const int type = statement_.column_type(column);
  if (type == SQLITE_NULL) return std::nullopt;
  if (type != SQLITE_INTEGER) {
    failed_ = true;
    return std::nullopt;
  }
  return statement_.integer(column);
}

double RowReader::real(int column) {
  const int type = statement_.column_type(column);
  // An integer value is accepted as well as a float and read through the statement's real reader.
  if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
    failed_ = true;
    return 0;
  }
  return statement_.real(column);
}

std::optional<double> RowReader::optional_real(int column) {
  // Only NULL is handled here; every other class goes through real(), which fails text and blobs.
  if (statement_.column_type(column) == SQLITE_NULL) return std::nullopt;
  return real(column);
}

}  // namespace db
