// The records of chapter links (`book_chapter_infos`): the arguments of the
// link commands, the rows the store reads, and the chapter story answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "db/declared_table.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::chapter {

struct AddChapterInfoData {
  std::string chapterId;
  std::int64_t actId = 0;
  std::string bookId;
  std::optional<std::string> plotId;
  std::optional<std::string> incidentId;
  std::optional<std::string> chapterInfoId;

  VELKORA_RECORD(AddChapterInfoData, chapterId, actId, bookId, plotId, incidentId, chapterInfoId);
};

struct RemoveChapterInfoData {
  std::string chapterInfoId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(RemoveChapterInfoData, chapterInfoId, bookId, deletedAt);
};

namespace repo {

// One whole row, also the table's exchange record (column names as keys).
struct BookChapterInfosTable {
  std::string chapter_info_id;
  std::string chapter_id;
  std::optional<std::int64_t> act_id;
  std::optional<std::string> incident_id;
  std::optional<std::string> plot_point_id;
  std::string book_id;
  std::string author_id;
  std::optional<std::string> summary;
  std::optional<std::string> goal;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookChapterInfosTable";
  static constexpr std::string_view stored_in = "book_chapter_infos";
  VELKORA_COLUMNS(BookChapterInfosTable, chapter_info_id, chapter_id, act_id, incident_id, plot_point_id, book_id,
                  author_id, summary, goal, last_update);
  static constexpr auto fields() { return columns(); }
};

struct SyncedChapterInfoResult {
  std::string chapter_info_id;
  std::optional<std::string> chapter_id;
  std::string book_id;
  std::int64_t last_update = 0;
  static constexpr std::string_view stored_in = "book_chapter_infos";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedChapterInfoResult, chapter_info_id, chapter_id, book_id, last_update);
};

// One link with its chapter, as the story plan reads it (texts as stored).
struct ActChapterQuery {
  std::string chapter_info_id;
  std::string chapter_id;
  std::string title;  // the chapter's, encrypted
  std::int64_t chapter_order = 0;
  std::int64_t act_id = 0;
  std::optional<std::string> incident_id;
  std::optional<std::string> plot_point_id;
  std::string summary;  // NULL reads as empty
  std::string goal;     // NULL reads as empty
  VELKORA_COLUMNS(ActChapterQuery, chapter_info_id, chapter_id, title, chapter_order, act_id, incident_id,
                  plot_point_id, summary, goal);
};

// One link of a chapter with what it meets of the plan (texts as stored).
struct ChapterStoryQueryResult {
  std::string chapter_info_id;
  std::int64_t act_id = 0;
  std::string act_summary;  // the column `summary` of the act summary row
  std::string chapter_summary;
  std::string chapter_goal;
  std::optional<std::string> incident_id;
  std::optional<std::string> incident_title;
  std::optional<std::string> incident_summary;
  std::optional<std::string> plot_point_id;
  std::optional<std::string> plot_title;
  std::optional<std::string> plot_summary;
  static constexpr auto columns() {
    return std::tuple{db::column("chapter_info_id", &ChapterStoryQueryResult::chapter_info_id),
                      db::column("act_id", &ChapterStoryQueryResult::act_id),
                      db::column("summary", &ChapterStoryQueryResult::act_summary),
                      db::column("chapter_summary", &ChapterStoryQueryResult::chapter_summary),
                      db::column("chapter_goal", &ChapterStoryQueryResult::chapter_goal),
                      db::column("incident_id", &ChapterStoryQueryResult::incident_id),
                      db::column("incident_title", &ChapterStoryQueryResult::incident_title),
                      db::column("incident_summary", &ChapterStoryQueryResult::incident_summary),
                      db::column("plot_point_id", &ChapterStoryQueryResult::plot_point_id),
                      db::column("plot_title", &ChapterStoryQueryResult::plot_title),
                      db::column("plot_summary", &ChapterStoryQueryResult::plot_summary)};
  }
};

}  // namespace repo

namespace service {

struct IncidentStory {
  std::string incidentTitle;
  std::string incidentSummary;
  std::string chapterSummary;
  std::string chapterGoal;

  VELKORA_RECORD(IncidentStory, incidentTitle, incidentSummary, chapterSummary, chapterGoal);
};

struct PlotPointStory {
  std::string plotTitle;
  std::string plotSummary;
  std::string chapterSummary;
  std::string chapterGoal;

  VELKORA_RECORD(PlotPointStory, plotTitle, plotSummary, chapterSummary, chapterGoal);
};

// Where a chapter stands in one act of the plan.
struct ActStory {
  std::int64_t actId = 0;
  std::string summary;
  std::string chapterSummary;
  std::string chapterGoal;
  std::vector<IncidentStory> incidents;
  std::vector<PlotPointStory> plotPoints;

  VELKORA_RECORD(ActStory, actId, summary, chapterSummary, chapterGoal, incidents, plotPoints);
};

}  // namespace service
}  // namespace domains::chapter
