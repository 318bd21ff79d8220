#include "domains/chapter/export_text.hpp"

#include "domains/chapter/tip_tap_to_html.hpp"
#include "domains/chapter_content/document_text.hpp"
#include "helpers/html_to_text.hpp"
#include "helpers/regex.hpp"

namespace domains::chapter::service {

std::string export_text_of_html(const std::string& html) {
  // The HTML form escapes every "<" of the user's text, so each one left is
  // a tag. html_to_text handles paragraph (any tag opening with "p", so also
  // "pre"), line-break, span and heading tags; every other tag goes here,
  // before its entities are decoded, so typed angle brackets survive.
  static const helpers::Regex heading_ends("(?i)</h[1-6]\\s*>");
  static const helpers::Regex other_tags("(?i)<(?!/?p|br\\b|/?span\\b|/?h[1-6]\\b)[^>]*>");
  return helpers::html_to_text(other_tags.replace_all(heading_ends.replace_all(html, "<br>"), ""));
}

std::string export_text_of_document(const std::string& document_text) {
  const auto document = chapter_content::document_text::from_stored_text(document_text);
  const auto html = tip_tap_to_html::render_tip_tap_node(tip_tap_to_html::parse_node(document));
  return export_text_of_html(html);
}

}  // namespace domains::chapter::service
