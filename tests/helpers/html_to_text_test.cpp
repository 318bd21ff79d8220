/*
 * Table test of helpers::html_to_text. It drops paragraph, heading, span and pre tags, turns bare
 * line breaks into newlines, and keeps inline formatting and list markup as written. It also
 * decodes a few entities once, collapses blank space and blank lines, and trims the result.
 */
#include "helpers/html_to_text.hpp"

#include <gtest/gtest.h>

namespace {

TEST(HtmlToText, Table) {
  struct Case {
    const char* html;
    const char* text;
  };
  // Only <br>, <br/> and <BR /> become newlines. A br carrying attributes is left verbatim, and
  // &nbsp; is not among the decoded entities.
  const Case cases[] = {
      {"", ""},
      {" \t\n \r\n ", ""},
      {"<p>Un</p><p>Deux</p>", "Un\nDeux"},
      {"<P class=\"x\">Un</P>", "Un"},
      {"a<br>b<br/>c<BR />d", "a\nb\nc\nd"},
      {"a<br class=\"x\">b", "a<br class=\"x\">b"},
      {"<h1>Titre</h1><h6 style=\"x\">Bas</h6>", "TitreBas"},
      {"<span style=\"color:red\">rouge</span>", "rouge"},
      {"<strong>g</strong><em>i</em><u>s</u><s>b</s><code>c</code><a href=\"#\">l</a>",
       "<strong>g</strong><em>i</em><u>s</u><s>b</s><code>c</code><a href=\"#\">l</a>"},
      {"<blockquote><ol><li>x</li></ol><ul></ul></blockquote>", "<blockquote><ol><li>x</li></ol><ul></ul></blockquote>"},
      {"<pre>code</pre>", "code"},
      {"&apos;&quot;&amp;&lt;&gt;&#39;&#039;", "'\"&<>''"},
      // Each reference is decoded once: an escaped entity stays an entity.
      {"&amp;lt;b&amp;gt;", "&lt;b&gt;"},
      {"&nbsp;x", "&nbsp;x"},
      {"un \t  deux", "un deux"},
      {"ligne\n   \nsuite", "ligne\nsuite"},
      {"a\r\n\r\n\r\nb", "a\nb"},
      {"<p>a</p>\n\n<p>b</p>", "a\nb"},
      {"\xC2\xA0texte\xE2\x80\x83", "texte"},  // Unicode white space is trimmed
      {"<p>é</p>", "é"},
  };
  // The input HTML is printed with any failure so the failing row can be found.
  for (const auto& c : cases) EXPECT_EQ(helpers::html_to_text(c.html), c.text) << c.html;
}

}  // namespace
