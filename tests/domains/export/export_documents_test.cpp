// A fixture book exported to each format and judged by tools of others:
// qpdf, poppler's pdfinfo, pdffonts and pdftotext, unzip, LibreOffice and
// epubcheck. A test whose tool is missing is skipped (scripts/install-deps
// installs them all).
#include <gtest/gtest.h>

#include <sstream>

#include "domains/export/export_world.hpp"
#include "support/child_process.hpp"
#include "support/temp_folder.hpp"

namespace export_documents_test {

using nlohmann::json;
using test_support::on_path;
using test_support::run_program;

const std::string book_title = "Éclats & <ombres> (tome \\ 1) → 😀";
// Sixty numbered phrases joined by single spaces and ending in a period: far wider than a page, so
// the PDF has to wrap it, and the numbers make any reordering visible.
const std::string long_paragraph = [] {
  std::string text;
  for (int i = 1; i <= 60; ++i) text += (i > 1 ? " " : "") + std::string("longue phrase numéro ") + std::to_string(i);
  return text + ".";
}();

// Builds one paragraph node holding a single text run; the run gets "marks" only when some are
// given.
json paragraph(const std::string& text, json marks = nullptr) {
  json run{{"type", "text"}, {"text", text}};
  if (!marks.is_null()) run["marks"] = marks;
  return {{"type", "paragraph"}, {"content", json::array({run})}};
}

// Whether every needle is found, each after the one before.
::testing::AssertionResult in_order(const std::string& text, const std::vector<std::string>& needles) {
  // `at` moves past the end of each match, so a needle must begin after the whole previous needle.
  // For example, needles "ab" then "b" fail on "ab" but pass on "abb".
  std::size_t at = 0;
  for (const auto& needle : needles) {
    const auto found = text.find(needle, at);
    if (found == std::string::npos) {
      return ::testing::AssertionFailure() << "\"" << needle << "\" missing after offset " << at << " in:\n" << text;
    }
    at = found + needle.size();
  }
  return ::testing::AssertionSuccess();
}

std::string squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\f';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out.push_back(blank ? ' ' : c);
  }
  return out;
}

class ExportedDocuments : public test_support::ExportWorld {
 protected:
  void SetUp() override {
    // The fixture has three chapters at version 2: one mixing escapes, the long paragraph, a
    // heading, a bold run and characters outside the PDF font; one of 42 short lines; and one
    // whose only paragraph is empty, which the tests expect every format to leave out.
    book_ = make_book(book_title, "« Le retour »", "Un résumé court & clair.");
    const auto first = add_chapter_to(book_, "Chapitre « un » & <deux>", 1);
    save(first, 2,
         {{"type", "doc"},
          {"content",
           json::array(
               {paragraph("Accents : é è à ç ù ô, « guillemets », a & b < c > d, (parenthèses), barre \\ "
                          "oblique."),
                paragraph(long_paragraph),
                {{"type", "heading"},
                 {"attrs", {{"level", 2}}},
                 {"content", json::array({{{"type", "text"}, {"text", "Intertitre"}}})}},
                {{"type", "paragraph"},
                 {"content",
                  json::array({{{"type", "text"}, {"text", "mot gras"}, {"marks", json::array({{{"type", "bold"}}})}},
                               {{"type", "text"}, {"text", " fin."}}})}},
                paragraph("Hors encodage : → ő")})}});
    const auto lines = add_chapter_to(book_, "Quarante-deux", 2);
    json many = {{"type", "doc"}, {"content", json::array()}};
    for (int i = 1; i <= 42; ++i) many["content"].push_back(paragraph("Ligne " + std::to_string(i)));
    save(lines, 2, many);
    save(add_chapter_to(book_, "Chapitre vide", 3), 2,
         json::parse(R"({"type":"doc","content":[{"type":"paragraph"}]})"));
  }

  std::filesystem::path exported(const std::string& format) {
    const auto path = folder_.path() / ("book." + format);
    // The export's bytes go to book.<format> in the temporary folder so the outside tools can open
    // the file. A refusal has already failed the test in export_bytes and leaves an empty file.
    test_support::write_file(path, export_bytes({{"bookId", book_}, {"format", format}}));
    return path;
  }

  static void require(std::initializer_list<const char*> programs) {
    for (const char* program : programs) {
      // Marks the test skipped at the first program that on_path does not find.
      if (!on_path(program)) GTEST_SKIP() << program << " is not installed";
    }
  }

  std::string book_;
  // Holds the exported files and, for the DOCX test, the LibreOffice profile and the converted
  // PDF.
  test_support::TempFolder folder_;
};

