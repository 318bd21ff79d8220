// Breaking a line of one-byte-encoded text into pieces no wider than the
// text width, at spaces where it can, inside a word too long for a line
// otherwise.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace domains::book_export::line_wrap {

// The advance of every byte of the encoding, in thousandths of the font size.
using GlyphWidths = std::array<double, 256>;

// Pieces of `line` in order, each at most `max_width` wide at `font_size`
// (same unit for both). The space a line breaks at is dropped, and so are
// spaces that would start a continuation; leading spaces of the line stay.
// A piece holds at least one byte, so a width smaller than one glyph still
// ends. An empty line gives no piece.
std::vector<std::string_view> wrap(std::string_view line, const GlyphWidths& widths, double font_size,
                                   double max_width);

}  // namespace domains::book_export::line_wrap
