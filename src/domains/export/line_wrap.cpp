/*
 * Wraps one line by greedy measurement. Byte advances are summed, in thousandths of the font size,
 * until the next byte would pass the limit, and the piece is then cut back to the last space that
 * follows a word.
 */
#include "domains/export/line_wrap.hpp"

namespace domains::book_export::line_wrap {

std::vector<std::string_view> wrap(std::string_view line, const GlyphWidths& widths, double font_size,
                                   double max_width) {
  std::vector<std::string_view> pieces;
  // Brings the width into the table's unit, so 481.9 pt at 12 pt gives about 40158.
  const double limit = max_width * 1000.0 / font_size;
  std::size_t start = 0;
  while (start < line.size()) {
    double width = 0;
    std::size_t last_space = std::string_view::npos;
    bool word_seen = false;  // leading spaces are no place to break
    std::size_t i = start;
    for (; i < line.size(); ++i) {
      const double advance = widths[static_cast<unsigned char>(line[i])];
      if (width + advance > limit && i > start) break;
      if (line[i] == ' ') {
        if (word_seen) last_space = i;
      } else {
        word_seen = true;
      }
      width += advance;
    }
    if (i == line.size()) {
      pieces.push_back(line.substr(start));
      break;
    }
    std::size_t end = i;
    // With every advance 500, a limit of 2000 and "ab cde", the "d" overflows at i = 4. It is not
    // a space, so the cut moves back to the space at 2, giving "ab" and then "cde".
    if (line[i] != ' ' && last_space != std::string_view::npos) end = last_space;
    // A piece ends at its last word.
    while (word_seen && end > start && line[end - 1] == ' ') --end;
    pieces.push_back(line.substr(start, end - start));
    start = end;
    while (start < line.size() && line[start] == ' ') ++start;
  }
  return pieces;
}

}  // namespace domains::book_export::line_wrap
