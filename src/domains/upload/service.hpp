// A local book gathered whole for the server's book upload.
#pragma once

#include <string>

#include "db/sqlite.hpp"
#include "domains/book/exchange_set.hpp"
#include "error/app_error.hpp"

namespace domains::upload::service {

// Every row of the user's book, table by table, with every stored text
// decrypted (an empty text is never decrypted: it travels as itself). Only
// reads. Fails on the first read or decryption that fails; nothing partial
// is answered.
Result<book::service::CompleteBook> upload_book_for_sync(db::Connection& conn, const std::string& user_id,
                                                         const std::string& book_id, bool is_english);

}  // namespace domains::upload::service
