// The exchange form of one `book_chapter_content` row made from the stored
// row (see BookChapterContentTable in records.hpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "domains/chapter_content/records.hpp"
#include "error/app_error.hpp"

namespace domains::chapter_content::exchange {

// The record of a stored row: the text decrypted with the user key and read
// as JSON. No stored text, an empty one, or one that is not a JSON value
// travels as null; the two figures are always present. Fails only when a
// non-empty stored text does not decrypt.
Result<BookChapterContentTable> from_stored_row(const BookChapterContentRow& row,
                                                const std::string& key_text);

}  // namespace domains::chapter_content::exchange
