// The records of the story plan as it travels between the interface and
// the back end: read back by `update_book_story`, written by
// `get_book_story` (whose answer sorts every object's keys, see
// act::commands). Fields are declared in the order of their array form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "helpers/json_record.hpp"

namespace domains::act::service {

using helpers::json_record::field;

// One chapter link: a `book_chapter_infos` row with its chapter's title and
// order. A save uses only `chapterId`, `summary` and `goal`; the rest must
// still be present and well typed.
struct ActChapter {
  std::string chapterInfoId;
  std::string chapterId;
  std::string title;
  std::int64_t chapterOrder = 0;
  std::int64_t actId = 0;
  std::optional<std::string> incidentId;
  std::optional<std::string> plotPointId;
  std::string summary;
  std::string goal;

  static constexpr std::string_view record_name = "ActChapter";
  static constexpr auto fields() {
    return std::tuple{field("chapterInfoId", &ActChapter::chapterInfoId), field("chapterId", &ActChapter::chapterId),
                      field("title", &ActChapter::title),           field("chapterOrder", &ActChapter::chapterOrder),
                      field("actId", &ActChapter::actId),           field("incidentId", &ActChapter::incidentId),
                      field("plotPointId", &ActChapter::plotPointId), field("summary", &ActChapter::summary),
                      field("goal", &ActChapter::goal)};
  }
};

struct IncidentProps {
  std::string incidentId;
  std::string title;
  std::string summary;
  std::optional<std::vector<ActChapter>> chapters;

  static constexpr std::string_view record_name = "IncidentProps";
  static constexpr auto fields() {
    return std::tuple{field("incidentId", &IncidentProps::incidentId), field("title", &IncidentProps::title),
                      field("summary", &IncidentProps::summary), field("chapters", &IncidentProps::chapters)};
  }
};

struct PlotPointProps {
  std::string plotPointId;
  std::string title;
  std::string summary;
  std::optional<std::string> linkedIncidentId;
  std::optional<std::vector<ActChapter>> chapters;

  static constexpr std::string_view record_name = "PlotPointProps";
  static constexpr auto fields() {
    return std::tuple{field("plotPointId", &PlotPointProps::plotPointId), field("title", &PlotPointProps::title),
                      field("summary", &PlotPointProps::summary),
                      field("linkedIncidentId", &PlotPointProps::linkedIncidentId),
                      field("chapters", &PlotPointProps::chapters)};
  }
};

// One issue; read too, since the local save stores renamed issues.
struct IssueProps {
  std::string id;
  std::string name;

  static constexpr std::string_view record_name = "IssueProps";
  static constexpr auto fields() { return std::tuple{field("id", &IssueProps::id), field("name", &IssueProps::name)}; }
};

// One act, numbered 1 to 5. Acts 1, 4 and 5 carry a summary and links,
// act 2 the incidents, act 3 the plot points.
struct ActProps {
  std::int64_t id = 0;
  std::optional<std::string> summary;
  std::optional<std::vector<IncidentProps>> incidents;
  std::optional<std::vector<PlotPointProps>> plotPoints;
  std::optional<std::vector<ActChapter>> chapters;

  static constexpr std::string_view record_name = "ActProps";
  static constexpr auto fields() {
    return std::tuple{field("id", &ActProps::id), field("summary", &ActProps::summary),
                      field("incidents", &ActProps::incidents), field("plotPoints", &ActProps::plotPoints),
                      field("chapters", &ActProps::chapters)};
  }
};

// A book chapter as a save sends it back: its title and place. Distinct
// from the chapter subsystem's ChapterProps of the answer; extra keys
// (`chapterContent`, `summary`, `goal`) are ignored.
struct ChapterProps {
  std::string chapterId;
  std::string title;
  std::int64_t chapterOrder = 0;

  static constexpr std::string_view record_name = "ChapterProps";
  static constexpr auto fields() {
    return std::tuple{field("chapterId", &ChapterProps::chapterId), field("title", &ChapterProps::title),
                      field("chapterOrder", &ChapterProps::chapterOrder)};
  }
};

struct GetStoryData {
  std::string bookId;

  static constexpr std::string_view record_name = "GetStoryData";
  static constexpr auto fields() { return std::tuple{field("bookId", &GetStoryData::bookId)}; }
};

// `issues` is what the screen sends beside the plan; when given, the names
// are stored too.
struct UpdateStoryData {
  std::string bookId;
  std::vector<ActProps> acts;
  std::vector<ChapterProps> mainChapters;
  std::optional<std::vector<IssueProps>> issues;

  static constexpr std::string_view record_name = "UpdateStoryData";
  static constexpr auto fields() {
    return std::tuple{field("bookId", &UpdateStoryData::bookId), field("acts", &UpdateStoryData::acts),
                      field("mainChapters", &UpdateStoryData::mainChapters),
                      field("issues", &UpdateStoryData::issues)};
  }
};

}  // namespace domains::act::service
