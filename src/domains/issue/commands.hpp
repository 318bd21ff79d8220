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
  // When absent a new id is made; a supplied id, even an empty one, is kept.
  std::optional<std::string> issueId;

  VELKORA_RECORD(AddIssueData, bookId, name, issueId);
};

struct RemoveIssueData {
  // Not read by remove_issue.
  std::string bookId;
  std::string issueId;
  // Only its seconds reach the service.
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(RemoveIssueData, bookId, issueId, deletedAt);
};

}  // namespace domains::issue::commands
