// The time of a deletion as command arguments carry it. Deletion times are
// stored in Unix seconds; a caller that sends milliseconds by mistake is
// recognised here, at the command boundary, once for every command: no time
// in seconds reaches 100,000,000,000 before the year 5138.
#pragma once

#include <cstdint>

#include "helpers/json_record.hpp"

namespace helpers {

inline constexpr std::int64_t plainly_milliseconds_above = 100'000'000'000;

// `given` in seconds: unchanged when it already is, divided by 1000 when it
// is plainly in milliseconds.
constexpr std::int64_t deletion_time_in_seconds(std::int64_t given) {
  return given > plainly_milliseconds_above ? given / 1000 : given;
}

// A record field read as a 64-bit integer (same complaints as any i64) and
// kept in seconds.
struct DeletionTime {
  std::int64_t seconds = 0;

  static json_record::Complaint read_json(const json_record::Json& value, DeletionTime& out) {
    std::int64_t given = 0;
    if (auto complaint = json_record::read_value(value, given)) return complaint;
    out.seconds = deletion_time_in_seconds(given);
    return std::nullopt;
  }
  std::int64_t json_value() const { return seconds; }
};

}  // namespace helpers
