// The account row of `velk_users` in the user's own database.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/sqlite.hpp"
#include "error/app_error.hpp"

namespace domains::user::repo {

// Stored (encrypted) texts as read from the row.
struct UserInfosQueryResponse {
  std::string username;
  std::string email;
  std::optional<std::string> author_name;
  std::int64_t user_group = 4;
};

struct UserAccountQuery {
  std::string username;
  std::optional<std::string> author_name;
  std::string email;
};

// Inserts the row, or when the id exists replaces its name and e-mail.
// Answers the user id.
Result<std::string> insert_user(db::Connection& connection, const std::string& user_id,
                                const std::string& encrypted_username, const std::string& username_hash,
                                const std::string& encrypted_email, const std::string& email_hash, bool is_english);

// NotFound when there is no row for the user.
Result<UserInfosQueryResponse> fetch_user_infos(db::Connection& connection, const std::string& user_id,
                                                bool is_english);

// Changes the row whose id and e-mail hash match; answers whether one did.
Result<bool> update_user_infos(db::Connection& connection, const std::string& user_id,
                               const std::string& encrypted_username, const std::string& username_hash,
                               const std::string& encrypted_email, const std::string& email_hash,
                               const std::string& author_name_hash, const std::string& encrypted_author_name,
                               bool is_english);

// The account texts for the book export; NotFound without a row.
Result<UserAccountQuery> fetch_account_information(db::Connection& connection, const std::string& user_id,
                                                   bool is_english);

}  // namespace domains::user::repo
