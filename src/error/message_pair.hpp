// A message in its two languages, and the Internal failure carrying the
// one the session's language flag selects.
#pragma once

#include <expected>

#include "error/app_error.hpp"

namespace error {

struct MessagePair {
  const char* english;
  const char* french;
};

inline std::unexpected<AppError> internal_failure(const MessagePair& pair, bool is_english) {
  return fail(AppError::internal(pick(is_english, pair.english, pair.french)));
}

}  // namespace error
