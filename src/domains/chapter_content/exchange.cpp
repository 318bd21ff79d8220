/*
 * Converts book_chapter_content rows between their stored form and the exchange form. When
 * reading, gather_contents fetches every row of the book and passes each through from_stored_row,
 * which decrypts the text and parses it as a document. When writing, store_content first refuses a
 * row whose chapter lies outside the book, then seals the document with sealed_document (canonical
 * text, then the context's cipher) and inserts the row.
 */
#include "domains/chapter_content/exchange.hpp"

#include "crypto/stored_text.hpp"
#include "domains/chapter_content/document_text.hpp"
#include "domains/chapter_content/repo.hpp"

namespace domains::chapter_content::exchange {

Result<BookChapterContentTable> from_stored_row(const BookChapterContentRow& row,
                                                const std::string& key_text) {
  auto text = crypto::stored_text::decrypt_unless_empty(row.content, key_text);
  if (!text) return fail(text.error());
  // Example: a stored "<p>Hi</p>" does not parse, so the record carries the JSON string
  // "<p>Hi</p>"; a stored "null" parses to null and stays null, which the third test below
  // ensures.
  nlohmann::json document = document_text::from_stored_text(*text);
  // A text that is not an editor document (an older version's HTML, a
  // damaged row) travels as the text itself, so the server keeps it.
  if (document.is_null() && !text->empty() && *text != "null") document = *text;
  return BookChapterContentTable{row.content_id, row.chapter_id, row.author_id,   row.version,
                                 std::move(document), row.words_count, row.time_on_it, row.last_update};
}

using domains::exchange::Context;

Result<std::vector<BookChapterContentTable>> gather_contents(const Context& context) {
  auto rows = repo::fetch_all_chapter_contents_by_book(context.conn, context.user_id, context.book_id,
                                                       context.is_english);
  if (!rows) return fail(rows.error());
  std::vector<BookChapterContentTable> records;
  records.reserve(rows->size());
  for (auto& row : *rows) {
    auto record = from_stored_row(row, context.key_text);
    if (!record) return fail(record.error());
    records.push_back(std::move(*record));
    row.content.reset();  // a large book keeps one copy of its text, not two
  }
  return records;
}

Result<std::optional<std::string>> sealed_document(const Context& context, const BookChapterContentTable& row) {
  if (row.content.is_null()) return std::optional<std::string>();
  auto text = document_text::to_stored_text(row.content);
  if (!text) return fail(text.error());
  // encrypt answers the text directly and its failure is read from the cipher afterwards, so this
  // check must run before the sealed text is used.
  auto sealed = context.cipher.encrypt(*text);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return std::optional<std::string>(std::move(sealed));
}

Result<bool> store_content(const Context& context, BookChapterContentTable& row) {
  if (auto refused = domains::exchange::refuse_parent_outside_book(context, "book_chapters", "chapter_id",
                                                                   "author_id", row.chapter_id);
      !refused) {
    return fail(refused.error());
  }
  auto stored = sealed_document(context, row);
  if (!stored) return fail(stored.error());
  // The row is stored under the context's user, not the received author_id, and absent figures
  // become 0.
  return repo::insert_sync_chapter_content(context.conn, row.content_id, row.chapter_id, context.user_id,
                                           row.version, *stored, row.words_count.value_or(0),
                                           row.time_on_it.value_or(0), row.last_update, context.is_english);
}

}  // namespace domains::chapter_content::exchange
