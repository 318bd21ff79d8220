// Reading and writing the versions of a chapter's text: encryption of the
// document text under the user key, the save time, the companion version.
#pragma once

#include <cstdint>
#include <string>

#include "db/sqlite.hpp"
#include "domains/chapter/records.hpp"
#include "error/app_error.hpp"

namespace domains::chapter::service {

// Stores `document_text` (already in its stored JSON form) encrypted as the
// (chapter, version) text with its size figure; answers whether a row was
// written. A failure leaves the table as it was.
Result<bool> save_chapter_content(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                                  std::int64_t version, const std::string& document_text, std::int64_t words_count,
                                  bool is_english);

// The version just below `version`, or an empty answer carrying `version`
// itself when that one was never saved. Older versions are not consulted.
Result<ChapterContent> get_companion_content(db::Connection& conn, const std::string& user_id,
                                             const std::string& chapter_id, std::int64_t version, bool is_english);

// The decrypted document text of one saved version.
Result<std::string> get_chapter_content_by_version(db::Connection& conn, const std::string& user_id,
                                                   const std::string& chapter_id, std::int64_t version,
                                                   bool is_english);

}  // namespace domains::chapter::service
