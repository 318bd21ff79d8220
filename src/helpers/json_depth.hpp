// How deeply a JSON value nests arrays and objects. Writing, rendering and
// comparing values recurse once per level, so a value from outside that nests
// without bound could exhaust the stack; callers refuse such values first.
#pragma once

#include <cstddef>

#include <nlohmann/json.hpp>

namespace helpers {

// The deepest nesting any caller of ours accepts. Editor documents, the
// deepest values the program handles, stay far below it.
inline constexpr std::size_t max_json_depth = 256;

// True when the value holds an array or object more than `limit` levels
// deep (a bare scalar is depth 0, [] and {} are depth 1). Never recurses.
bool nested_deeper_than(const nlohmann::json& value, std::size_t limit = max_json_depth);

}  // namespace helpers
