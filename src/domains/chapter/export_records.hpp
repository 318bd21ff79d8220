// The records of the chapter side of a book export: the list the user
// chooses from, the chosen (chapter, version) pairs, and the chapters in
// the forms the export hands on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "helpers/json_record.hpp"

namespace domains::chapter::repo {

// One chosen (chapter, version) pair.
struct ChapterSelectionParam {
  std::string chapterId;
  std::int64_t version = 0;

  static constexpr std::string_view record_name = "ChapterSelectionParam";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("chapterId", &ChapterSelectionParam::chapterId),
                      field("version", &ChapterSelectionParam::version)};
  }
};

struct ChapterExportInfoResult {
  std::string chapter_id;
  std::string title;  // encrypted
  std::int64_t chapter_order = 0;
  // The distinct stored version numbers, comma-separated; empty for none.
  std::string available_versions;
};

struct SelectedChapterContentResult {
  std::string chapter_id;
  std::string title;  // encrypted
  std::int64_t chapter_order = 0;
  std::string content;  // encrypted
  std::int64_t version = 0;
};

}  // namespace domains::chapter::repo

namespace domains::chapter::service {

// One chapter of the export list, as the interface receives it.
struct ChapterExportInfo {
  std::string chapterId;
  std::string title;
  std::int64_t chapterOrder = 0;
  std::vector<std::int64_t> availableVersions;  // ascending

  static constexpr std::string_view record_name = "ChapterExportInfo";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("chapterId", &ChapterExportInfo::chapterId), field("title", &ChapterExportInfo::title),
                      field("chapterOrder", &ChapterExportInfo::chapterOrder),
                      field("availableVersions", &ChapterExportInfo::availableVersions)};
  }
};

// One chapter to export, decrypted: the editor document as JSON text (empty
// when none is stored). The id is empty for the default content.
struct CompleteChapterContent {
  std::string chapter_id;
  std::string title;
  std::string content;
  std::int64_t chapter_order = 0;
};

// One chapter as the writers receive it: lines separated by line feeds.
struct ChapterContentData {
  std::string title;
  std::string content;
};

}  // namespace domains::chapter::service
