#include "db/statements.hpp"

#include <cstdio>

namespace db {

void print_db_error(const error::AppError& failure, std::string_view origin) {
  // One write, so that lines of two threads never interleave.
  const std::string line = std::string(origin) + "DB Error: " + failure.user_message() + "\n";
  std::fputs(line.c_str(), stderr);
}

}  // namespace db
