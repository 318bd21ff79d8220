/*
 * Converts between the stored JSON text of a tag list and a vector of ids with nlohmann::json;
 * read and write sit at the storage edge, and without_tag_id filters in memory between them.
 */
#include "helpers/tag_id_list.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace helpers::tag_id_list {

std::vector<std::string> read(std::string_view text) {
  // Parsing without exceptions yields a discarded value on bad text, which is not an array.
  const auto parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_array()) return {};
  std::vector<std::string> ids;
  ids.reserve(parsed.size());
  for (const auto& element : parsed) {
    // One element that is not a text voids the whole list.
    if (!element.is_string()) return {};
    ids.push_back(element.get<std::string>());
  }
  return ids;
}

std::string write(const std::vector<std::string>& ids) {
  try {
    return nlohmann::json(ids).dump();
  } catch (const nlohmann::json::exception&) {
    // An id that is not UTF-8 cannot be written as JSON.
    return "[]";
  }
}

std::vector<std::string> without_tag_id(const std::vector<std::string>& ids, std::string_view removed) {
  std::vector<std::string> kept;
  kept.reserve(ids.size());
  std::copy_if(ids.begin(), ids.end(), std::back_inserter(kept), [&](const std::string& id) { return id != removed; });
  return kept;
}

}  // namespace helpers::tag_id_list