TEST_F(ExportedDocuments, PdfIsValidA4HelveticaWithItsTextWrappedInOrder) {
  require({"qpdf", "pdfinfo", "pdffonts", "pdftotext"});
  const auto pdf = exported("pdf").string();

  // qpdf exits with status 0 only when the file's structure passes its check.
  const auto check = run_program({"qpdf", "--check", pdf});
  EXPECT_EQ(check.status, 0) << check.output;

  const auto info = run_program({"pdfinfo", pdf}).output;
  // The metadata title is matched in full UTF-8, arrow and emoji included, unlike the page text
  // below.
  EXPECT_NE(info.find("Title:           " + book_title + "\n"), std::string::npos) << info;
  // This is the A4 page size in points.
  EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
  // Title page, the first chapter, 42 lines on two pages; the empty chapter is left out.
  EXPECT_NE(info.find("Pages:           4\n"), std::string::npos) << info;
  EXPECT_NE(info.find("PDF version:     1.3"), std::string::npos) << info;

  const auto fonts = run_program({"pdffonts", pdf}).output;
  // The font is the standard Helvetica in WinAnsi encoding. The "no" that follows is pdffonts'
  // embedded column.
  EXPECT_TRUE(in_order(fonts, {"Helvetica", "Type 1", "WinAnsi", "no"})) << fonts;

  const auto text = run_program({"pdftotext", pdf, "-"}).output;
  // Each character outside the encoding comes back as one "?". The long paragraph is checked only
  // by its first phrase here, because its line ends break it up.
  EXPECT_TRUE(
      in_order(text, {"Éclats & <ombres> (tome \\ 1) ? ?\n", "« Le retour »\n", "Un résumé court & clair.\n",
                      "Chapitre « un » & <deux>\n",
                      "Accents : é è à ç ù ô, « guillemets », a & b < c > d, (parenthèses), barre \\ oblique.\n",
                      "longue phrase numéro 1 ", "\nIntertitre\nmot gras fin.\nHors encodage : ? ?\n",
                      "Quarante-deux\nLigne 1\n", "Ligne 41\n", "Ligne 42\n"}));
  EXPECT_EQ(text.find("Chapitre vide"), std::string::npos);
  // Once squeezed, the wrapped lines join back with single spaces and the whole paragraph is
  // found.
  EXPECT_NE(squeezed(text).find(long_paragraph), std::string::npos);
  // The long paragraph went over several lines.
  EXPECT_EQ(text.find(long_paragraph.substr(0, 200)), std::string::npos);

  // 41 lines fill a chapter's first page; the 42nd opens the next one.
  EXPECT_TRUE(in_order(run_program({"pdftotext", "-f", "3", "-l", "3", pdf, "-"}).output, {"Ligne 41\n"}));
  const auto last_page = run_program({"pdftotext", "-f", "4", "-l", "4", pdf, "-"}).output;
  // Page 4 holds nothing but the 42nd line.
  EXPECT_EQ(squeezed(last_page), "Ligne 42 ");

  // Every word ends inside the right margin (20 mm, 56.69 pt, from the edge).
  std::istringstream boxes(run_program({"pdftotext", "-bbox", pdf, "-"}).output);
  int words = 0;
  for (std::string line; std::getline(boxes, line);) {
    // The -bbox output gives each word its own <word> line with an xMax attribute. stod parses the
    // number that follows the quote and stops at the closing quote.
    const auto at = line.find("xMax=\"");
    if (at == std::string::npos || line.find("<word") == std::string::npos) continue;
    ++words;
    // The limit is 595.276 − 56.69 = 538.586, plus half a point of tolerance: 539.086.
    EXPECT_LE(std::stod(line.substr(at + 6)), 595.276 - 56.69 + 0.5) << line;
  }
  // Over 200 words were measured, so the margin check cannot pass on output that was never parsed.
  EXPECT_GT(words, 200);
}

