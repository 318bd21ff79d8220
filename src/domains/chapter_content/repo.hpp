// The content store: SQL on the user's connection for
// `book_chapter_content`, one row per saved (chapter, version). It never
// encrypts, parses or checks the document; callers hand it stored forms.
// It opens no transaction; the calling service or command does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/chapter_content/records.hpp"
#include "error/app_error.hpp"

namespace domains::chapter_content::repo {

// The user's chapter with the content of one version, if saved. NotFound
// when the user has no such chapter.
Result<WholeChapterQueryResult> fetch_whole_chapter(db::Connection& conn, const std::string& user_id,
                                                    const std::string& chapter_id, std::int64_t version,
                                                    bool is_english);

// The highest-ordered chapter of the book at its highest version (version
// 2, empty text and 0 when it has none); empty for a book without chapters.
Result<std::vector<ChapterContentQueryResult>> fetch_last_chapter_content(db::Connection& conn,
                                                                          const std::string& user_id,
                                                                          const std::string& book_id,
                                                                          bool is_english);

Result<std::vector<CompanionContentQueryResult>> fetch_companion_content(db::Connection& conn,
                                                                         const std::string& user_id,
                                                                         const std::string& chapter_id,
                                                                         std::int64_t version, bool is_english);

// The stored text of one version; NotFound when it was never saved.
Result<std::string> fetch_chapter_content_by_version(db::Connection& conn, const std::string& user_id,
                                                     const std::string& chapter_id, std::int64_t version,
                                                     bool is_english);

// Rewrites the (chapter, user, version) row, or inserts one under a fresh
// id when none changed.
Result<bool> update_chapter_content(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                                    std::int64_t version, const std::string& content, std::int64_t words_count,
                                    std::int64_t last_update, bool is_english);

// A server row stored as given.
Result<bool> insert_sync_chapter_content(db::Connection& conn, const std::string& content_id,
                                         const std::string& chapter_id, const std::string& author_id,
                                         std::int64_t version, const std::optional<std::string>& content,
                                         std::int64_t words_count, std::int64_t time_on_it, std::int64_t last_update,
                                         bool is_english);

Result<bool> is_chapter_content_exist(db::Connection& conn, const std::string& user_id,
                                      const std::string& content_id, bool is_english);

Result<std::vector<SyncedChapterContentResult>> fetch_synced_chapter_contents(db::Connection& conn,
                                                                              const std::string& user_id,
                                                                              bool is_english);

// Every version of every chapter of the user's book.
Result<std::vector<BookChapterContentRow>> fetch_all_chapter_contents_by_book(db::Connection& conn,
                                                                                const std::string& user_id,
                                                                                const std::string& book_id,
                                                                                bool is_english);

// No author filter: synchronisation gathers rows it has already chosen.
Result<std::vector<BookChapterContentRow>> fetch_complete_chapter_content_by_id(db::Connection& conn,
                                                                                  const std::string& content_id,
                                                                                  bool is_english);

}  // namespace domains::chapter_content::repo
