/*
 * Turns an editor document into HTML in two passes: parse_node copies a JSON tree into TipTapNode
 * values, keeping only members of the expected JSON kind, and render_tip_tap_node walks that tree,
 * recursing through render_children for block kinds and render_text for text leaves. Every piece
 * of text and every attribute that reaches the output goes through append_escaped, which
 * escape_html_characters also serves. Both passes recurse once per nesting level, so their depth
 * follows the document's.
 */
#include "domains/chapter/tip_tap_to_html.hpp"

#include <cstdint>
#include <limits>

namespace domains::chapter::service::tip_tap_to_html {
namespace {

using nlohmann::json;

constexpr std::string_view no_break_space = "\xC2\xA0";

// Answers a pointer into `object` itself, valid while that JSON lives; null when the key is
// missing.
const json* member(const json& object, const char* key) {
  auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

std::optional<std::string> string_member(const json& object, const char* key) {
  const json* value = member(object, key);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<json> object_member(const json& object, const char* key) {
  const json* value = member(object, key);
  if (value == nullptr || !value->is_object()) return std::nullopt;
  return *value;
}

// Each input byte is looked at once and either replaced or copied, so an entity written here is
// never escaped again; other bytes, multi-byte UTF-8 included, pass unchanged.
void append_escaped(std::string& out, std::string_view text) {
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#039;"; break;
      default: out.push_back(c);
    }
  }
}

// A heading level is taken only from a JSON integer that fits in 64 signed
// bits; 2.0, "2" or an overlarge number fall back to 1.
std::string heading_level(const std::optional<json>& attrs) {
  if (!attrs) return "1";
  const json* level = member(*attrs, "level");
  if (level == nullptr) return "1";
  // nlohmann::json reads a non-negative integer as unsigned, and is_number_integer is true for it
  // too, so this branch must come first to apply the bound before the signed read below.
  if (level->is_number_unsigned()) {
    const auto value = level->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return "1";
    return std::to_string(value);
  }
  if (level->is_number_integer()) return std::to_string(level->get<std::int64_t>());
  return "1";
}

// The alignment attribute of paragraphs and headings. The value comes from
// stored or server documents, so it is escaped like every other text that
// reaches the HTML; the editor's own values (left, center, ...) are unchanged.
std::string alignment(const std::optional<json>& attrs) {
  if (!attrs) return {};
  auto align = string_member(*attrs, "textAlign");
  if (!align) return {};
  std::string out = " style=\"text-align: ";
  append_escaped(out, *align);
  out += '"';
  return out;
}

std::string render_text(const TipTapNode& node) {
  std::string html;
  if (node.text) {
    append_escaped(html, *node.text);
  } else {
    // A text node without text renders as no_break_space rather than as nothing.
    html = no_break_space;
  }
  if (!node.marks) return html;
  // The first mark is the innermost element.
  for (const auto& mark : *node.marks) {
    if (mark.type == "bold") {
      html = "<strong>" + html + "</strong>";
    } else if (mark.type == "italic") {
      html = "<em>" + html + "</em>";
    } else if (mark.type == "underline") {
      html = "<u>" + html + "</u>";
    } else if (mark.type == "strike") {
      html = "<s>" + html + "</s>";
    } else if (mark.type == "code") {
      html = "<code>" + html + "</code>";
    } else if (mark.type == "link") {
      std::string open = "<a href=\"";
      // The href is escaped like text; a link mark without attrs or without a string href gets #
      // instead.
      auto href = mark.attrs ? string_member(*mark.attrs, "href") : std::nullopt;
      if (href) {
        append_escaped(open, *href);
      } else {
        open += '#';
      }
      html = open + "\">" + html + "</a>";
    }
  }
  return html;
}

std::string render_children(const TipTapNode& node) {
  std::string html;
  if (node.content) {
    for (const auto& child : *node.content) html += render_tip_tap_node(child);
  }
  return html;
}

}  // namespace

TipTapNode parse_node(const json& value) {
  TipTapNode node;
  if (!value.is_object()) return node;
  // Children are parsed before the node's own members; an element that is not an object becomes an
  // empty node, which renders as nothing because it has no type.
  if (const json* content = member(value, "content"); content != nullptr && content->is_array()) {
    std::vector<TipTapNode> children;
    children.reserve(content->size());
    for (const auto& child : *content) children.push_back(parse_node(child));
    node.content = std::move(children);
  }
  node.type = string_member(value, "type");
  node.text = string_member(value, "text");
  node.attrs = object_member(value, "attrs");
  if (const json* marks = member(value, "marks"); marks != nullptr && marks->is_array()) {
    std::vector<TipTapMark> list;
    list.reserve(marks->size());
    for (const auto& element : *marks) {
      TipTapMark mark;
      // A mark that is not an object keeps its place in the list with an empty type.
      if (element.is_object()) {
        mark.type = string_member(element, "type").value_or("");
        mark.attrs = object_member(element, "attrs");
      }
      list.push_back(std::move(mark));
    }
    node.marks = std::move(list);
  }
  return node;
}

std::string render_tip_tap_node(const TipTapNode& node) {
  if (!node.type) return {};
  const std::string& kind = *node.type;
  if (kind == "text") return render_text(node);

  std::string children = render_children(node);
  if (kind == "paragraph") {
    // An empty paragraph is given no_break_space; an empty heading or list is not.
    if (children.empty()) children = no_break_space;
    return "<p" + alignment(node.attrs) + ">" + children + "</p>";
  }
  if (kind == "heading") {
    const std::string level = heading_level(node.attrs);
    return "<h" + level + alignment(node.attrs) + ">" + children + "</h" + level + ">";
  }
  if (kind == "listItem") return "<li>" + children + "</li>";
  if (kind == "bulletList") return "<ul>" + children + "</ul>";
  if (kind == "orderedList") return "<ol>" + children + "</ol>";
  if (kind == "blockquote") return "<blockquote>" + children + "</blockquote>";
  if (kind == "codeBlock") return "<pre><code>" + children + "</code></pre>";
  if (kind == "hardBreak") return "<br />";
  if (kind == "horizontalRule") return "<hr />";
  return children;
}

std::string escape_html_characters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_escaped(out, text);
  return out;
}

}  // namespace domains::chapter::service::tip_tap_to_html
