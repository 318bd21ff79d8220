// The stored text form of an editor document: compact JSON with the members
// of every object in ascending byte order of their names, whatever order the
// page or the server sent them in.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "error/app_error.hpp"

namespace domains::chapter_content::document_text {

// The canonical text of any JSON value (null gives "null"). Fails with
// Internal "JSON serialize failed: {}" when the value cannot be written
// (text that is not UTF-8).
Result<std::string> to_stored_text(const nlohmann::json& document);

// The document a decrypted stored text holds; null when the text is not one
// JSON value (written by an older version, or damaged) or nests deeper than
// any document.
nlohmann::json from_stored_text(const std::string& text);

}  // namespace domains::chapter_content::document_text
