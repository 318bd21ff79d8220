// The book as an EPUB 3 publication: a title page and one content document
// per chapter, with a table of contents.
#pragma once

#include "domains/export/exported_book.hpp"
#include "error/app_error.hpp"

namespace domains::book_export {

// The language of the publication follows the session's ("en" or "fr").
// Internal "EPUB zip error: {}" when the container cannot be made, "EPUB
// builder error: {}" when a file cannot be added or the container closed.
Result<Bytes> write_epub(const ExportedBook& book, bool is_english);

Result<Bytes> transform_to_epub(const book::service::CompleteBookData& book, bool is_english);

}  // namespace domains::book_export
