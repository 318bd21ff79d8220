// The chapter commands: list, add, retitle and reorder, remove and open the
// chapters (and the sheet) of a local book.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace app {
class CommandTable;
}

namespace domains::chapter::commands {

struct AddChapterData {
  std::string bookId;
  std::string title;
  std::int64_t chapterOrder = 0;  // -1 for the sheet
  std::optional<std::string> chapterId;

  static constexpr std::string_view record_name = "AddChapterData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("bookId", &AddChapterData::bookId), field("title", &AddChapterData::title),
                      field("chapterOrder", &AddChapterData::chapterOrder),
                      field("chapterId", &AddChapterData::chapterId)};
  }
};

struct UpdateChapterData {
  std::string chapterId;
  std::string title;
  std::int64_t chapterOrder = 0;

  static constexpr std::string_view record_name = "UpdateChapterData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("chapterId", &UpdateChapterData::chapterId), field("title", &UpdateChapterData::title),
                      field("chapterOrder", &UpdateChapterData::chapterOrder)};
  }
};

struct RemoveChapterData {
  std::string chapterId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "RemoveChapterData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("chapterId", &RemoveChapterData::chapterId), field("bookId", &RemoveChapterData::bookId),
                      field("deletedAt", &RemoveChapterData::deletedAt)};
  }
};

struct GetWholeChapterData {
  std::string id;
  std::string bookId;
  std::int64_t version = 0;

  static constexpr std::string_view record_name = "GetWholeChapterData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("id", &GetWholeChapterData::id), field("bookId", &GetWholeChapterData::bookId),
                      field("version", &GetWholeChapterData::version)};
  }
};

void register_commands(app::CommandTable& table);

}  // namespace domains::chapter::commands
