// The rules around chapter links: the summaries and goals a story save
// writes (encrypted unless empty), and the chapter story, grouped by act.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/act/records.hpp"
#include "domains/chapter/link_records.hpp"
#include "error/app_error.hpp"

namespace domains::chapter::service {

// For each link in order, stores its summary and goal on the author's link
// of that chapter at the given place (act, incident or none, plot point or
// none). Links that match no row are passed over; the first failure ends
// the call. Reads the user key, also for an empty list.
Result<void> update_chapter_infos(db::Connection& conn, const std::vector<act::service::ActChapter>& chapters,
                                  const std::string& author_id, std::int64_t act_id, const std::string& book_id,
                                  const std::optional<std::string>& incident_id,
                                  const std::optional<std::string>& plot_point_id, bool is_english);

// The same with the key already read, for a caller that writes many places.
Result<void> update_chapter_infos_with_key(db::Connection& conn,
                                           const std::vector<act::service::ActChapter>& chapters,
                                           const std::string& author_id, std::int64_t act_id,
                                           const std::string& book_id, const std::optional<std::string>& incident_id,
                                           const std::optional<std::string>& plot_point_id, const std::string& key,
                                           bool is_english);

// One ActStory per act the chapter is linked to, in the order the acts are
// first met; incidents and plot points repeat only with another decrypted
// title or summary.
Result<std::vector<ActStory>> get_chapter_story(db::Connection& conn, const std::string& author_id,
                                                const std::string& chapter_id, bool is_english);

}  // namespace domains::chapter::service
