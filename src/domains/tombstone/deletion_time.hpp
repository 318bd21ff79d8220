// Deletion times are stored in Unix seconds. Callers that send
// milliseconds by mistake are recognised at the command boundary: no time
// in seconds reaches 100,000,000,000 before the year 5138.
#pragma once

#include <cstdint>

namespace domains::tombstone {

inline constexpr std::int64_t plainly_milliseconds_above = 100'000'000'000;

// `given` in seconds: unchanged when it already is, divided by 1000 when it
// is plainly in milliseconds.
constexpr std::int64_t deletion_time_in_seconds(std::int64_t given) {
  return given > plainly_milliseconds_above ? given / 1000 : given;
}

}  // namespace domains::tombstone
