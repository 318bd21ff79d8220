// The records of a tag of spells, of series spells or of notes: a tag as
// the interface lists it and the edit of one. Each use keeps its own record
// name, the one the argument reader's complaints and the interface's
// generated types show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "helpers/json_record.hpp"

namespace domains {

template <const std::string_view& Name>
struct TagProps {
  std::string id;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(TagProps, id, name, color);
};

template <const std::string_view& Name>
struct TagUpdate {
  std::string tagId;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view record_name = Name;
  VELKORA_FIELDS(TagUpdate, tagId, name, color);
};

}  // namespace domains
