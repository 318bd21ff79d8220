/*
 * Builds an EPUB 3 archive in memory. It holds an uncompressed mimetype entry first, a container
 * file pointing at OEBPS/content.opf, a display-options file, the package document, a navigation
 * document, a title page and one XHTML file per chapter. Chapter files are named from their
 * zero-based position by chapter_file, and the manifest, spine and table of contents all use the
 * same numbering, so they stay in step. The language tag, en or fr, comes from is_english and goes
 * into every content document and the package metadata.
 */
#include "domains/export/epub_writer.hpp"

#include <ctime>

#include "domains/export/xml_text.hpp"
#include "domains/export/zip_container.hpp"

namespace domains::book_export {
namespace {

using xml_text::append_escaped;
using xml_text::escaped;

constexpr std::string_view xml_declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

constexpr std::string_view container_document =
    "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
    "<rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>"
    "</rootfiles></container>";

constexpr std::string_view display_options =
    "<display_options><platform name=\"*\"><option name=\"specified-fonts\">true</option></platform>"
    "</display_options>";

// Index 0 gives chapter-1.xhtml; manifest ids use the same i + 1, so id chapter-3 names
// chapter-3.xhtml.
std::string chapter_file(std::size_t index) { return "chapter-" + std::to_string(index + 1) + ".xhtml"; }

// An XHTML content document of `body`, titled `title`.
std::string content_document(std::string_view language, const std::string& title, const std::string& body) {
  // The title is escaped here but body is inserted as given; every caller builds it with
  // append_element or append_escaped.
  std::string xhtml(xml_declaration);
  xhtml +=
      "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" "
      "xmlns:epub=\"http://www.idpf.org/2007/ops\" xml:lang=\"";
  xhtml += language;
  xhtml += "\" lang=\"";
  xhtml += language;
  xhtml += "\"><head><meta charset=\"UTF-8\"/><title>";
  append_escaped(xhtml, title);
  xhtml += "</title></head><body>";
  xhtml += body;
  xhtml += "</body></html>";
  return xhtml;
}

// The text is escaped, the tag is not; callers pass only fixed tag names.
void append_element(std::string& out, std::string_view tag, std::string_view text) {
  out += '<';
  out += tag;
  out += '>';
  append_escaped(out, text);
  out += "</";
  out += tag;
  out += '>';
}

std::string title_page(const ExportedBook& book) {
  std::string body = "<section epub:type=\"titlepage\">";
  append_element(body, "h1", book.title);
  if (!book.subtitle.empty()) append_element(body, "h2", book.subtitle);
  // The summary is split into lines, and each non-blank line becomes its own paragraph.
  for (const auto& line : split_lines(book.summary)) {
    if (!is_blank(line)) append_element(body, "p", line);
  }
  return body + "</section>";
}

std::string chapter_body(const ExportedChapter& chapter) {
  // Reserve estimate: title plus 64, each line plus 8 for the paragraph tags. A title of 10 with
  // lines of 100 and 50 gives 74 + 108 + 58 = 240.
  std::size_t size = chapter.title.size() + 64;
  for (const auto& line : chapter.lines) size += line.size() + 8;
  std::string body;
  body.reserve(size);
  body += "<section epub:type=\"chapter\">";
  append_element(body, "h1", chapter.title);
  for (const auto& line : chapter.lines) {
    if (!is_blank(line)) append_element(body, "p", line);
  }
  return body + "</section>";
}

std::string navigation(const ExportedBook& book, std::string_view language, bool is_english) {
  // The heading serves both as the visible h1 and as the navigation document's title.
  const std::string heading = is_english ? "Contents" : "Table des matières";
  std::string body = "<nav epub:type=\"toc\" id=\"toc\">";
  append_element(body, "h1", heading);
  // The title page is always the first entry, linked with the book title even when that is blank.
  body += "<ol><li><a href=\"title.xhtml\">";
  append_escaped(body, book.title);
  body += "</a></li>";
  for (std::size_t i = 0; i < book.chapters.size(); ++i) {
    body += "<li><a href=\"" + chapter_file(i) + "\">";
    // A link needs text: an untitled chapter shows its number.
    const auto& title = book.chapters[i].title;
    append_escaped(body, is_blank(title) ? std::to_string(i + 1) : title);
    body += "</a></li>";
  }
  body += "</ol></nav>";
  return content_document(language, heading, body);
}

std::string package_document(const ExportedBook& book, std::string_view language) {
  // Subtitle and title are joined for the metadata title: "Night" and "Part one" give "Night -
  // Part one".
  const std::string title = book.subtitle.empty() ? book.title : book.title + " - " + book.subtitle;
  char modified[32];
  // dcterms:modified is the current UTC time to the second with a trailing Z, 20 characters, which
  // fits the 32-byte buffer.
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(modified, sizeof modified, "%Y-%m-%dT%H:%M:%SZ", &utc);
  std::string opf(xml_declaration);
  opf +=
      "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\" unique-identifier=\"book-id\">"
      "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:identifier id=\"book-id\">urn:uuid:";
  // The escaped book id follows urn:uuid: as the identifier that unique-identifier points at.
  append_escaped(opf, book.book_id);
  opf += "</dc:identifier><dc:title>";
  append_escaped(opf, title);
  opf += "</dc:title><dc:language>";
  opf += language;
  opf += "</dc:language><meta property=\"dcterms:modified\">" + std::string(modified) +
         "</meta></metadata><manifest>"
         "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>"
         "<item id=\"title\" href=\"title.xhtml\" media-type=\"application/xhtml+xml\"/>";
  for (std::size_t i = 0; i < book.chapters.size(); ++i) {
    opf += "<item id=\"chapter-" + std::to_string(i + 1) + "\" href=\"" + chapter_file(i) +
           "\" media-type=\"application/xhtml+xml\"/>";
  }
  // Reading order is the title page then the chapters in book order; nav.xhtml is in the manifest
  // but not the spine.
  opf += "</manifest><spine><itemref idref=\"title\"/>";
  for (std::size_t i = 0; i < book.chapters.size(); ++i) {
    opf += "<itemref idref=\"chapter-" + std::to_string(i + 1) + "\"/>";
  }
  opf += "</spine></package>";
  return opf;
}

}  // namespace

Result<Bytes> write_epub(const ExportedBook& book, bool is_english) {
  auto container = ZipContainer::create("EPUB zip error: ", "EPUB builder error: ");
  if (!container) return fail(container.error());
  const std::string_view language = is_english ? "en" : "fr";

  // Reading systems look for `mimetype` first and uncompressed.
  if (auto added = container->add("mimetype", "application/epub+zip", true); !added) return fail(added.error());
  const auto add = [&](const std::string& name, std::string content) {
    return container->add(name, std::move(content));
  };
  // As in the DOCX writer, every add in the braced list runs before any result is checked, and the
  // first failure in list order is answered.
  for (auto added : {add("META-INF/container.xml", std::string(xml_declaration) + std::string(container_document)),
                     add("META-INF/com.apple.ibooks.display-options.xml",
                         std::string(xml_declaration) + std::string(display_options)),
                     add("OEBPS/content.opf", package_document(book, language)),
                     add("OEBPS/nav.xhtml", navigation(book, language, is_english)),
                     add("OEBPS/title.xhtml", content_document(language, book.title, title_page(book)))}) {
    if (!added) return fail(added.error());
  }
  // Chapter files are added one at a time, stopping at the first failed add.
  for (std::size_t i = 0; i < book.chapters.size(); ++i) {
    const auto& chapter = book.chapters[i];
    auto added = add("OEBPS/" + chapter_file(i), content_document(language, chapter.title, chapter_body(chapter)));
    if (!added) return fail(added.error());
  }
  return container->finish();
}

Result<Bytes> transform_to_epub(const book::service::CompleteBookData& book, bool is_english) {
  return write_epub(gather_book(book), is_english);
}

}  // namespace domains::book_export
