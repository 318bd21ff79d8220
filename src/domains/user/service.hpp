// The account row with its texts encrypted and hashed under the user's key.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "db/sqlite.hpp"
#include "error/app_error.hpp"
#include "helpers/json_record.hpp"

namespace domains::user::service {

struct UserInfoResponse {
  std::string id;
  std::string username;
  std::string email;
  std::string authorName;
  std::int64_t groupId = 4;

  VELKORA_RECORD(UserInfoResponse, id, username, email, authorName, groupId);
};

// Stores the user's name and e-mail (a new row, or the existing row
// updated); answers the user id.
Result<std::string> add_user(db::Connection& connection, const std::string& user_id, const std::string& username,
                             const std::string& email, bool is_english);

Result<UserInfoResponse> return_user_infos(db::Connection& connection, const std::string& user_id, bool is_english);

// Changes name and author name of the row that holds this e-mail; answers
// whether a row changed. Without an author name both of its columns get "".
Result<bool> update_user_infos(db::Connection& connection, const std::string& key_text, const std::string& user_id,
                               const std::string& username, const std::string& email,
                               const std::optional<std::string>& author_name, bool is_english);

}  // namespace domains::user::service
