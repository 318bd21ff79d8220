#include "domains/chapter_content/exchange.hpp"

#include "crypto/stored_text.hpp"
#include "domains/chapter_content/document_text.hpp"

namespace domains::chapter_content::exchange {

Result<BookChapterContentTable> from_stored_row(const BookChapterContentRow& row,
                                                const std::string& key_text) {
  auto text = crypto::stored_text::decrypt_unless_empty(row.content, key_text);
  if (!text) return fail(text.error());
  nlohmann::json document = document_text::from_stored_text(*text);
  return BookChapterContentTable{row.content_id, row.chapter_id, row.author_id,   row.version,
                                 std::move(document), row.words_count, row.time_on_it, row.last_update};
}

}  // namespace domains::chapter_content::exchange
