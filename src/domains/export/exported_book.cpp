/*
 * Builds the form of the book that every writer reads. gather_book keeps the title part and each
 * chapter that has text, with that text split into lines by split_lines, and is_blank serves the
 * writers' tests for empty parts.
 */
#include "domains/export/exported_book.hpp"

#include <algorithm>

#include "domains/chapter/export_service.hpp"

namespace domains::book_export {

// A trailing feed yields a final empty piece, and "a\n\nb" gives "a", "", "b".
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const auto end = text.find('\n', start);
    lines.emplace_back(text, start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

bool is_blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

ExportedBook gather_book(const book::service::CompleteBookData& book) {
  ExportedBook exported{book.book_id, book.title, book.subtitle, book.summary, {}};
  for (auto& chapter : chapter::service::get_chapters_or_sheet(book.chapters)) {
    // Only a chapter whose text is exactly empty is dropped; one holding only spaces is kept.
    if (chapter.content.empty()) continue;
    exported.chapters.push_back({std::move(chapter.title), split_lines(chapter.content)});
  }
  return exported;
}

}  // namespace domains::book_export
