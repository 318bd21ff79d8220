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

  static constexpr std::string_view record_name = "BookSyncCompare";
  static constexpr auto fields() {
    using C = BookSyncCompare;
    using helpers::json_record::field;
    return std::tuple{field("id", &C::id),
                      field("chapters", &C::chapters),
                      field("chapterContents", &C::chapterContents),
                      field("chapterInfos", &C::chapterInfos),
                      field("characters", &C::characters),
                      field("characterAttributes", &C::characterAttributes),
                      field("locations", &C::locations),
                      field("locationElements", &C::locationElements),
                      field("locationSubElements", &C::locationSubElements),
                      field("worlds", &C::worlds),
                      field("worldElements", &C::worldElements),
                      field("incidents", &C::incidents),
                      field("plotPoints", &C::plotPoints),
                      field("issues", &C::issues),
                      field("actSummaries", &C::actSummaries),
                      field("guideLine", &C::guideLine),
                      field("aiGuideLine", &C::aiGuideLine),
                      field("bookTools", &C::bookTools),
                      field("spells", &C::spells),
                      field("spellTags", &C::spellTags),
                      field("notes", &C::notes),
                      field("noteTags", &C::noteTags)};
  }
};

}  // namespace domains::sync_gather
