// The exchange record of one `book_chapter_content` row, as upload, download
// and synchronisation send and receive it: the document travels as a JSON
// value, decrypted, instead of the stored encrypted text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "domains/chapter_content/repo.hpp"
#include "error/app_error.hpp"
#include "helpers/json_record.hpp"

namespace domains::chapter_content::exchange {

struct BookChapterContentTable {
  std::string content_id;
  std::string chapter_id;
  std::string author_id;
  std::int64_t version = 0;
  // Any JSON value; null (or an absent key) means no document.
  nlohmann::json content;
  std::optional<std::int64_t> words_count;
  std::optional<std::int64_t> time_on_it;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookChapterContentTable";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("content_id", &BookChapterContentTable::content_id),
                      field("chapter_id", &BookChapterContentTable::chapter_id),
                      field("author_id", &BookChapterContentTable::author_id),
                      field("version", &BookChapterContentTable::version),
                      field("content", &BookChapterContentTable::content),
                      field("words_count", &BookChapterContentTable::words_count),
                      field("time_on_it", &BookChapterContentTable::time_on_it),
                      field("last_update", &BookChapterContentTable::last_update)};
  }
};

// The record of a stored row: the text decrypted with the user key and read
// as JSON. No stored text, an empty one, or one that is not a JSON value
// travels as null; the two figures are always present. Fails only when a
// non-empty stored text does not decrypt.
Result<BookChapterContentTable> from_stored_row(const repo::BookChapterContentTable& row,
                                                const std::string& key_text);

}  // namespace domains::chapter_content::exchange
