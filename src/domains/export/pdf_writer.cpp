/*
 * Writes the exported book as a PDF through libharu. PdfBuilder owns the document and measures the
 * font's glyph widths once in start. flow then encodes each line to WinAnsi, wraps it with those
 * widths and steps down the page. The calls must come as start, then new_page before any flow,
 * then finish. Library errors reach error_ through record_error and are checked at start and at
 * finish, so a failed draw in between surfaces only when the document is saved.
 */
#include "domains/export/pdf_writer.hpp"

#include <hpdf.h>
#include <hpdf_doc.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "domains/export/line_wrap.hpp"
#include "domains/export/win_ansi.hpp"

namespace domains::book_export {
namespace {

// Page geometry in millimetres from the lower left corner.
constexpr double left_mm = 20;
constexpr double text_width_mm = 210 - 2 * left_mm;
constexpr double top_mm = 270;
constexpr double bottom_mm = 20;
constexpr double body_start_mm = 260;
// Lines step by half a millimetre per point of their size: 6 mm at 12 pt.
constexpr double step_per_point_mm = 0.5;

constexpr double title_size = 20;
constexpr double heading_size = 16;
constexpr double text_size = 12;

// A point is 1/72 inch and an inch is 25.4 mm, so the 170 mm text width is about 481.9 pt.
double points(double mm) { return mm * 72.0 / 25.4; }

std::string library_error(HPDF_STATUS error, HPDF_STATUS detail) {
  char text[64];
  std::snprintf(text, sizeof text, "libharu error 0x%04X (detail %u)", static_cast<unsigned>(error),
                static_cast<unsigned>(detail));
  return text;
}

void record_error(HPDF_STATUS error, HPDF_STATUS detail, void* user_data) {
  // Keeps only the first error; later reports leave it unchanged.
  auto& first = *static_cast<std::optional<std::string>*>(user_data);
  if (!first) first = library_error(error, detail);
}

// The document title as a PDF text string in UTF-16 with its byte-order
// mark, so any character of the title survives (the page text cannot).
Result<void> set_title(HPDF_Doc doc, const std::string& title) {
  // Creates the information dictionary, whose title is then replaced.
  HPDF_SetInfoAttr(doc, HPDF_INFO_TITLE, "");
  if (doc->info == nullptr) return fail(error::AppError::internal("PDF generation failed: no document information"));
  const auto unicode = icu::UnicodeString::fromUTF8(title);
  // Writes big-endian UTF-16 after the FE FF mark, one byte pair per code unit. "é" gives FE FF 00
  // E9, and a character beyond the BMP goes as its two surrogates.
  std::vector<HPDF_BYTE> bytes{0xFE, 0xFF};
  bytes.reserve(2 + 2 * static_cast<std::size_t>(unicode.length()));
  for (int32_t i = 0; i < unicode.length(); ++i) {
    const char16_t unit = unicode.charAt(i);
    bytes.push_back(static_cast<HPDF_BYTE>(unit >> 8));
    bytes.push_back(static_cast<HPDF_BYTE>(unit & 0xFF));
  }
  auto* value = HPDF_Binary_New(doc->mmgr, bytes.data(), static_cast<HPDF_UINT>(bytes.size()));
  if (value == nullptr || HPDF_Dict_Add(doc->info, "Title", value) != HPDF_OK) {
    return fail(error::AppError::internal("PDF generation failed: cannot set the title"));
  }
  return {};
}

class PdfBuilder {
 public:
  // The handler holds a pointer to error_, so the builder can be neither copied nor moved.
  PdfBuilder() : doc_(HPDF_New(record_error, &error_)) {}
  ~PdfBuilder() {
    if (doc_ != nullptr) HPDF_Free(doc_);
  }
  PdfBuilder(const PdfBuilder&) = delete;
  PdfBuilder& operator=(const PdfBuilder&) = delete;

  Result<void> start(const std::string& title) {
    if (doc_ == nullptr) return generation_failed("cannot create the document");
    HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
    if (auto titled = set_title(doc_, title); !titled) return titled;
    font_ = HPDF_GetFont(doc_, "Helvetica", "WinAnsiEncoding");
    if (font_ == nullptr || error_) {
      return fail(error::AppError::internal("PDF font error: " + error_.value_or("no font")));
    }
    // Byte 0 keeps zero width. Every other byte's advance comes from the font in thousandths of
    // the font size, the unit line_wrap expects.
    for (int byte = 1; byte < 256; ++byte) {
      const auto character = static_cast<HPDF_BYTE>(byte);
      widths_[static_cast<std::size_t>(byte)] = HPDF_Font_TextWidth(font_, &character, 1).width;
    }
    return {};
  }

