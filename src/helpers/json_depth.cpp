/*
 * Walks nesting with an explicit stack of value-depth pairs, not recursion.
 */
#include "helpers/json_depth.hpp"

#include <utility>
#include <vector>

namespace helpers {

bool nested_deeper_than(const nlohmann::json& value, std::size_t limit) {
  std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&value, 0}};
  while (!pending.empty()) {
    const auto [current, depth] = pending.back();
    pending.pop_back();
    if (!current->is_structured()) continue;
    // A container at depth d is level d+1: [[1]] with limit 1 fails at the inner array.
    if (depth + 1 > limit) return true;
    for (const auto& child : *current) {
      if (child.is_structured()) pending.emplace_back(&child, depth + 1);
    }
  }
  return false;
}

}  // namespace helpers
