// What a repository makes of a statement's outcome, in one call: the row a
// look-up found or its NotFound message, and a save that updates the row it
// finds and inserts it otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "db/statements.hpp"
#include "error/message_pair.hpp"

namespace db {

// The pair of a statement whose failure the caller reads as "no" or
// "none": SQLite's text is still printed, the pair is never shown.
inline constexpr error::MessagePair unreported{"", ""};

// The NotFound failure carrying `missing`'s text in the session's language.
inline std::unexpected<error::AppError> not_found(const error::MessagePair& missing, bool is_english) {
  return fail(error::AppError::not_found(error::pick(is_english, missing.english, missing.french)));
}

// The row or value select_first() or select_value() found; none is the
// NotFound failure of `missing`. A failed select passes through.
template <typename T>
Result<T> found(Result<std::optional<T>> selected, const error::MessagePair& missing, bool is_english) {
  if (!selected) return fail(selected.error());
  if (!*selected) return not_found(missing, is_english);
  return std::move(**selected);
}

// A save that updates the row it finds and writes it otherwise: `insert`
// (answering the count of rows it changed) runs only when `updated` changed
// none. Answers whether a row changed; the first failure passes through.
template <typename Insert>
Result<bool> updated_or_inserted(Result<std::int64_t> updated, Insert&& insert) {
  if (!updated) return fail(updated.error());
  if (*updated > 0) return true;
  return changed_rows(std::forward<Insert>(insert)());
}

}  // namespace db
