// Reads one result row into record fields, checking each value's storage
// class. A value of the wrong class marks the row as unreadable instead of
// being converted silently; the caller checks `failed()` once after reading
// all the columns it needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "db/sqlite.hpp"

namespace db {

// Whether declared rows check each result column's name against their
// declaration (see declared_table.hpp). Off in the program; the test build
// switches it on before any test runs.
bool checks_column_names();
void check_column_names(bool on);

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
  // An integer or a real; NULL or text fails the row.
  double real(int column);
  std::optional<double> optional_real(int column);

  // The same, chosen by the type of the member read into.
  void read(int column, std::string& out) { out = text(column); }
  void read(int column, std::optional<std::string>& out) { out = optional_text(column); }
  void read(int column, std::int64_t& out) { out = integer(column); }
  void read(int column, std::optional<std::int64_t>& out) { out = optional_integer(column); }
  void read(int column, double& out) { out = real(column); }
  void read(int column, std::optional<double>& out) { out = optional_real(column); }

  // When names are checked: fails the row (and says so on standard error)
  // unless result column `column` exists and is called `name`.
  void expect_column_name(int column, std::string_view name);

  bool failed() const { return failed_; }

 private:
  const Statement& statement_;
  bool failed_ = false;
};

}  // namespace db
