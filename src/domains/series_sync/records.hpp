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

  static constexpr std::string_view record_name = "SeriesSyncUploadPayload";
  static constexpr auto fields() {
    using P = SeriesSyncUploadPayload;
    return std::tuple{helpers::json_record::field("type", &P::type),
                      helpers::json_record::field("bookElementId", &P::bookElementId),
                      helpers::json_record::field("field", &P::field),
                      helpers::json_record::field("value", &P::value)};
  }
};

struct SeriesSyncUploadResponse {
  bool success = false;
  std::uint64_t updatedCount = 0;  // book rows changed

  static constexpr std::string_view record_name = "SeriesSyncUploadResponse";
  static constexpr auto fields() {
    return std::tuple{helpers::json_record::field("success", &SeriesSyncUploadResponse::success),
                      helpers::json_record::field("updatedCount", &SeriesSyncUploadResponse::updatedCount)};
  }
};

}  // namespace domains::series_sync
