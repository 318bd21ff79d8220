/*
 * Reads and saves the five-act story plan of a book. get_acts_data loads the user's key and
 * decrypts every chapter link of the book once in book_links. It hands those links to the incident
 * and plot-point services, splits the rest by act id, then lays the stored act summaries over the
 * result. update_story sends acts 1, 4 and 5 to save_summary_act, act 2 to save_incidents and any
 * other act with plot points to save_plot_points, then writes the main chapters' titles and orders
 * and renames the issues. Every step stops at the first failure and returns its error.
 */
#include "domains/act/service.hpp"

#include <unordered_map>

#include "crypto/key_manager.hpp"
#include "crypto/encryption.hpp"
#include "crypto/field_cipher.hpp"
#include "db/statements.hpp"
#include "domains/act/repo.hpp"
#include "domains/act/stored_title.hpp"
#include "domains/chapter/link_repo.hpp"
#include "domains/chapter/link_service.hpp"
#include "domains/chapter/repo.hpp"
#include "domains/incident/repo.hpp"
#include "domains/incident/service.hpp"
#include "domains/issue/service.hpp"
#include "domains/plotpoint/repo.hpp"
#include "domains/plotpoint/service.hpp"
#include "error/message_pair.hpp"
#include "helpers/ids.hpp"

