// The book as every document writer sees it, gathered once: the title part
// and the chapters that have text, each as its lines.
//
// The export domain's namespace is `book_export`: `export` is a C++ keyword.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "domains/book/complete_book.hpp"

namespace domains::book_export {

using Bytes = std::vector<std::uint8_t>;

struct ExportedChapter {
  std::string title;
  // The text split at every line feed, empty pieces kept.
  std::vector<std::string> lines;
};

struct ExportedBook {
  std::string book_id;
  std::string title;
  std::string subtitle;
  std::string summary;
  // The chapters of get_chapters_or_sheet, those with empty text left out.
  std::vector<ExportedChapter> chapters;
};

ExportedBook gather_book(const book::service::CompleteBookData& book);

// `text` split at every line feed, empty pieces kept ("" gives one line).
std::vector<std::string> split_lines(const std::string& text);

// Whether `text` is empty or only white space.
bool is_blank(const std::string& text);

}  // namespace domains::book_export
