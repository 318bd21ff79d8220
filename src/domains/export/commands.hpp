// The book export commands: the chapters a user can choose from, and the
// finished document of a local book as bytes.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "domains/chapter/records.hpp"
#include "helpers/json_record.hpp"

namespace domains::book_export::commands {

struct ExportInfoData {
  std::string bookId;

  static constexpr std::string_view record_name = "ExportInfoData";
  static constexpr auto fields() { return std::tuple{helpers::json_record::field("bookId", &ExportInfoData::bookId)}; }
};

struct ExportBookData {
  std::string bookId;
  // "pdf", "docx" or "epub", byte for byte.
  std::string format;
  // Missing, null and empty all mean the default content.
  std::optional<std::vector<chapter::ChapterSelectionParam>> selections;

  static constexpr std::string_view record_name = "ExportBookData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("bookId", &ExportBookData::bookId), field("format", &ExportBookData::format),
                      field("selections", &ExportBookData::selections)};
  }
};

}  // namespace domains::book_export::commands
