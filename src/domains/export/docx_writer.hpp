// The book as a DOCX package: the title part, then each chapter from a new
// page, one paragraph per line that holds more than white space.
#pragma once

#include "domains/export/exported_book.hpp"
#include "error/app_error.hpp"

namespace domains::book_export {

// Internal "DOCX generation failed: {}" with the ZIP library's text.
Result<Bytes> write_docx(const ExportedBook& book);

Result<Bytes> transform_to_docx(const book::service::CompleteBookData& book);

}  // namespace domains::book_export
