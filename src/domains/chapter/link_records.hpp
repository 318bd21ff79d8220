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

using helpers::json_record::field;

struct AddChapterInfoData {
  std::string chapterId;
  std::int64_t actId = 0;
  std::string bookId;
  std::optional<std::string> plotId;
  std::optional<std::string> incidentId;
  std::optional<std::string> chapterInfoId;

  static constexpr std::string_view record_name = "AddChapterInfoData";
  static constexpr auto fields() {
    return std::tuple{field("chapterId", &AddChapterInfoData::chapterId), field("actId", &AddChapterInfoData::actId),
                      field("bookId", &AddChapterInfoData::bookId), field("plotId", &AddChapterInfoData::plotId),
                      field("incidentId", &AddChapterInfoData::incidentId),
                      field("chapterInfoId", &AddChapterInfoData::chapterInfoId)};
  }
};

struct RemoveChapterInfoData {
  std::string chapterInfoId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "RemoveChapterInfoData";
  static constexpr auto fields() {
    return std::tuple{field("chapterInfoId", &RemoveChapterInfoData::chapterInfoId),
                      field("bookId", &RemoveChapterInfoData::bookId),
                      field("deletedAt", &RemoveChapterInfoData::deletedAt)};
  }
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
  static constexpr auto columns() {
    return std::tuple{db::column("chapter_info_id", &BookChapterInfosTable::chapter_info_id),
                      db::column("chapter_id", &BookChapterInfosTable::chapter_id),
                      db::column("act_id", &BookChapterInfosTable::act_id),
                      db::column("incident_id", &BookChapterInfosTable::incident_id),
                      db::column("plot_point_id", &BookChapterInfosTable::plot_point_id),
                      db::column("book_id", &BookChapterInfosTable::book_id),
                      db::column("author_id", &BookChapterInfosTable::author_id),
                      db::column("summary", &BookChapterInfosTable::summary),
                      db::column("goal", &BookChapterInfosTable::goal),
                      db::column("last_update", &BookChapterInfosTable::last_update)};
  }
  static constexpr auto fields() { return columns(); }
};

struct SyncedChapterInfoResult {
  std::string chapter_info_id;
  std::optional<std::string> chapter_id;
  std::string book_id;
  std::int64_t last_update = 0;
  static constexpr std::string_view stored_in = "book_chapter_infos";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{db::column("chapter_info_id", &SyncedChapterInfoResult::chapter_info_id),
                      db::column("chapter_id", &SyncedChapterInfoResult::chapter_id),
                      db::column("book_id", &SyncedChapterInfoResult::book_id),
                      db::column("last_update", &SyncedChapterInfoResult::last_update)};
  }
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
  static constexpr auto columns() {
    return std::tuple{db::column("chapter_info_id", &ActChapterQuery::chapter_info_id),
                      db::column("chapter_id", &ActChapterQuery::chapter_id),
                      db::column("title", &ActChapterQuery::title),
                      db::column("chapter_order", &ActChapterQuery::chapter_order),
                      db::column("act_id", &ActChapterQuery::act_id),
                      db::column("incident_id", &ActChapterQuery::incident_id),
                      db::column("plot_point_id", &ActChapterQuery::plot_point_id),
                      db::column("summary", &ActChapterQuery::summary),
                      db::column("goal", &ActChapterQuery::goal)};
  }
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

  static constexpr std::string_view record_name = "IncidentStory";
  static constexpr auto fields() {
    return std::tuple{field("incidentTitle", &IncidentStory::incidentTitle),
                      field("incidentSummary", &IncidentStory::incidentSummary),
                      field("chapterSummary", &IncidentStory::chapterSummary),
                      field("chapterGoal", &IncidentStory::chapterGoal)};
  }
};

struct PlotPointStory {
  std::string plotTitle;
  std::string plotSummary;
  std::string chapterSummary;
  std::string chapterGoal;

  static constexpr std::string_view record_name = "PlotPointStory";
  static constexpr auto fields() {
    return std::tuple{field("plotTitle", &PlotPointStory::plotTitle), field("plotSummary", &PlotPointStory::plotSummary),
                      field("chapterSummary", &PlotPointStory::chapterSummary),
                      field("chapterGoal", &PlotPointStory::chapterGoal)};
  }
};

// Where a chapter stands in one act of the plan.
struct ActStory {
  std::int64_t actId = 0;
  std::string summary;
  std::string chapterSummary;
  std::string chapterGoal;
  std::vector<IncidentStory> incidents;
  std::vector<PlotPointStory> plotPoints;

  static constexpr std::string_view record_name = "ActStory";
  static constexpr auto fields() {
    return std::tuple{field("actId", &ActStory::actId),           field("summary", &ActStory::summary),
                      field("chapterSummary", &ActStory::chapterSummary),
                      field("chapterGoal", &ActStory::chapterGoal), field("incidents", &ActStory::incidents),
                      field("plotPoints", &ActStory::plotPoints)};
  }
};

}  // namespace service
}  // namespace domains::chapter
