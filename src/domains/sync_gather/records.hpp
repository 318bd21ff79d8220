// The comparison record: for one book, exactly which records one side of a
// synchronisation must send to the other (newer there, or missing on the
// other side). The interface builds it from the two summaries; the back end
// only reads it.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "helpers/json_record.hpp"

namespace domains::sync_gather {

struct BookSyncCompare {
  std::string id;  // the book
  std::vector<std::string> chapters;
  std::vector<std::string> chapterContents;
  std::vector<std::string> chapterInfos;
  std::vector<std::string> characters;
  std::vector<std::string> characterAttributes;
  std::vector<std::string> locations;
  std::vector<std::string> locationElements;
  std::vector<std::string> locationSubElements;
  std::vector<std::string> worlds;
  std::vector<std::string> worldElements;
  std::vector<std::string> incidents;
  std::vector<std::string> plotPoints;
  std::vector<std::string> issues;
  std::vector<std::string> actSummaries;
  bool guideLine = false;
  bool aiGuideLine = false;
  bool bookTools = false;  // read, but the switches always travel
  std::vector<std::string> spells;
  std::vector<std::string> spellTags;
  std::vector<std::string> notes;
  std::vector<std::string> noteTags;

  VELKORA_RECORD(BookSyncCompare, id, chapters, chapterContents, chapterInfos, characters, characterAttributes,
                 locations, locationElements, locationSubElements, worlds, worldElements, incidents, plotPoints, issues,
                 actSummaries, guideLine, aiGuideLine, bookTools, spells, spellTags, notes, noteTags);
};

}  // namespace domains::sync_gather
