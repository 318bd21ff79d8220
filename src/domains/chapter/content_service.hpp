// Reading and writing the versions of a chapter's text: encryption of the
// document text under the user key, the save time, the companion version.
#pragma once

#include <cstdint>
#include <string>

#include "db/sqlite.hpp"
#include "domains/chapter/records.hpp"
#include "domains/chapter_content/records.hpp"
#include "error/app_error.hpp"

namespace domains::chapter::service {

// Stores the document, in its canonical stored text, encrypted as the
// (chapter, version) text with its size figure; answers whether a row was
// written. A failure leaves the table as it was.
Result<bool> save_chapter_content(db::Connection& conn, const std::string& user_id,
                                  const chapter_content::SaveChapterContentData& data, bool is_english);

// The version just below `version`, or an empty answer carrying `version`
// itself when that one was never saved. Older versions are not consulted.
Result<ChapterContent> get_companion_content(db::Connection& conn, const std::string& user_id,
                                             const chapter_content::GetCompanionData& data, bool is_english);

// The decrypted document text of one saved version.
Result<std::string> get_chapter_content_by_version(db::Connection& conn, const std::string& user_id,
                                                   const chapter_content::GetChapterContentData& data,
                                                   bool is_english);

}  // namespace domains::chapter::service
