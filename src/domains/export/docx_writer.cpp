/*
 * Builds a DOCX package in memory from fixed XML parts plus two generated ones: core properties
 * holding the escaped title, and the main document built from the ExportedBook. The fixed parts
 * cover content types, relationships, styles, settings and application properties. The main
 * document writes the title, then the subtitle and summary when non-empty, then each chapter
 * heading after a page break with its non-blank lines as justified paragraphs. write_docx adds
 * every part to a ZipContainer, answers the first failed add, and otherwise returns the finished
 * archive bytes.
 */
#include "domains/export/docx_writer.hpp"

#include "domains/export/xml_text.hpp"
#include "domains/export/zip_container.hpp"

namespace domains::book_export {
namespace {

// Every part begins with this declaration: write_docx prepends it to the fixed parts, while
// core_properties and main_document write it themselves.
constexpr std::string_view standalone_xml_declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Each part added in write_docx gets its type here, the .rels files and other .xml by default and
// the five main parts by override; a new part needs its own entry.
constexpr std::string_view content_types =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "<Override PartName=\"/word/settings.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
    "<Override PartName=\"/docProps/core.xml\" "
    "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
    "<Override PartName=\"/docProps/app.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>"
    "</Types>";

// The package root's relationships: the main document and the two properties parts, with Ids that
// only need to be unique within this file.
constexpr std::string_view package_relationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
    "Target=\"docProps/core.xml\"/>"
    "<Relationship Id=\"rId3\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" "
    "Target=\"docProps/app.xml\"/>"
    "</Relationships>";

// The main document's own relationships; targets resolve relative to word/, so they carry no
// folder.
constexpr std::string_view document_relationships =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" Target=\"settings.xml\"/>"
    "</Relationships>";

// The default run is 12 pt; paragraphs keep a small space after them.
constexpr std::string_view styles =
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:docDefaults>"
    "<w:rPrDefault><w:rPr><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:after=\"120\"/></w:pPr></w:pPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
    "</w:styles>";

constexpr std::string_view settings =
    "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:defaultTabStop w:val=\"708\"/><w:compat/></w:settings>";

constexpr std::string_view app_properties =
    "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
    "<Application>Velkora Inkarn</Application></Properties>";

// Besides the main document, the only part built from book data, so the title is escaped before it
// goes into dc:title.
std::string core_properties(const std::string& title) {
  std::string xml(standalone_xml_declaration);
  xml +=
      "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
      "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>";
  xml_text::append_escaped(xml, title);
  xml += "</dc:title></cp:coreProperties>";
  return xml;
}

// Sizes are in half points, the unit w:sz takes: 24 is 12 pt, 32 is 16 pt, 48 is 24 pt.
struct RunStyle {
  int half_points = 24;
  bool bold = false;
  bool italic = false;
};

enum class Alignment { centred, justified };

// One paragraph of one run; leading and trailing spaces are kept.
void append_paragraph(std::string& xml, std::string_view text, RunStyle style, Alignment alignment,
                      bool page_break_before = false) {
  xml += "<w:p><w:pPr>";
  if (page_break_before) xml += "<w:pageBreakBefore/>";
  // w:jc "center" is used for headings and "both" (justified) for body text.
  xml += alignment == Alignment::centred ? "<w:jc w:val=\"center\"/>" : "<w:jc w:val=\"both\"/>";
  xml += "</w:pPr><w:r><w:rPr>";
  if (style.bold) xml += "<w:b/><w:bCs/>";
  if (style.italic) xml += "<w:i/><w:iCs/>";
  const std::string size = std::to_string(style.half_points);
  // The preserve attribute on w:t is what keeps leading and trailing spaces of the text.
  xml += "<w:sz w:val=\"" + size + "\"/><w:szCs w:val=\"" + size + "\"/></w:rPr><w:t xml:space=\"preserve\">";
  xml_text::append_escaped(xml, text);
  xml += "</w:t></w:r></w:p>";
}

std::string main_document(const ExportedBook& book) {
  // The reserve is only an estimate to avoid regrowth: each line's size plus 200 bytes of markup,
  // plus 4096. For example, lines of 100 and 50 bytes reserve 300 + 250 + 4096 = 4646.
  std::size_t text_size = 0;
  for (const auto& chapter : book.chapters) {
    for (const auto& line : chapter.lines) text_size += line.size() + 200;
  }
  std::string xml;
  xml.reserve(text_size + 4096);
  xml += standalone_xml_declaration;
  xml += "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
  // The title paragraph is written even when empty; subtitle and summary appear only when
  // non-empty.
  append_paragraph(xml, book.title, {48, true, false}, Alignment::centred);
  if (!book.subtitle.empty()) append_paragraph(xml, book.subtitle, {32, false, true}, Alignment::centred);
  if (!book.summary.empty()) append_paragraph(xml, book.summary, {24, false, true}, Alignment::justified);
  for (const auto& chapter : book.chapters) {
    // Every chapter heading, the first included, starts a new page, so the title part stands
    // alone.
    append_paragraph(xml, chapter.title, {32, true, false}, Alignment::centred, true);
    for (const auto& line : chapter.lines) {
      // Lines that is_blank accepts are dropped instead of becoming empty paragraphs.
      if (!is_blank(line)) append_paragraph(xml, line, {24, false, false}, Alignment::justified);
    }
  }
  // A4 with margins of 2 cm.
  xml +=
      "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" "
      "w:bottom=\"1134\" w:left=\"1134\" w:header=\"709\" w:footer=\"709\" w:gutter=\"0\"/></w:sectPr>"
      "</w:body></w:document>";
  return xml;
}

}  // namespace

Result<Bytes> write_docx(const ExportedBook& book) {
  auto container = ZipContainer::create("DOCX generation failed: ", "DOCX generation failed: ");
  if (!container) return fail(container.error());
  // declared prefixes a fixed part with the declaration; the two generated parts already carry it.
  const auto declared = [](std::string_view xml) { return std::string(standalone_xml_declaration) + std::string(xml); };
  const auto add = [&](const char* name, std::string content) { return container->add(name, std::move(content)); };
  // The braced list runs every add before the loop checks any result, so all parts are attempted
  // and the first failure in list order is answered.
  for (auto added :
       {add("[Content_Types].xml", declared(content_types)), add("_rels/.rels", declared(package_relationships)),
        add("docProps/core.xml", core_properties(book.title)), add("docProps/app.xml", declared(app_properties)),
        add("word/_rels/document.xml.rels", declared(document_relationships)), add("word/styles.xml", declared(styles)),
        add("word/settings.xml", declared(settings)), add("word/document.xml", main_document(book))}) {
    if (!added) return fail(added.error());
  }
  return container->finish();
}

// gather_book turns the stored book data into the ExportedBook that both the DOCX and EPUB writers
// read.
Result<Bytes> transform_to_docx(const book::service::CompleteBookData& book) { return write_docx(gather_book(book)); }

}  // namespace domains::book_export
