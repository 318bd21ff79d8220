/*
 * Checks how TipTap editor JSON becomes HTML for the export and then plain text. Every case goes
 * one way: nlohmann parses the text, parse_node turns it into the typed node form,
 * render_tip_tap_node writes HTML, and helpers::html_to_text reduces that HTML. Separate tests pin
 * down that an alignment value stays escaped inside its style attribute, which members parse_node
 * keeps for each JSON kind, and escape_html_characters on its own.
 */
#include "domains/chapter/tip_tap_to_html.hpp"

#include <gtest/gtest.h>

#include "helpers/html_to_text.hpp"

namespace {

namespace tip_tap = domains::chapter::service::tip_tap_to_html;
using nlohmann::json;

// json::parse throws on malformed text, so every document handed to it must be valid JSON;
// rendering only sees the parsed node form.
std::string html_of(const std::string& document) {
  return tip_tap::render_tip_tap_node(tip_tap::parse_node(json::parse(document)));
}

// What an empty paragraph renders between its tags; html_to_text drops such a paragraph from the
// text.
const std::string nbsp = "\xC2\xA0";

// Each document, the HTML the export renders from it and the plain text the
// export finally writes (the HTML through helpers::html_to_text).
TEST(TipTapToHtml, DocumentsToHtmlAndText) {
  // One row per document: its JSON text, the exact HTML, and the exact text html_to_text makes of
  // that HTML. That column shows html_to_text decoding entities, putting paragraphs and breaks on
  // their own lines, collapsing blank paragraphs, dropping pre, and keeping tags it does not
  // handle such as em, strong, a, hr, li and out-of-range headings.
  struct Case {
    const char* name;
    std::string document;
    std::string html;
    std::string text;
  };
  // Rules fixed here: marks wrap from the first inward; a link keeps only an escaped href, "#"
  // when missing or not text; a heading level counts only as an integer, so 2.0 and "2" give h1,
  // any signed 64-bit value passes through, and 9223372036854775808, one past that range, gives
  // h1; types and marks match by case; unknown kinds render their children; a non-object renders
  // nothing; an empty paragraph gets the filler, an empty heading does not.
  const Case cases[] = {
      {"two paragraphs, nothing between",
       R"({"type":"doc","content":[{"type":"paragraph","content":[{"type":"text","text":"a"}]},
           {"type":"paragraph","content":[{"type":"text","text":"b"}]}]})",
       "<p>a</p><p>b</p>", "a\nb"},
      {"the editor's empty document", R"({"type":"doc","content":[{"type":"paragraph","content":[]}]})",
       "<p>" + nbsp + "</p>", ""},
      {"paragraph without content", R"({"type":"paragraph"})", "<p>" + nbsp + "</p>", ""},
      {"paragraph whose only text is empty", R"({"type":"paragraph","content":[{"type":"text","text":""}]})",
       "<p>" + nbsp + "</p>", ""},
      {"text node without text", R"({"type":"paragraph","content":[{"type":"text"}]})", "<p>" + nbsp + "</p>", ""},
      {"empty paragraphs between text collapse in the text",
       R"({"type":"doc","content":[{"type":"paragraph","content":[{"type":"text","text":"a"}]},{"type":"paragraph"},
           {"type":"paragraph"},{"type":"paragraph","content":[{"type":"text","text":"b"}]}]})",
       "<p>a</p><p>" + nbsp + "</p><p>" + nbsp + "</p><p>b</p>", "a\nb"},
      {"centred paragraph",
       R"({"type":"paragraph","attrs":{"textAlign":"center"},"content":[{"type":"text","text":"a"}]})",
       R"(<p style="text-align: center">a</p>)", "a"},
      {"null alignment", R"({"type":"paragraph","attrs":{"textAlign":null},"content":[{"type":"text","text":"a"}]})",
       "<p>a</p>", "a"},
      {"heading without attrs", R"({"type":"heading","content":[{"type":"text","text":"T"}]})", "<h1>T</h1>", "T"},
      {"heading 3 aligned right",
       R"({"type":"heading","attrs":{"level":3,"textAlign":"right"},"content":[{"type":"text","text":"T"}]})",
       R"(<h3 style="text-align: right">T</h3>)", "T"},
      {"heading level 2.0", R"({"type":"heading","attrs":{"level":2.0},"content":[{"type":"text","text":"T"}]})",
       "<h1>T</h1>", "T"},
      {"heading level as text", R"({"type":"heading","attrs":{"level":"2"},"content":[{"type":"text","text":"T"}]})",
       "<h1>T</h1>", "T"},
      // Out-of-range levels pass through; the text keeps the tags html_to_text
      // does not know.
      {"heading level 7", R"({"type":"heading","attrs":{"level":7},"content":[{"type":"text","text":"T"}]})",
       "<h7>T</h7>", "<h7>T</h7>"},
      {"heading level 0", R"({"type":"heading","attrs":{"level":0},"content":[{"type":"text","text":"T"}]})",
       "<h0>T</h0>", "<h0>T</h0>"},
      {"heading level -2", R"({"type":"heading","attrs":{"level":-2},"content":[{"type":"text","text":"T"}]})",
       "<h-2>T</h-2>", "<h-2>T</h-2>"},
      {"heading level above 64 bits",
       R"({"type":"heading","attrs":{"level":9223372036854775808},"content":[{"type":"text","text":"T"}]})",
       "<h1>T</h1>", "T"},
      {"heading level at the 64-bit limit",
       R"({"type":"heading","attrs":{"level":9223372036854775807},"content":[]})",
       "<h9223372036854775807></h9223372036854775807>", "<h9223372036854775807></h9223372036854775807>"},
      {"escaping and entities",
       R"({"type":"paragraph","content":[{"type":"text","text":"A & B's <i> \"q\""}]})",
       "<p>A &amp; B&#039;s &lt;i&gt; &quot;q&quot;</p>", "A & B's <i> \"q\""},
      {"an entity typed by the author stays as typed",
       R"({"type":"paragraph","content":[{"type":"text","text":"&lt; &amp;"}]})", "<p>&amp;lt; &amp;amp;</p>",
       "&lt; &amp;"},
      {"bold then italic", R"({"type":"text","text":"a","marks":[{"type":"bold"},{"type":"italic"}]})",
       "<em><strong>a</strong></em>", "<em><strong>a</strong></em>"},
      {"italic then bold", R"({"type":"text","text":"a","marks":[{"type":"italic"},{"type":"bold"}]})",
       "<strong><em>a</em></strong>", "<strong><em>a</em></strong>"},
      {"underline, strike, code",
       R"({"type":"text","text":"a","marks":[{"type":"underline"},{"type":"strike"},{"type":"code"}]})",
       "<code><s><u>a</u></s></code>", "<code><s><u>a</u></s></code>"},
      {"link with its target and other attrs dropped",
       R"({"type":"text","text":"x","marks":[{"type":"link","attrs":{"href":"https://e.x/?a=1&b=\"2\"",
           "target":"_blank","rel":"noopener","class":null,"title":null}}]})",
       R"(<a href="https://e.x/?a=1&amp;b=&quot;2&quot;">x</a>)", R"(<a href="https://e.x/?a=1&b="2"">x</a>)"},
      {"link without attrs", R"({"type":"text","text":"x","marks":[{"type":"link"}]})", "<a href=\"#\">x</a>",
       "<a href=\"#\">x</a>"},
      {"link whose href is not text", R"({"type":"text","text":"x","marks":[{"type":"link","attrs":{"href":5}}]})",
       "<a href=\"#\">x</a>", "<a href=\"#\">x</a>"},
      {"link inside bold",
       R"({"type":"text","text":"x","marks":[{"type":"link","attrs":{"href":"h"}},{"type":"bold"}]})",
       "<strong><a href=\"h\">x</a></strong>", "<strong><a href=\"h\">x</a></strong>"},
      {"unknown mark, mark without type, mark that is not an object",
       R"({"type":"text","text":"a","marks":[{"type":"highlight"},{"attrs":{}},7,{"type":"Bold"}]})", "a", "a"},
      {"text node ignores its content and attrs",
       R"({"type":"text","text":"a","attrs":{"textAlign":"center"},"content":[{"type":"text","text":"b"}]})", "a",
       "a"},
      {"hard break", R"({"type":"paragraph","content":[{"type":"text","text":"a"},{"type":"hardBreak"},
           {"type":"text","text":"b"}]})",
       "<p>a<br />b</p>", "a\nb"},
      {"horizontal rule", R"({"type":"doc","content":[{"type":"horizontalRule"}]})", "<hr />", "<hr />"},
      {"bullet list", R"({"type":"bulletList","content":[{"type":"listItem","content":[{"type":"paragraph",
           "content":[{"type":"text","text":"a"}]}]}]})",
       "<ul><li><p>a</p></li></ul>", "<ul><li>\na\n</li></ul>"},
      {"ordered list drops start and type", R"({"type":"orderedList","attrs":{"start":3,"type":null},
           "content":[{"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"a"}]}]},
           {"type":"listItem","content":[{"type":"paragraph","content":[{"type":"text","text":"b"}]}]}]})",
       "<ol><li><p>a</p></li><li><p>b</p></li></ol>", "<ol><li>\na\n</li><li>\nb\n</li></ol>"},
      {"blockquote of two paragraphs", R"({"type":"blockquote","content":[{"type":"paragraph",
           "content":[{"type":"text","text":"a"}]},{"type":"paragraph","content":[{"type":"text","text":"b"}]}]})",
       "<blockquote><p>a</p><p>b</p></blockquote>", "<blockquote>\na\nb\n</blockquote>"},
      {"code block drops its language and escapes",
       R"({"type":"codeBlock","attrs":{"language":"cpp"},"content":[{"type":"text","text":"if (a<b) {}"}]})",
       "<pre><code>if (a&lt;b) {}</code></pre>", "<code>if (a<b) {}</code>"},
      {"alignment only on paragraphs and headings",
       R"({"type":"blockquote","attrs":{"textAlign":"center"},"content":[]})", "<blockquote></blockquote>",
       "<blockquote></blockquote>"},
      {"unknown kind renders its children",
       R"({"type":"mystery","content":[{"type":"paragraph","content":[{"type":"text","text":"a"}]}]})",
       "<p>a</p>", "a"},
      {"unknown kind without children", R"({"type":"mystery"})", "", ""},
      {"kinds compare with their case", R"({"type":"Paragraph","content":[{"type":"text","text":"a"}]})", "a", "a"},
      {"node without type renders nothing", R"({"content":[{"type":"text","text":"a"}]})", "", ""},
      {"type that is not text", R"({"type":3,"text":"a"})", "", ""},
      {"content that is not a list", R"({"type":"paragraph","content":{"type":"text","text":"a"}})",
       "<p>" + nbsp + "</p>", ""},
      {"a value that is not an object", R"("plain words")", "", ""},
      {"an array", R"([{"type":"paragraph"}])", "", ""},
      {"null", "null", "", ""},
      {"unicode passes through", R"({"type":"paragraph","content":[{"type":"text","text":"Élan — \u2019"}]})",
       "<p>Élan — \xE2\x80\x99</p>", "Élan — \xE2\x80\x99"},
  };
  // SCOPED_TRACE puts the case name into any failure reported inside this loop.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string html = html_of(c.document);
    EXPECT_EQ(html, c.html);
    // The text is made from the rendered HTML, not the document, so a wrong HTML shows in both
    // checks.
    EXPECT_EQ(helpers::html_to_text(html), c.text);
  }
}

