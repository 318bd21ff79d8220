// Record ids and times shared by every domain service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace helpers {

// The id a caller supplied, unchanged (an empty one included), or a new
// random lower-case UUID version 4.
std::string create_unique_id(const std::optional<std::string>& given = std::nullopt);

// Unix time in whole seconds; 0 when the clock reads before 1970.
std::int64_t timestamp_in_seconds();

// Fills `size` bytes from the system's secure generator. Aborts only when the
// generator itself is broken, which leaves nothing safe to do.
void secure_random_bytes(unsigned char* out, std::size_t size);

// Lower-case hex of bytes.
std::string to_hex(const unsigned char* data, std::size_t size);

}  // namespace helpers
