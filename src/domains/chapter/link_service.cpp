/*
 * Writes the summaries and goals a story save hands over onto chapter links that already exist,
 * and reads a chapter's links back as a decrypted story grouped by act. update_chapter_infos only
 * reads the user key and passes it to update_chapter_infos_with_key, which encrypts each chapter's
 * two texts with one FieldCipher and updates the link row at the given place, one chapter at a
 * time. get_chapter_story folds the joined link rows into ActStory entries, using list_once to
 * keep repeated incidents and plot points out.
 */
#include "domains/chapter/link_service.hpp"

#include <algorithm>

#include "crypto/key_manager.hpp"
#include "crypto/field_cipher.hpp"
#include "domains/chapter/link_repo.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter::service {

using act::service::ActChapter;

Result<void> update_chapter_infos(db::Connection& conn, const std::vector<ActChapter>& chapters,
                                  const std::string& author_id, std::int64_t act_id, const std::string& book_id,
                                  const std::optional<std::string>& incident_id,
                                  const std::optional<std::string>& plot_point_id, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(author_id);
  if (!key) return fail(key.error());
  return update_chapter_infos_with_key(conn, chapters, author_id, act_id, book_id, incident_id, plot_point_id, *key,
                                       is_english);
}

Result<void> update_chapter_infos_with_key(db::Connection& conn, const std::vector<ActChapter>& chapters,
                                           const std::string& author_id, std::int64_t act_id,
                                           const std::string& book_id, const std::optional<std::string>& incident_id,
                                           const std::optional<std::string>& plot_point_id, const std::string& key,
                                           bool is_english) {
  crypto::FieldCipher cipher(key);
  for (const auto& chapter : chapters) {
    const auto summary = cipher.encrypt_unless_empty(chapter.summary);
    const auto goal = cipher.encrypt_unless_empty(chapter.goal);
    // Checked after both fields and before the write, so a chapter whose summary or goal failed to
    // encrypt is never written; chapters earlier in the list have already been written by this
    // call.
    if (auto failed = cipher.failure()) return fail(*failed);
    auto updated = repo::update_chapter_infos(conn, author_id, chapter.chapterId, act_id, book_id, incident_id,
                                              plot_point_id, summary, goal, helpers::timestamp_in_seconds(),
                                              is_english);
    // Only an error stops the loop; a link that matched no row comes back false and the loop moves
    // on.
    if (!updated) return fail(updated.error());
  }
  return {};
}

namespace {

// Adds an incident or plot point to an act's list unless one of the same
// decrypted title and summary is listed there already.
template <typename Story>
void list_once(std::vector<Story>& list, Story story, std::string Story::*title, std::string Story::*summary) {
  // The test compares decrypted title and summary, not ids, so two incidents with different ids
  // but the same texts are listed once; the scan is linear per insert.
  const bool known = std::any_of(list.begin(), list.end(), [&](const Story& listed) {
    return listed.*title == story.*title && listed.*summary == story.*summary;
  });
  if (!known) list.push_back(std::move(story));
}

}  // namespace

Result<std::vector<ActStory>> get_chapter_story(db::Connection& conn, const std::string& author_id,
                                                const std::string& chapter_id, bool is_english) {
  // The rows are fetched before the key is read, so a database failure is reported ahead of a
  // missing key.
  auto rows = repo::fetch_chapter_story(conn, author_id, chapter_id, is_english);
  if (!rows) return fail(rows.error());
  auto key = crypto::key_manager::get_user_encryption_key(author_id);
  if (!key) return fail(key.error());

  crypto::FieldCipher cipher(*key);
  std::vector<ActStory> acts;
  for (const auto& row : *rows) {
    const auto chapter_summary = cipher.decrypt(row.chapter_summary);
    const auto chapter_goal = cipher.decrypt(row.chapter_goal);

    // The first row met for an act creates its entry with that row's chapter summary and goal, and
    // later rows of the same act leave them as they are; rows (act 1, incident A), (act 2), (act
    // 1, plot point P) give acts [1, 2], with A and P both under act 1.
    auto act = std::find_if(acts.begin(), acts.end(), [&](const ActStory& a) { return a.actId == row.act_id; });
    if (act == acts.end()) {
      acts.push_back(ActStory{row.act_id, cipher.decrypt(row.act_summary), chapter_summary, chapter_goal, {}, {}});
      // A fresh iterator is taken after push_back, since the old one was end() and push_back may
      // reallocate.
      act = std::prev(acts.end());
    }
    if (row.incident_id) {
      list_once(act->incidents,
                IncidentStory{cipher.decrypt(row.incident_title), cipher.decrypt(row.incident_summary),
                              chapter_summary, chapter_goal},
                &IncidentStory::incidentTitle, &IncidentStory::incidentSummary);
    }
    if (row.plot_point_id) {
      list_once(act->plotPoints,
                PlotPointStory{cipher.decrypt(row.plot_title), cipher.decrypt(row.plot_summary), chapter_summary,
                               chapter_goal},
                &PlotPointStory::plotTitle, &PlotPointStory::plotSummary);
    }
    // Checked once per row after all its decryptions; on failure the acts built so far are dropped
    // with the error.
    if (auto failed = cipher.failure()) return fail(*failed);
  }
  return acts;
}

}  // namespace domains::chapter::service
