// The exchange form of one `book_chapter_content` row made from the stored
// row (see BookChapterContentTable in records.hpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "domains/chapter_content/records.hpp"
#include "domains/exchange/row_exchange.hpp"
#include "error/app_error.hpp"

namespace domains::chapter_content::exchange {

// The record of a stored row: the text decrypted with the user key and read
// as JSON. No stored text, or an empty one, travels as null; a text that is
// not an editor document as that text (a JSON string); the two figures are always present. Fails only when a
// non-empty stored text does not decrypt.
Result<BookChapterContentTable> from_stored_row(const BookChapterContentRow& row,
                                                const std::string& key_text);

// Every version of every chapter of the book; stored under a chapter of the
// book, the document written as its stored text, encrypted (null: NULL), an
// absent figure as 0.
Result<std::vector<BookChapterContentTable>> gather_contents(const domains::exchange::Context& context);
Result<bool> store_content(const domains::exchange::Context& context, BookChapterContentTable& row);

// The stored form of a received document: its text encrypted, NULL for none.
Result<std::optional<std::string>> sealed_document(const domains::exchange::Context& context,
                                                  const BookChapterContentTable& row);

inline constexpr domains::exchange::RowExchange<BookChapterContentTable> contents{gather_contents, store_content};

}  // namespace domains::chapter_content::exchange
