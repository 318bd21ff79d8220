// The chapter link store: every statement on `book_chapter_infos`. Texts
// arrive and leave in stored form. A link's natural key is (chapter, act,
// book, incident or none, plot point or none, author): the duplicate test
// and the summary update both work on it, never on the link id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/chapter/link_records.hpp"
#include "error/app_error.hpp"

namespace domains::chapter::repo {

// Refuses a link whose natural key is taken ("Chapter is already linked."),
// then inserts it with an empty summary and goal. Answers the link id.
Result<std::string> insert_chapter_information(db::Connection& conn, const std::string& chapter_info_id,
                                               const std::string& author_id, const std::string& chapter_id,
                                               std::int64_t act_id, const std::string& book_id,
                                               const std::optional<std::string>& plot_point_id,
                                               const std::optional<std::string>& incident_id, bool is_english);

// The book of the author's link: none when the author has no such link, an
// absent book id inside when the row has none.
Result<std::optional<std::optional<std::string>>> fetch_chapter_info_book_id(db::Connection& conn,
                                                                             const std::string& author_id,
                                                                             const std::string& chapter_info_id,
                                                                             bool is_english);

// Records no tombstone.
Result<bool> delete_chapter_information(db::Connection& conn, const std::string& author_id,
                                        const std::string& chapter_info_id, bool is_english);

// Rewrites summary, goal and last_update of the link at that place (an
// absent incident or plot point matches only NULL). A NULL goal is written
// when none is given.
Result<bool> update_chapter_infos(db::Connection& conn, const std::string& author_id, const std::string& chapter_id,
                                  std::int64_t act_id, const std::string& book_id,
                                  const std::optional<std::string>& incident_id,
                                  const std::optional<std::string>& plot_point_id, const std::string& summary,
                                  const std::optional<std::string>& goal, std::int64_t last_update, bool is_english);

// Never fails: a database failure is printed and answers false.
bool is_chapter_info_exist(db::Connection& conn, const std::string& author_id, const std::string& chapter_id);

// A whole row as given (absent values NULL); an existing id fails.
Result<bool> insert_sync_chapter_info(db::Connection& conn, const BookChapterInfosTable& row, bool is_english);

Result<std::vector<SyncedChapterInfoResult>> fetch_synced_chapter_infos(db::Connection& conn,
                                                                        const std::string& author_id,
                                                                        bool is_english);

Result<std::vector<BookChapterInfosTable>> fetch_all_chapter_infos_by_book(db::Connection& conn,
                                                                           const std::string& author_id,
                                                                           const std::string& book_id,
                                                                           bool is_english);

// None or one row, whoever owns it.
Result<std::vector<BookChapterInfosTable>> fetch_complete_chapter_info_by_id(db::Connection& conn,
                                                                             const std::string& chapter_info_id,
                                                                             bool is_english);

// The chapter's links with their act summary, incident and plot point.
Result<std::vector<ChapterStoryQueryResult>> fetch_chapter_story(db::Connection& conn, const std::string& author_id,
                                                                 const std::string& chapter_id, bool is_english);

}  // namespace domains::chapter::repo
