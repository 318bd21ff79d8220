// The editor's document (a ProseMirror node tree as the TipTap editor writes
// it) in its parsed form, and its conversion to HTML for the exports.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace domains::chapter::service::tip_tap_to_html {

struct TipTapMark {
  // The empty text when the member is missing or not a string.
  std::string type;
  std::optional<nlohmann::json> attrs;
};

// Every member is absent when the JSON member is missing or of another kind.
struct TipTapNode {
  std::optional<std::string> type;
  std::optional<nlohmann::json> attrs;
  std::optional<std::vector<TipTapNode>> content;
  std::optional<std::string> text;
  std::optional<std::vector<TipTapMark>> marks;
};

// Reads any JSON value; a value that is not an object gives an empty node.
// Never fails.
TipTapNode parse_node(const nlohmann::json& value);

// The node's HTML. Unknown kinds, `doc` included, render their children
// only; nothing here fails.
std::string render_tip_tap_node(const TipTapNode& node);

// & < > " ' replaced by their entities (& first, so nothing is escaped twice).
std::string escape_html_characters(std::string_view text);

}  // namespace domains::chapter::service::tip_tap_to_html
