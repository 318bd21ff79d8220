// The tags of a story-bible entry as stored in its `tags` column (once
// decrypted): the compact JSON array of tag ids, in the author's order,
// duplicates kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace helpers::tag_id_list {

// The ids of a stored list; a text that is not a JSON array of texts reads
// as no ids.
std::vector<std::string> read(std::string_view text);

// The stored text of `ids`: "[\"a\",\"b\"]" without blanks; "[]" should
// the list not be writable.
std::string write(const std::vector<std::string>& ids);

// `ids` without any occurrence of `removed`, the others in their order.
std::vector<std::string> without_tag_id(const std::vector<std::string>& ids, std::string_view removed);

}  // namespace helpers::tag_id_list
