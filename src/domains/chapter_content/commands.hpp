// The chapter content commands: read one version, save one version, and
// the companion (the version below the open one).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "helpers/json_record.hpp"

namespace app {
class CommandTable;
}

namespace domains::chapter_content::commands {

struct GetChapterContentData {
  std::string chapterId;
  std::int64_t version = 0;

  static constexpr std::string_view record_name = "GetChapterContentData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("chapterId", &GetChapterContentData::chapterId),
                      field("version", &GetChapterContentData::version)};
  }
};

struct GetCompanionData {
  std::string chapterId;
  std::int64_t version = 0;

  static constexpr std::string_view record_name = "GetCompanionData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("chapterId", &GetCompanionData::chapterId), field("version", &GetCompanionData::version)};
  }
};

struct SaveChapterContentData {
  std::string chapterId;
  std::int64_t version = 0;
  // The editor document; any JSON value, null included, but never left out.
  // Read in place: it is only written out again as the stored text.
  helpers::json_record::JsonInPlace content;
  std::int64_t totalWordCount = 0;

  static constexpr std::string_view record_name = "SaveChapterContentData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    using helpers::json_record::required_field;
    return std::tuple{field("chapterId", &SaveChapterContentData::chapterId),
                      field("version", &SaveChapterContentData::version),
                      required_field("content", &SaveChapterContentData::content),
                      field("totalWordCount", &SaveChapterContentData::totalWordCount)};
  }
};

void register_commands(app::CommandTable& table);

}  // namespace domains::chapter_content::commands
