#include "helpers/html_to_text.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "helpers/regex.hpp"

namespace helpers {
namespace {

// Decodes the entities the editor's HTML uses, each once: the text that
// a replacement produces is never looked at again, so "&amp;lt;" stays "&lt;".
std::string decode_entities(const std::string& text) {
  static constexpr std::array<std::pair<std::string_view, char>, 7> entities{{
      {"&apos;", '\''},
      {"&quot;", '"'},
      {"&amp;", '&'},
      {"&lt;", '<'},
      {"&gt;", '>'},
      {"&#39;", '\''},
      // The chapter HTML writes apostrophes this way.
      {"&#039;", '\''},
  }};
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    bool decoded = false;
    if (text[i] == '&') {
      for (const auto& [entity, character] : entities) {
        if (std::string_view(text).substr(i, entity.size()) == entity) {
          out.push_back(character);
          i += entity.size();
          decoded = true;
          break;
        }
      }
    }
    if (!decoded) out.push_back(text[i++]);
  }
  return out;
}

}  // namespace

std::string html_to_text(const std::string& html) {
  static const Regex paragraph_tags("(?i)</?p[^>]*>");
  static const Regex line_breaks("(?i)<br\\s*/?>");
  static const Regex span_and_heading_tags("(?i)</?(span|h[1-6])[^>]*>");
  static const Regex blank_lines("\\r?\\n\\s*\\n");
  static const Regex blank_runs("[ \\t]+");
  static const Regex outer_white_space("\\A\\s+|\\s+\\z");

  std::string text = paragraph_tags.replace_all(html, "\n");
  text = line_breaks.replace_all(text, "\n");
  text = span_and_heading_tags.replace_all(text, "");
  text = decode_entities(text);
  text = blank_lines.replace_all(text, "\n");
  text = blank_runs.replace_all(text, " ");
  return outer_white_space.replace_all(text, "");
}

}  // namespace helpers