namespace domains::act::service {
namespace {

// Reported when the link query fails, in English or French as is_english chooses.
constexpr error::MessagePair links_failed{"Unable to retrieve chapters for acts.",
                                          "Impossible de récupérer les chapitres pour les actes."};

// These three acts carry only a summary and chapter links, so they share one save path; act 2
// holds incidents and the remaining acts hold plot points.
constexpr bool is_summary_act(std::int64_t id) { return id == 1 || id == 4 || id == 5; }

// Every link of the book with its chapter, texts decrypted; each chapter
// title is decrypted once however many links point to it.
Result<std::vector<ActChapter>> book_links(db::Connection& conn, const std::string& user_id,
                                           const std::string& book_id, const std::string& key, bool is_english) {
  // The inner join drops links whose chapter row is missing, and ?2 limits the rows to the
  // caller's own links. The query sets no order, so the links come back in whatever order the
  // store gives.
  auto rows = db::select_rows<chapter::repo::ActChapterQuery>(
      conn,
      "SELECT ci.chapter_info_id AS chapter_info_id, ci.chapter_id AS chapter_id, chapter.title, "
      "chapter.chapter_order, ci.act_id, ci.incident_id AS incident_id, ci.plot_point_id AS plot_point_id, "
      "ci.summary, ci.goal FROM book_chapter_infos AS ci INNER JOIN book_chapters AS chapter ON chapter.chapter_id = "
      "ci.chapter_id WHERE ci.book_id = ?1 AND ci.author_id = ?2",
      links_failed, is_english, book_id, user_id);
  if (!rows) return fail(rows.error());

  // The cipher collects decryption failures instead of stopping at each one: every row is still
  // built, and the one check after the loop decides the result.
  crypto::FieldCipher cipher(key);
  std::unordered_map<std::string, std::string> titles;
  std::vector<ActChapter> links;
  links.reserve(rows->size());
  for (auto& row : *rows) {
    // Titles are cached by chapter id. With three links to one chapter, the title is decrypted for
    // the first link and copied for the other two.
    auto known = titles.find(row.chapter_id);
    if (known == titles.end()) known = titles.emplace(row.chapter_id, cipher.decrypt(row.title)).first;
    auto summary = cipher.decrypt(row.summary);
    auto goal = cipher.decrypt(row.goal);
    // The cached title is copied, not moved, because later links to the same chapter still read
    // it.
    links.push_back(ActChapter{std::move(row.chapter_info_id), std::move(row.chapter_id), known->second,
                               row.chapter_order, row.act_id, std::move(row.incident_id),
                               std::move(row.plot_point_id), std::move(summary), std::move(goal)});
  }
  // A single failed title, summary or goal drops the whole list, so no partly decrypted list
  // reaches the caller.
  if (auto failed = cipher.failure()) return fail(*failed);
  return links;
}

// Copies, in their given order, the links whose actId equals act. An act with no links gets an
// empty vector, not nullopt.
std::vector<ActChapter> links_of_act(const std::vector<ActChapter>& links, std::int64_t act) {
  std::vector<ActChapter> chosen;
  for (const auto& link : links) {
    if (link.actId == act) chosen.push_back(link);
  }
  return chosen;
}

Result<void> save_summary_act(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              const ActProps& act, const std::string& key, bool is_english) {
  crypto::FieldCipher cipher(key);
  // A missing summary is passed on as the empty text, and the failure check covers this encryption
  // before anything is written.
  const auto summary = cipher.encrypt_unless_empty(act.summary.value_or(""));
  if (auto failed = cipher.failure()) return fail(*failed);
  auto updated =
      repo::update_act_summary(conn, user_id, book_id, act.id, summary, helpers::timestamp_in_seconds(), is_english);
  if (!updated) return fail(updated.error());
  // An update that touched no row means the act has no summary row yet, so one is inserted with a
  // fresh id. An existing row is only updated.
  if (!*updated) {
    auto inserted = repo::insert_act_summary(conn, helpers::create_unique_id(), user_id, book_id, act.id, summary,
                                             helpers::timestamp_in_seconds(), is_english);
    if (!inserted) return fail(inserted.error());
  }
  // Without a chapter list the act's stored links are left untouched. With one, they are written
  // under this act's id, with no incident and no plot point.
  if (act.chapters) {
    return chapter::service::update_chapter_infos_with_key(conn, *act.chapters, user_id, act.id, book_id,
                                                           std::nullopt, std::nullopt, key, is_english);
  }
  return {};
}

Result<void> save_incidents(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                            const std::vector<IncidentProps>& incidents, const std::string& key, bool is_english) {
  crypto::FieldCipher cipher(key);
  for (const auto& incident : incidents) {
    // The title goes through encrypt and the summary through encrypt_unless_empty. One failure
    // check covers both before the row is written.
    const auto summary = cipher.encrypt_unless_empty(incident.summary);
    const auto title = cipher.encrypt(incident.title);
    if (auto failed = cipher.failure()) return fail(*failed);
    // The hash is taken from the plain title as typed, not from its cipher text. An update that
    // matches no incident is not treated as an error, and nothing is inserted.
    auto updated = incident::repo::update_incident(conn, user_id, book_id, incident.incidentId, title,
                                                   crypto::encryption::hash_element(incident.title), summary,
                                                   helpers::timestamp_in_seconds(), is_english);
    if (!updated) return fail(updated.error());
    if (incident.chapters) {
      // Incident links are filed under act 2 with the incident's id, which tells them apart from
      // plot-point links.
      auto links = chapter::service::update_chapter_infos_with_key(conn, *incident.chapters, user_id, 2, book_id,
                                                                   incident.incidentId, std::nullopt, key, is_english);
      // The failed Result<void> is passed back as it is, and the incidents after this one are not
      // written.
      if (!links) return links;
    }
  }
  return {};
}

Result<void> save_plot_points(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              std::int64_t act_id, const std::vector<PlotPointProps>& plot_points,
                              const std::string& key, bool is_english) {
  crypto::FieldCipher cipher(key);
  for (const auto& plot_point : plot_points) {
    const auto summary = cipher.encrypt_unless_empty(plot_point.summary);
    const auto title = cipher.encrypt(plot_point.title);
    if (auto failed = cipher.failure()) return fail(*failed);
    // As with incidents, the hash is taken from the plain title and an update that matches no row
    // is not an error.
    auto updated = plotpoint::repo::update_plot_point(conn, user_id, book_id, plot_point.plotPointId, title,
                                                      crypto::encryption::hash_element(plot_point.title), summary,
                                                      helpers::timestamp_in_seconds(), is_english);
    if (!updated) return fail(updated.error());
    if (plot_point.chapters) {
      // Plot-point links go under the act id the caller passed, not a fixed act, together with the
      // plot point's id.
      auto links = chapter::service::update_chapter_infos_with_key(
          conn, *plot_point.chapters, user_id, act_id, book_id, std::nullopt, plot_point.plotPointId, key, is_english);
      if (!links) return links;
    }
  }
  return {};
}

}  // namespace

Result<std::vector<ActProps>> get_acts_data(db::Connection& conn, const std::string& user_id,
                                            const std::string& book_id, bool is_english) {
  // The key is fetched once and used both for the links and for the act summaries.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto links = book_links(conn, user_id, book_id, *key, is_english);
  if (!links) return fail(links.error());
  auto summaries = repo::fetch_all_acts(conn, user_id, book_id, is_english);
  if (!summaries) return fail(summaries.error());
  // Both services receive the full link list of the book and pick out their own links from it.
  auto incidents = incident::service::get_incitents_incidents(conn, user_id, book_id, *links, is_english);
  if (!incidents) return fail(incidents.error());
  auto plot_points = plotpoint::service::get_plot_points(conn, user_id, book_id, *links, is_english);
  if (!plot_points) return fail(plot_points.error());

  // The vector position is the act id minus one. Every summary starts as the empty text, so an act
  // with no stored row still has one.
  std::vector<ActProps> acts{
      {1, "", std::nullopt, std::nullopt, links_of_act(*links, 1)},
      {2, "", std::move(*incidents), std::nullopt, std::nullopt},
      {3, "", std::nullopt, std::move(*plot_points), std::nullopt},
      {4, "", std::nullopt, std::nullopt, links_of_act(*links, 4)},
      {5, "", std::nullopt, std::nullopt, links_of_act(*links, 5)},
  };
  // A later row for the same act replaces an earlier one; other indexes
  // (0, 6, ...) are no act of the plan.
  crypto::FieldCipher cipher(*key);
  for (const auto& pair : *summaries) {
    // Only stored indexes 1 to 5 are used. For example, act_index 4 lands in acts[3], and an index
    // of 0 or 6 is skipped.
    if (pair.act_index < 1 || pair.act_index > 5) continue;
    acts[static_cast<std::size_t>(pair.act_index - 1)].summary = cipher.decrypt(pair.summary);
  }
  // One undecryptable summary fails the whole read.
  if (auto failed = cipher.failure()) return fail(*failed);
  return acts;
}

Result<bool> update_story(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                          const std::vector<ActProps>& acts, const std::vector<ChapterProps>& main_chapters,
                          const std::vector<IssueProps>& issues, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  for (const auto& act : acts) {
    // A default Result<void> counts as success, so act 2 without incidents, or another act without
    // plot points, writes nothing and goes on.
    Result<void> saved;
    if (is_summary_act(act.id)) {
      saved = save_summary_act(conn, user_id, book_id, act, *key, is_english);
    } else if (act.id == 2) {
      if (act.incidents) saved = save_incidents(conn, user_id, book_id, *act.incidents, *key, is_english);
    } else if (act.plotPoints) {
      saved = save_plot_points(conn, user_id, book_id, act.id, *act.plotPoints, *key, is_english);
    }
    if (!saved) return fail(saved.error());
  }

  for (const auto& chapter : main_chapters) {
    // The title is encrypted and hashed from the plain text, and an empty title is stored the same
    // way.
    auto title = stored_title(chapter.title, *key);
    if (!title) return fail(title.error());
    // The chapter is found by user and chapter id, without the book id.
    auto updated = chapter::repo::update_chapter(conn, user_id, chapter.chapterId, title->encrypted, title->hash,
                                                 chapter.chapterOrder, helpers::timestamp_in_seconds(), is_english);
    if (!updated) return fail(updated.error());
  }

  // Issues are renamed last, after every act and chapter write has succeeded.
  auto renamed = issue::service::rename_issues(conn, user_id, book_id, issues, *key, is_english);
  if (!renamed) return fail(renamed.error());
  // On success the answer is always true; every failure comes back as an error instead.
  return true;
}

}  // namespace domains::act::service
