/*
 * Builds the chapter side of a book export: the list of chapters with parsed version numbers and
 * decrypted titles, the book data with its chapters swapped for the selected versions, and the
 * choice between numbered chapters and the sheet. Each path reads rows from the repository first,
 * then fetches the user's key and decrypts. Any failure ends the whole call.
 */
#include "domains/chapter/export_service.hpp"

#include <algorithm>
#include <charconv>

#include "crypto/field_cipher.hpp"
#include "crypto/key_manager.hpp"
#include "domains/chapter/export_repo.hpp"
#include "domains/chapter/export_text.hpp"

namespace domains::chapter::service {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The numbers of a "2,5,3" text, ascending; pieces that are not a decimal
// integer (an optional sign, white space around) are dropped.
std::vector<std::int64_t> version_numbers(std::string_view text) {
  std::vector<std::int64_t> versions;
  while (true) {
    const auto comma = text.find(',');
    std::string_view piece = text.substr(0, comma);
    while (!piece.empty() && is_blank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && is_blank(piece.back())) piece.remove_suffix(1);
    // from_chars does not accept a leading plus, so one is stripped; "+-5" keeps its plus and is
    // then dropped. Example: " 3, +2,x,1" gives 1, 2, 3.
    if (piece.size() > 1 && piece.front() == '+' && piece[1] != '-') piece.remove_prefix(1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    // A piece that is empty, overflows int64 or has characters after the number is skipped; an
    // empty text therefore gives no versions.
    if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) versions.push_back(number);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  std::sort(versions.begin(), versions.end());
  return versions;
}

}  // namespace

Result<std::vector<ChapterExportInfo>> get_chapters_export_info(db::Connection& conn, const std::string& user_id,
                                                                const std::string& book_id, bool is_english) {
  auto rows = repo::fetch_chapters_export_info(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  crypto::FieldCipher cipher(*key);
  std::vector<ChapterExportInfo> chapters;
  for (auto& row : *rows) {
    auto versions = version_numbers(row.available_versions);
    // A chapter with no parsable version is left out of the list before its title is decrypted.
    if (versions.empty()) continue;
    auto title = cipher.decrypt(row.title);
    // A decrypt failure ends the whole list rather than skipping that chapter.
    if (cipher.failure()) return fail(*cipher.failure());
    chapters.push_back({std::move(row.chapter_id), std::move(title), row.chapter_order, std::move(versions)});
  }
  return chapters;
}

Result<book::service::CompleteBookData> get_complete_book_data_with_selections(
    db::Connection& conn, const std::string& user_id, const std::string& book_id,
    const std::optional<std::vector<ChapterSelectionParam>>& selections, bool is_english) {
  auto book = book::service::complete_book_data(conn, user_id, book_id, is_english);
  // A failed book load, absent selections and an empty list all return the book as loaded, so the
  // selection query never runs with zero pairs.
  if (!book || !selections || selections->empty()) return book;

  auto rows = repo::fetch_selected_chapters_content(conn, book_id, *selections, is_english);
  if (!rows) return fail(rows.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  crypto::FieldCipher cipher(*key);
  std::vector<CompleteChapterContent> chosen;
  chosen.reserve(rows->size());
  for (auto& row : *rows) {
    auto title = cipher.decrypt(row.title);
    auto content = cipher.decrypt(row.content);
    // One check follows both decrypts, so a failure on either one ends the export.
    if (cipher.failure()) return fail(*cipher.failure());
    chosen.push_back({std::move(row.chapter_id), std::move(title), std::move(content), row.chapter_order});
  }
  // The default chapters are replaced outright, even by an empty list when no pair matched a
  // stored row.
  book->chapters = std::move(chosen);
  return book;
}

std::vector<ChapterContentData> get_chapters_or_sheet(const std::vector<CompleteChapterContent>& chapters) {
  // Example: orders -1, 0, 2 give chapters 0 and 2 without the sheet, while orders -1, 0 give the
  // sheet alone, because order 0 by itself does not count as numbered; orders below -1 are never
  // kept.
  const bool has_numbered = std::any_of(chapters.begin(), chapters.end(),
                                        [](const CompleteChapterContent& c) { return c.chapter_order >= 1; });
  std::vector<ChapterContentData> kept;
  const auto keep = [&](const CompleteChapterContent& c) {
    kept.push_back({c.title, export_text_of_document(c.content)});
  };
  if (has_numbered) {
    for (const auto& chapter : chapters) {
      if (chapter.chapter_order >= 0) keep(chapter);
    }
  } else {
    auto sheet = std::find_if(chapters.begin(), chapters.end(),
                              [](const CompleteChapterContent& c) { return c.chapter_order == -1; });
    if (sheet != chapters.end()) keep(*sheet);
  }
  return kept;
}

}  // namespace domains::chapter::service
