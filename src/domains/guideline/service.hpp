// The rules of the guideline commands: which texts are encrypted, the key
// read only when needed, and the default AI guideline of a book without one.
#pragma once

#include <optional>
#include <string>

#include "db/sqlite.hpp"
#include "domains/guideline/records.hpp"
#include "error/app_error.hpp"

namespace domains::guideline::service {

// The writing guideline decrypted, or none when the book has none (the key
// is then not read).
Result<std::optional<GuideLineProps>> get_guide_line(db::Connection& conn, const std::string& user_id,
                                                     const GetGuidelineData& data, bool is_english);

// Writes the writing guideline (update, else insert, as one unit): every
// given text is encrypted, the empty text included; a text not given is
// stored as the empty text.
Result<bool> update_guide_line(db::Connection& conn, const std::string& user_id, const UpdateGuidelineData& data,
                               bool is_english);

// The AI guideline decrypted; a book without one answers four zeros and
// four empty texts. Reads the key first.
Result<GuideLineAI> get_guide_line_ai(db::Connection& conn, const std::string& user_id, const GetGuidelineData& data,
                                      bool is_english);

// Writes the AI guideline (update, else insert, as one unit); empty texts
// are stored as the empty text, others encrypted.
Result<bool> set_ai_guide_line(db::Connection& conn, const std::string& user_id, const UpdateAIGuidelineData& data,
                               bool is_english);

}  // namespace domains::guideline::service
