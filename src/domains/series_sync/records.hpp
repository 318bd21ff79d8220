// The argument and the answer of a series field push.
#pragma once

#include <cstdint>
#include <string>

#include "helpers/json_record.hpp"

namespace domains::series_sync {

struct SeriesSyncUploadPayload {
  std::string type;  // "character", "world", "spell" or "location"
  std::string bookElementId;
  std::string field;
  std::string value;  // plain text, possibly empty

  VELKORA_RECORD(SeriesSyncUploadPayload, type, bookElementId, field, value);
};

struct SeriesSyncUploadResponse {
  bool success = false;
  std::uint64_t updatedCount = 0;  // book rows changed

  VELKORA_RECORD(SeriesSyncUploadResponse, success, updatedCount);
};

}  // namespace domains::series_sync
