// The pieces of the export that turn user text into document text: the
// chapter's plain text, line wrapping, the PDF font's encoding and XML text.
#include "domains/chapter/export_text.hpp"

#include <gtest/gtest.h>

#include "domains/export/line_wrap.hpp"
#include "domains/export/win_ansi.hpp"
#include "domains/export/xml_text.hpp"

namespace {

using domains::chapter::service::export_text_of_document;
using domains::chapter::service::export_text_of_html;
namespace line_wrap = domains::book_export::line_wrap;

TEST(ExportText, TheHtmlFormsOwnTagsGoAndHeadingsEndTheirLine) {
  // Formatting tags disappear without adding spaces, while paragraphs, headings, list items and
  // line breaks each end a line.
  const std::pair<const char*, const char*> cases[] = {
      {"<p><strong>gras</strong> et <em>penché</em> <u>s</u><s>b</s><code>c</code></p>", "gras et penché sbc"},
      {"<h2>Intertitre</h2><h3>Sous</h3><p>Suite</p>", "Intertitre\nSous\nSuite"},
      {"<ul><li><p>un</p></li><li><p>deux</p></li></ul><hr /><blockquote><p>cité</p></blockquote>", "un\ndeux\ncité"},
      {"<p><a href=\"https://x.example/?a=1&amp;b=2\">lien</a></p>", "lien"},
      {"<pre><code>ligne 1\nligne 2</code></pre>", "ligne 1\nligne 2"},
      // Typed angle brackets and a typed reference survive as typed.
      {"<p>a &lt;b&gt; c &amp;lt; d &quot;e&quot; &#039;f&#039;</p>", "a <b> c &lt; d \"e\" 'f'"},
      {"<p>un<br />deux</p><p>\xC2\xA0</p><p>trois</p>", "un\ndeux\ntrois"},
  };
  for (const auto& [html, text] : cases) EXPECT_EQ(export_text_of_html(html), text) << html;
}

TEST(ExportText, StoredTextThatIsNoDocumentIsEmpty) {
  // Empty or unparsable stored text gives an empty string instead of a failure. Parsed text comes
  // back unescaped, so "x < y" stays as it is.
  EXPECT_EQ(export_text_of_document(""), "");
  EXPECT_EQ(export_text_of_document("{not json"), "");
  EXPECT_EQ(export_text_of_document(R"({"type":"doc","content":[{"type":"paragraph","content":[{"type":"text",)"
                                    R"("text":"x < y"}]}]})"),
            "x < y");
}

TEST(ExportText, LinesWrapAtSpacesAndInsideOverlongWords) {
  line_wrap::GlyphWidths widths{};
  widths.fill(1000);  // every glyph one em wide: a width of 5 holds 5 bytes
  using Pieces = std::vector<std::string_view>;
  // Spaces at a break are dropped ("ab   cdefgh"), but leading spaces stay in the first piece ("
  // abc"). A word of exactly five bytes fills a line alone, and longer words are cut at the width.
  const std::pair<const char*, Pieces> cases[] = {
      {"", Pieces{}},
      {"short", Pieces{"short"}},
      {"ab cd ef", Pieces{"ab cd", "ef"}},
      {"abcdefghijkl", Pieces{"abcde", "fghij", "kl"}},
      {"ab   cdefgh", Pieces{"ab", "cdefg", "h"}},
      {"  abcdef", Pieces{"  abc", "def"}},
      {"abcde fgh", Pieces{"abcde", "fgh"}},
  };
  for (const auto& [line, pieces] : cases) EXPECT_EQ(line_wrap::wrap(line, widths, 10, 50), pieces) << line;
  // A width narrower than one glyph still ends, one byte per piece.
  EXPECT_EQ(line_wrap::wrap("abc", widths, 10, 1), (Pieces{"a", "b", "c"}));
}

TEST(ExportText, WinAnsiKeepsWhatTheFontHasAndMarksTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"abc (x) \\ é « » €", "abc (x) \\ \xE9 \xAB \xBB \x80"},
      {"“quoted” – — … œ Ÿ", "\x93quoted\x94 \x96 \x97 \x85 \x9C \x9F"},
      {"→ ő 日本 😀", "? ? ?? ?"},
      {"a\x01"
       "b\x7F"
       "c",
       "a?b?c"},
      {"\xC3 bad \xFF", "? bad ?"},
  };
  for (const auto& [utf8, encoded] : cases) {
    EXPECT_EQ(domains::book_export::win_ansi::from_utf8(utf8), encoded) << utf8;
  }
}

TEST(ExportText, XmlTextIsEscapedAndForbiddenCharactersDropped) {
  // Only the double quote, ampersand and angle brackets are escaped; the single quote is kept.
  // Tab, newline and carriage return stay, while other control characters and NUL are dropped. In
  // the fourth case the two sequences before " ok" are dropped and the one after is kept.
  // Malformed bytes are dropped, leaving their surrounding spaces ("bad   end").
  const std::pair<std::string, std::string> cases[] = {
      {"a & b < c > d \"e\" 'f'", "a &amp; b &lt; c &gt; d &quot;e&quot; 'f'"},
      {std::string("t\tl\nr\rz\x01\x0B\x1F", 11), "t\tl\nr\rz"},
      {std::string("nul\0!", 5), "nul!"},
      {"\xEF\xBF\xBE\xEF\xBF\xBF ok \xEF\xBF\xBD", " ok \xEF\xBF\xBD"},
      {"é 日本 😀", "é 日本 😀"},
      {"bad \xC3 \xED\xA0\x80 end", "bad   end"},
  };
  for (const auto& [text, xml] : cases) EXPECT_EQ(domains::book_export::xml_text::escaped(text), xml) << text;
}

}  // namespace
