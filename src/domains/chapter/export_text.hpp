// The plain text a chapter's stored editor document stands for in an
// export: one line per paragraph, heading or hard break, no blank lines.
#pragma once

#include <string>

namespace domains::chapter::service {

// The document's HTML form turned into text. Text that is not a document
// (the empty text included) gives the empty text. The HTML form's own tags
// for marks, lists, quotes and rules are removed rather than kept as text,
// and a heading ends its line like a paragraph does.
std::string export_text_of_document(const std::string& document_text);

// The HTML step alone, for the HTML form of a document.
std::string export_text_of_html(const std::string& html);

}  // namespace domains::chapter::service
