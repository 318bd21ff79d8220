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

  static constexpr std::string_view record_name = "AddPlotPointData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("bookId", &AddPlotPointData::bookId), field("name", &AddPlotPointData::name),
                      field("incidentId", &AddPlotPointData::incidentId), field("plotId", &AddPlotPointData::plotId)};
  }
};

struct RemovePlotPointData {
  std::string plotId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "RemovePlotPointData";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("plotId", &RemovePlotPointData::plotId), field("bookId", &RemovePlotPointData::bookId),
                      field("deletedAt", &RemovePlotPointData::deletedAt)};
  }
};

}  // namespace domains::plotpoint::commands
