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

// Argument of add_incident; incidentId is optional and handed to the service as it is.
struct AddIncidentData {
  std::string bookId;
  std::string name;
  std::optional<std::string> incidentId;

  VELKORA_RECORD(AddIncidentData, bookId, name, incidentId);
};

// Argument of remove_incident; deletedAt is handed on as its seconds value.
struct RemoveIncidentData {
  std::string bookId;
  std::string incidentId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(RemoveIncidentData, bookId, incidentId, deletedAt);
};

}  // namespace domains::incident::commands
