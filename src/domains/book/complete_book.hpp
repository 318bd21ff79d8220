// One book loaded and decrypted for a document writer.
#pragma once

#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/chapter/records.hpp"
#include "error/app_error.hpp"

namespace domains::book::service {

struct CompleteBookData {
  std::string book_id;  // the caller's argument
  std::string title;
  std::string subtitle;  // empty when none is stored
  std::string summary;   // empty when none is stored
  // Loaded with the rest, so an export fails without an account row; no
  // writer prints them.
  std::string user_name;
  std::string author_name;
  std::vector<chapter::CompleteChapterContent> chapters;
};

// The user's book with the default content of every chapter (its newest
// version above the prompt; the empty text when none), in chapter order.
// Fails, in this order, on: no such book of the user, no chapter row, no
// key, no account row, any text that does not decrypt.
Result<CompleteBookData> complete_book_data(db::Connection& conn, const std::string& user_id,
                                            const std::string& book_id, bool is_english);

}  // namespace domains::book::service
