// The book export commands: the chapters a user can choose from, and the
// finished document of a local book as bytes.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "domains/chapter/records.hpp"
#include "domains/id_arguments.hpp"
#include "helpers/json_record.hpp"

namespace domains::book_export::commands {

inline constexpr std::string_view export_info_name = "ExportInfoData";
using ExportInfoData = BookIdArgument<export_info_name>;

struct ExportBookData {
  std::string bookId;
  // "pdf", "docx" or "epub", byte for byte.
  std::string format;
  // Missing, null and empty all mean the default content.
  std::optional<std::vector<chapter::ChapterSelectionParam>> selections;

  VELKORA_RECORD(ExportBookData, bookId, format, selections);
};

}  // namespace domains::book_export::commands
