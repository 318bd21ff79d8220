#include "db/statements.hpp"

#include <cstdio>

namespace db {

void print_db_error(const error::AppError& failure, std::string_view origin) {
  const std::string& text = failure.user_message();
  std::fprintf(stderr, "%.*sDB Error: %.*s\n", static_cast<int>(origin.size()), origin.data(),
               static_cast<int>(text.size()), text.data());
}

}  // namespace db
