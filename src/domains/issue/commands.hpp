// The issue commands of the story settings screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::issue::commands {

struct AddIssueData {
  std::string bookId;
  std::string name;
  std::optional<std::string> issueId;

  static constexpr std::string_view record_name = "AddIssueData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("bookId", &AddIssueData::bookId), field("name", &AddIssueData::name),
                      field("issueId", &AddIssueData::issueId)};
  }
};

struct RemoveIssueData {
  std::string bookId;
  std::string issueId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "RemoveIssueData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("bookId", &RemoveIssueData::bookId), field("issueId", &RemoveIssueData::issueId),
                      field("deletedAt", &RemoveIssueData::deletedAt)};
  }
};

}  // namespace domains::issue::commands
