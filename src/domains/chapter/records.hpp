// The chapter and one of its versions as the interface receives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "helpers/json_record.hpp"

namespace domains::chapter::service {

// One version of a chapter's text: the editor document as JSON text
// (decrypted; empty when the version has no text) and its size figure, a
// count of characters.
struct ChapterContent {
  std::int64_t version = 0;
  std::string content;
  std::int64_t wordsCount = 0;

  static constexpr std::string_view record_name = "ChapterContent";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("version", &ChapterContent::version), field("content", &ChapterContent::content),
                      field("wordsCount", &ChapterContent::wordsCount)};
  }
};

struct ChapterProps {
  std::string chapterId;
  std::string title;  // plain
  std::int64_t chapterOrder = 0;
  std::optional<ChapterContent> chapterContent;

  static constexpr std::string_view record_name = "ChapterProps";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("chapterId", &ChapterProps::chapterId), field("title", &ChapterProps::title),
                      field("chapterOrder", &ChapterProps::chapterOrder),
                      field("chapterContent", &ChapterProps::chapterContent)};
  }
};

}  // namespace domains::chapter::service
