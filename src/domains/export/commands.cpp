/*
 * Registers the two book export commands. get_book_export_info forwards the book id to the chapter
 * service's export info. export_book loads the book with the chosen selections and turns it into
 * PDF, DOCX or EPUB bytes. Each function takes the connection, the user id, the decoded data and
 * the language, the shape user_command wraps.
 */
#include "domains/export/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/chapter/export_service.hpp"
#include "domains/command_registrations.hpp"
#include "domains/export/docx_writer.hpp"
#include "domains/export/epub_writer.hpp"
#include "domains/export/pdf_writer.hpp"

namespace domains::book_export::commands {
namespace {

Result<std::vector<chapter::ChapterExportInfo>> get_book_export_info(db::Connection& conn,
                                                                              const std::string& user_id,
                                                                              const ExportInfoData& data,
                                                                              bool is_english) {
  return chapter::service::get_chapters_export_info(conn, user_id, data.bookId, is_english);
}

// The book is loaded before the format is looked at, so a missing book is
// reported before a wrong format.
Result<Bytes> export_book(db::Connection& conn, const std::string& user_id, const ExportBookData& data,
                          bool is_english) {
  auto book =
      chapter::service::get_complete_book_data_with_selections(conn, user_id, data.bookId, data.selections, is_english);
  if (!book) return fail(book.error());
  // The format is matched exactly: "PDF" or "pdf " falls through every test to the
  // unsupported-format error.
  if (data.format == "pdf") return transform_to_pdf(*book);
  if (data.format == "docx") return transform_to_docx(*book);
  // Only the EPUB writer is given the language, which it uses for its language tags and its
  // contents heading.
  if (data.format == "epub") return transform_to_epub(*book, is_english);
  return fail(error::AppError::validation(error::pick(is_english, "Unsupported format.", "Format non supporté.")));
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  table.add(user_command("get_book_export_info", get_book_export_info, param<ExportInfoData>("data")));
  table.add(user_command("export_book", export_book, param<ExportBookData>("data")));
}

}  // namespace domains::book_export::commands