// Alignment reaches the HTML escaped: a value from a stored or server
// document cannot leave the style attribute.
TEST(TipTapToHtml, AlignmentCannotBreakOutOfItsAttribute) {
  // The injected quote and angle brackets must come out as entities, so the style value stays one
  // attribute and no script element appears.
  const std::string html = html_of(
      R"({"type":"paragraph","attrs":{"textAlign":"left\"><script>x</script>"},"content":[{"type":"text","text":"a"}]})");
  EXPECT_EQ(html, R"(<p style="text-align: left&quot;&gt;&lt;script&gt;x&lt;/script&gt;">a</p>)");
}

// A member is kept only when its JSON kind fits: array attrs and numeric text are dropped, a mark
// whose type is not text gets "" and loses non-object attrs, while object attrs are kept whole.
TEST(TipTapToHtml, ParsedFormKeepsOnlyMembersOfTheirKind) {
  const auto node = tip_tap::parse_node(json::parse(
      R"({"type":"paragraph","attrs":[1],"text":7,"marks":[{"type":"bold","attrs":{"x":1}},{"type":1,"attrs":"a"}],
          "content":[{"type":"text","text":"a"},5]})"));
  ASSERT_TRUE(node.type);
  EXPECT_EQ(*node.type, "paragraph");
  EXPECT_FALSE(node.attrs);
  EXPECT_FALSE(node.text);
  ASSERT_TRUE(node.marks);
  ASSERT_EQ(node.marks->size(), 2u);
  EXPECT_EQ((*node.marks)[0].type, "bold");
  EXPECT_EQ((*node.marks)[0].attrs, json::parse(R"({"x":1})"));
  EXPECT_EQ((*node.marks)[1].type, "");
  EXPECT_FALSE((*node.marks)[1].attrs);
  // The number 5 in content still takes a slot, so the child count stays 2.
  ASSERT_TRUE(node.content);
  ASSERT_EQ(node.content->size(), 2u);
  EXPECT_EQ((*node.content)[0].text, "a");
  EXPECT_FALSE((*node.content)[1].type) << "a child that is not an object is an empty node";
}

// Each of the five characters maps to one entity in a single pass; an ampersand already starting
// an entity is escaped again, so "&amp;" becomes "&amp;amp;", and the empty string stays empty.
TEST(TipTapToHtml, EscapesTheFiveCharactersOnce) {
  EXPECT_EQ(tip_tap::escape_html_characters(R"(<a href="x">'&amp;'</a>)"),
            "&lt;a href=&quot;x&quot;&gt;&#039;&amp;amp;&#039;&lt;/a&gt;");
  EXPECT_EQ(tip_tap::escape_html_characters(""), "");
}

}  // namespace
