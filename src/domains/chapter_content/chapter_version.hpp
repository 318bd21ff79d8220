// A chapter and one of its versions, the argument of the commands that read
// a version's text and of the export's choice of chapters. Each use keeps its
// own record name, the one the argument reader's complaints and the
// interface's generated types show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "helpers/json_record.hpp"

namespace domains::chapter_content {

template <const std::string_view& Name>
struct ChapterVersion {
  std::string chapterId;
  std::int64_t version = 0;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(ChapterVersion, chapterId, version);
};

namespace chapter_version_names {
inline constexpr std::string_view get_content = "GetChapterContentData";
inline constexpr std::string_view get_companion = "GetCompanionData";
inline constexpr std::string_view export_selection = "ChapterSelectionParam";
}  // namespace chapter_version_names

using GetChapterContentData = ChapterVersion<chapter_version_names::get_content>;
using GetCompanionData = ChapterVersion<chapter_version_names::get_companion>;

}  // namespace domains::chapter_content
