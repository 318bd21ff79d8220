// The incident commands of the story settings screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::incident::commands {

struct AddIncidentData {
  std::string bookId;
  std::string name;
  std::optional<std::string> incidentId;

  static constexpr std::string_view record_name = "AddIncidentData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("bookId", &AddIncidentData::bookId), field("name", &AddIncidentData::name),
                      field("incidentId", &AddIncidentData::incidentId)};
  }
};

struct RemoveIncidentData {
  std::string bookId;
  std::string incidentId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "RemoveIncidentData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("bookId", &RemoveIncidentData::bookId),
                      field("incidentId", &RemoveIncidentData::incidentId),
                      field("deletedAt", &RemoveIncidentData::deletedAt)};
  }
};

}  // namespace domains::incident::commands
