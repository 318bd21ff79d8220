// The account commands: opening a user's database, the access token and
// the user key in the keychain, the account row.
#pragma once

#include <optional>
#include <string>

#include "app/app_state.hpp"
#include "domains/user/service.hpp"
#include "error/app_error.hpp"
#include "helpers/json_record.hpp"

namespace domains::user {

// Argument of init_user.
struct InitUserData {
  std::string userId;
  VELKORA_RECORD(InitUserData, userId);
};

// Argument of sync_user; name and e-mail arrive as plain text and are encrypted before storing.
struct SyncUserData {
  std::string userId;
  std::string username;
  std::string email;
  VELKORA_RECORD(SyncUserData, userId, username, email);
};

// Argument of update_user_info. The e-mail also selects the row, and an absent authorName sets
// both author columns to the empty text.
struct UpdateUserData {
  std::string username;
  std::string email;
  std::optional<std::string> authorName;
  VELKORA_RECORD(UpdateUserData, username, email, authorName);
};

// What init_user answers. On success it is always {true, no error}; failures come back as the
// Result's error.
struct InitUserResult {
  bool success = true;
  std::optional<std::string> error;
  VELKORA_RECORD(InitUserResult, success, error);
};

namespace commands {

Result<InitUserResult> init_user(app::AppState& state, InitUserData data);
Result<bool> db_initialize(app::AppState& state, std::string user_id, std::string encryption_key);
Result<bool> sync_user(app::AppState& state, SyncUserData data);
Result<service::UserInfoResponse> get_user_info(app::AppState& state);
Result<bool> update_user_info(app::AppState& state, UpdateUserData data);
Result<void> set_token(app::AppState& state, std::string token);
Result<std::optional<std::string>> get_token(app::AppState& state);
Result<void> remove_token(app::AppState& state);
// Empty, not an error, when `user_id` is not the session user.
Result<std::optional<std::string>> get_user_encryption_key(app::AppState& state, std::string user_id);

}  // namespace commands

}  // namespace domains::user
