// The book as a PDF document (version 1.3): A4 pages, the standard
// Helvetica font in WinAnsi encoding, a title page and each chapter from a
// new page, every line wrapped at the text width.
//
// The library draws no optional-content layers, so the pages carry none.
#pragma once

#include "domains/export/exported_book.hpp"
#include "error/app_error.hpp"

namespace domains::book_export {

// Internal "PDF font error: {}" or "PDF generation failed: {}" with the
// library's error in the hole.
Result<Bytes> write_pdf(const ExportedBook& book);

Result<Bytes> transform_to_pdf(const book::service::CompleteBookData& book);

}  // namespace domains::book_export
