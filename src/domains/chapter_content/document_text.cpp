#include "domains/chapter_content/document_text.hpp"

#include "helpers/json_depth.hpp"

namespace domains::chapter_content::document_text {

Result<std::string> to_stored_text(const nlohmann::json& document) {
  // nlohmann::json keeps object members in a std::map ordered by bytes, so
  // its compact dump is the canonical form.
  try {
    return document.dump();
  } catch (const nlohmann::json::exception& e) {
    return fail(error::AppError::internal(std::string("JSON serialize failed: ") + e.what()));
  }
}

nlohmann::json from_stored_text(const std::string& text) {
  auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Nesting beyond any editor's is not a document either: rendering it
  // would recurse without bound.
  if (parsed.is_discarded() || helpers::nested_deeper_than(parsed)) return nullptr;
  return parsed;
}

}  // namespace domains::chapter_content::document_text