  void new_page() {
    if (page_ != nullptr) HPDF_Page_EndText(page_);
    page_ = HPDF_AddPage(doc_);
    HPDF_Page_SetSize(page_, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    HPDF_Page_BeginText(page_);
    // Font settings belong to a page, so the size is forgotten and the next draw sets the font
    // again.
    size_ = 0;
  }

  // Draws the lines of `text` (split at line feeds, each wrapped) from
  // `y_mm` down, going on to a new page below the bottom margin. Answers
  // where the next line would go.
  double flow(const std::string& text, double size, double y_mm) {
    const double step = size * step_per_point_mm;
    for (const auto& line : split_lines(text)) {
      const std::string encoded = win_ansi::from_utf8(line);
      auto pieces = line_wrap::wrap(encoded, widths_, size, points(text_width_mm));
      // An empty line still takes its step.
      if (pieces.empty()) pieces.emplace_back();
      for (const auto piece : pieces) {
        // The test comes before drawing, so a line at exactly 20 mm is still drawn, and only the
        // line below it moves to the top of a new page.
        if (y_mm < bottom_mm) {
          new_page();
          y_mm = top_mm;
        }
        draw(piece, size, y_mm);
        y_mm -= step;
      }
    }
    return y_mm;
  }

  Result<Bytes> finish() {
    if (page_ != nullptr) HPDF_Page_EndText(page_);
    page_ = nullptr;
    // error_ is tested before saving and again after reading, since the handler may fire during
    // either call.
    if (!error_ && HPDF_SaveToStream(doc_) == HPDF_OK) {
      Bytes bytes(HPDF_GetStreamSize(doc_));
      auto size = static_cast<HPDF_UINT32>(bytes.size());
      if (HPDF_GetContents(doc_, bytes.data(), &size) == HPDF_OK && !error_) {
        bytes.resize(size);
        return bytes;
      }
    }
    return generation_failed(error_.value_or("cannot write the document"));
  }

 private:
  void draw(std::string_view text, double size, double y_mm) {
    if (text.empty()) return;
    if (size != size_) {
      HPDF_Page_SetFontAndSize(page_, font_, static_cast<HPDF_REAL>(size));
      size_ = size;
    }
    // TextOut needs a terminated string, which a view into the encoded line is not, so the piece
    // is copied into a reused buffer.
    piece_.assign(text);
    HPDF_Page_TextOut(page_, static_cast<HPDF_REAL>(points(left_mm)), static_cast<HPDF_REAL>(points(y_mm)),
                      piece_.c_str());
  }

  static std::unexpected<error::AppError> generation_failed(const std::string& why) {
    return fail(error::AppError::internal("PDF generation failed: " + why));
  }

  std::optional<std::string> error_;
  HPDF_Doc doc_ = nullptr;
  HPDF_Font font_ = nullptr;
  HPDF_Page page_ = nullptr;
  line_wrap::GlyphWidths widths_{};
  double size_ = 0;
  std::string piece_;
};

}  // namespace

Result<Bytes> write_pdf(const ExportedBook& book) {
  PdfBuilder pdf;
  if (auto started = pdf.start(book.title); !started) return fail(started.error());

  // Title page: each text at its place, lower when the one above wrapped.
  pdf.new_page();
  double next = pdf.flow(book.title, title_size, top_mm);
  const bool has_subtitle = !is_blank(book.subtitle);
  if (has_subtitle) next = pdf.flow(book.subtitle, heading_size, std::min(body_start_mm, next));
  if (!is_blank(book.summary)) {
    // A one-line title steps 10 mm to 260 and a one-line subtitle 8 mm to 252, so the summary
    // starts at min(250, 252) = 250. A two-line title instead puts the subtitle at 250 and the
    // summary at 242.
    next = pdf.flow(book.summary, text_size, std::min(has_subtitle ? 250.0 : body_start_mm, next));
  }

  for (const auto& chapter : book.chapters) {
    pdf.new_page();
    next = pdf.flow(chapter.title, heading_size, top_mm);
    // A one-line heading steps 8 mm to 262, so the body starts at 260. A two-line heading reaches
    // 254, and the body follows it there.
    next = std::min(body_start_mm, next);
    for (const auto& line : chapter.lines) next = pdf.flow(line, text_size, next);
  }
  return pdf.finish();
}

Result<Bytes> transform_to_pdf(const book::service::CompleteBookData& book) { return write_pdf(gather_book(book)); }

}  // namespace domains::book_export
