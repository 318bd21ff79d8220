// The story plan as a whole: reading the five acts with their links,
// incidents and plot points, and the save that writes back every text,
// link summary and chapter title and order edited on the story screen.
#pragma once

#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/act/records.hpp"
#include "error/app_error.hpp"

namespace domains::act::service {

// Exactly five acts, ids 1 to 5: acts 1, 4 and 5 with their links, act 2
// with the incidents, act 3 with the plot points; every summary a text.
Result<std::vector<ActProps>> get_acts_data(db::Connection& conn, const std::string& user_id,
                                            const std::string& book_id, bool is_english);

// Writes the acts in the order given (each by its id alone), then the main
// chapters, then the issues' names when given. Creates only missing act
// summary rows. The caller holds the transaction: a failure anywhere
// leaves nothing written.
Result<bool> update_story(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                          const std::vector<ActProps>& acts, const std::vector<ChapterProps>& main_chapters,
                          const std::vector<IssueProps>& issues, bool is_english);

}  // namespace domains::act::service