TEST_F(ExportedDocuments, DocxIsAZipThatLibreOfficeTurnsIntoTheBooksText) {
  require({"unzip", "soffice", "pdftotext", "pdfinfo"});
  const auto docx = exported("docx");
  // unzip -t tests every entry of the archive and exits with 0 when all are sound.
  const auto test = run_program({"unzip", "-t", docx.string()});
  EXPECT_EQ(test.status, 0) << test.output;

  // LibreOffice gets its own profile inside the temporary folder instead of sharing the user's.
  const auto profile = folder_.path() / "office-profile";
  const auto converted = run_program({"soffice", "-env:UserInstallation=file://" + profile.string(), "--headless",
                                      "--convert-to", "pdf", "--outdir", folder_.path().string(), docx.string()});
  // The converter names its output after the input, book.docx becoming book.pdf in the output
  // folder. Its console output is printed if the file is missing.
  const auto pdf = (folder_.path() / "book.pdf").string();
  ASSERT_TRUE(std::filesystem::exists(pdf)) << converted.output;
  // LibreOffice wraps lines its own way: the text is compared with its line ends as spaces.
  const auto text = squeezed(run_program({"pdftotext", pdf, "-"}).output);
  // Unlike the PDF export, the arrow and "ő" survive here, because the DOCX text is read and
  // rendered by LibreOffice.
  EXPECT_TRUE(
      in_order(text, {"Éclats & <ombres> (tome \\ 1) →", "« Le retour »", "Un résumé court & clair.",
                      "Chapitre « un » & <deux>", "a & b < c > d, (parenthèses), barre \\ oblique.", "Intertitre",
                      "mot gras fin.", "Hors encodage : → ő", "Quarante-deux", "Ligne 1", "Ligne 42"}));
  EXPECT_EQ(text.find("Chapitre vide"), std::string::npos);
  EXPECT_NE(text.find(long_paragraph), std::string::npos);
  // Every chapter starts a page of its own.
  const auto page = [&](int number) {
    return run_program({"pdftotext", "-f", std::to_string(number), "-l", std::to_string(number), pdf, "-"}).output;
  };
  // Page 1 holds only the title part. rfind(…, 0) == 0 checks that a page begins with the chapter
  // title.
  EXPECT_EQ(page(1).find("Chapitre « un »"), std::string::npos);
  EXPECT_EQ(page(2).rfind("Chapitre « un » & <deux>", 0), 0u) << page(2);
  EXPECT_EQ(page(3).rfind("Quarante-deux", 0), 0u) << page(3);
}

TEST_F(ExportedDocuments, EpubPassesEpubcheckWithItsMimetypeFirstAndStored) {
  require({"unzip", "java"});
  // Debian's epubcheck is a bare jar, started through java.
  const std::string epubcheck_jar = "/usr/share/java/epubcheck.jar";
  if (!std::filesystem::exists(epubcheck_jar)) GTEST_SKIP() << "epubcheck is not installed";
  const auto epub = exported("epub");
  std::ifstream file(epub, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // 58 bytes is the 30-byte ZIP local header, the 8-byte name "mimetype" and the 20-byte
  // "application/epub+zip", so every read below stays inside the file.
  ASSERT_GT(bytes.size(), 58u);
  // This is the local file header signature of the first ZIP entry.
  EXPECT_EQ(bytes.substr(0, 4), "PK\x03\x04");
  // Bytes 8–9 hold the compression method; zero means the entry is stored.
  EXPECT_EQ(bytes.substr(8, 2), std::string("\0\0", 2)) << "mimetype is compressed";
  // Bytes 26–27 hold the name length and bytes 28–29 the extra-field length.
  EXPECT_EQ(bytes.substr(26, 4), std::string("\x08\0\0\0", 4)) << "name length 8, no extra field";
  // Because the entry is stored and has no extra field, its content follows the name directly.
  EXPECT_EQ(bytes.substr(30, 28), "mimetypeapplication/epub+zip");

  const auto test = run_program({"unzip", "-t", epub.string()});
  EXPECT_EQ(test.status, 0) << test.output;
  const auto check = run_program({"java", "-jar", epubcheck_jar, epub.string()});
  EXPECT_EQ(check.status, 0) << check.output;
  // Both the exit status and the absence of any "ERROR" line are required.
  EXPECT_EQ(check.output.find("ERROR"), std::string::npos) << check.output;

  const auto opf = test_support::zip_entry(bytes, "OEBPS/content.opf");
  // The identifier is built from the book id. The title joins the title and subtitle with " - ",
  // escaping the XML characters but keeping the arrow and the emoji.
  EXPECT_TRUE(in_order(
      opf, {"urn:uuid:" + book_, "<dc:title>Éclats &amp; &lt;ombres&gt; (tome \\ 1) → 😀 - « Le retour »</dc:title>",
            "<dc:language>fr</dc:language>"}))
      << opf;
  // The chapter title becomes an h1, and the level-2 heading is written as a plain paragraph.
  EXPECT_TRUE(in_order(test_support::zip_entry(bytes, "OEBPS/chapter-1.xhtml"),
                       {"<h1>Chapitre « un » &amp; &lt;deux&gt;</h1>", "a &amp; b &lt; c &gt; d", "<p>Intertitre</p>",
                        "<p>Hors encodage : → ő</p>"}));
  EXPECT_TRUE(in_order(test_support::zip_entry(bytes, "OEBPS/chapter-2.xhtml"), {"<p>Ligne 1</p>", "<p>Ligne 42</p>"}));
  // zip_entry answers "" for a missing or empty entry, so the empty third chapter has no text
  // under chapter-3.xhtml.
  EXPECT_EQ(test_support::zip_entry(bytes, "OEBPS/chapter-3.xhtml"), "");
}

}  // namespace export_documents_test
