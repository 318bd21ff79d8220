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

#include "domains/id_arguments.hpp"
#include "helpers/json_record.hpp"

namespace domains::act::service {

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

  VELKORA_RECORD(ActChapter, chapterInfoId, chapterId, title, chapterOrder, actId, incidentId, plotPointId, summary,
                 goal);
};

struct IncidentProps {
  std::string incidentId;
  std::string title;
  std::string summary;
  std::optional<std::vector<ActChapter>> chapters;

  VELKORA_RECORD(IncidentProps, incidentId, title, summary, chapters);
};

struct PlotPointProps {
  std::string plotPointId;
  std::string title;
  std::string summary;
  std::optional<std::string> linkedIncidentId;
  std::optional<std::vector<ActChapter>> chapters;

  VELKORA_RECORD(PlotPointProps, plotPointId, title, summary, linkedIncidentId, chapters);
};

// One issue; read too, since the local save stores renamed issues.
struct IssueProps {
  std::string id;
  std::string name;

  VELKORA_RECORD(IssueProps, id, name);
};

// One act, numbered 1 to 5. Acts 1, 4 and 5 carry a summary and links,
// act 2 the incidents, act 3 the plot points.
struct ActProps {
  std::int64_t id = 0;
  std::optional<std::string> summary;
  std::optional<std::vector<IncidentProps>> incidents;
  std::optional<std::vector<PlotPointProps>> plotPoints;
  std::optional<std::vector<ActChapter>> chapters;

  VELKORA_RECORD(ActProps, id, summary, incidents, plotPoints, chapters);
};

// A book chapter as a save sends it back: its title and place. Distinct
// from the chapter subsystem's ChapterProps of the answer; extra keys
// (`chapterContent`, `summary`, `goal`) are ignored.
struct ChapterProps {
  std::string chapterId;
  std::string title;
  std::int64_t chapterOrder = 0;

  VELKORA_RECORD(ChapterProps, chapterId, title, chapterOrder);
};

inline constexpr std::string_view get_story_name = "GetStoryData";
using GetStoryData = BookIdArgument<get_story_name>;

// `issues` is what the screen sends beside the plan; when given, the names
// are stored too.
struct UpdateStoryData {
  std::string bookId;
  std::vector<ActProps> acts;
  std::vector<ChapterProps> mainChapters;
  std::optional<std::vector<IssueProps>> issues;

  VELKORA_RECORD(UpdateStoryData, bookId, acts, mainChapters, issues);
};

}  // namespace domains::act::service
