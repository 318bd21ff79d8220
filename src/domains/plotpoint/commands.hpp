// The plot point commands of the story settings screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::plotpoint::commands {

struct AddPlotPointData {
  std::string bookId;
  std::string name;
  std::string incidentId;  // "" for none; null is refused
  std::optional<std::string> plotId;

  VELKORA_RECORD(AddPlotPointData, bookId, name, incidentId, plotId);
};

struct RemovePlotPointData {
  std::string plotId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(RemovePlotPointData, plotId, bookId, deletedAt);
};

}  // namespace domains::plotpoint::commands
