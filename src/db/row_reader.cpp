#include "db/row_reader.hpp"

#include <sqlite3.h>

namespace db {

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

}  // namespace db
