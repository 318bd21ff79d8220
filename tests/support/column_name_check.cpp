// The test build checks every declared row's column names as it reads them,
// so a hand-written SELECT whose columns are out of the declared order fails
// its test instead of swapping two values silently.
#include "db/row_reader.hpp"

namespace {

const bool column_names_checked = [] {
  db::check_column_names(true);
  return true;
}();

}  // namespace
