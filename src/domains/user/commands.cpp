/*
 * Holds the account command handlers and binds them to their command names. Handlers take the
 * database manager from the app state, open or reach the user's own database, and read or set the
 * session's user id. The user key and the access token live in the key manager. Where a handler
 * needs both locks it takes the database manager first, then the session.
 */
#include "domains/user/commands.hpp"

#include "app/command.hpp"
#include "app/command_table.hpp"
#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "db/user_database.hpp"
#include "domains/command_registrations.hpp"

namespace domains::user {
namespace commands {
namespace {

namespace key_manager = crypto::key_manager;

// A key text handed in by a caller is used for every field of the user:
// refuse one that could never work before storing it.
Result<void> check_key_text(const std::string& key_text) {
  // Only whether the text yields a key matters here; the key itself is dropped.
  auto key = crypto::encryption::extract_key_from_stored(key_text);
  if (!key) return fail(key.error());
  return {};
}

}  // namespace

// Opens the user's database, makes that user the session user, records them as the last user, and
// creates their key only when none is stored.
Result<InitUserResult> init_user(app::AppState& state, InitUserData data) {
  const std::string& user_id = data.userId;
  auto manager = db::connection::get_conn(*state.db);
  if (!manager) return fail(manager.error());
  // The database opens before the session changes, so an open failure leaves the session
  // untouched.
  if (auto opened = db::open_user_database(**manager, user_id); !opened) return fail(opened.error());

  // The session lock is held until the function returns, across the keychain calls below.
  auto session = state.session->lock();
  session->user_id = user_id;
  if (auto recorded = key_manager::set_last_user_id(user_id); !recorded) return fail(recorded.error());
  auto stored = key_manager::find_user_encryption_key(user_id);
  if (!stored) return fail(stored.error());
  if (!*stored) {
    // The first sign-in on this machine: the user's key is made once and never replaced.
    const std::string key_text = crypto::encryption::generate_user_encryption_key(user_id);
    if (auto saved = key_manager::set_user_encryption_key(user_id, key_text); !saved) return fail(saved.error());
  }
  // Success is always answered as true with no error text; every failure travels as the Result's
  // error instead.
  return InitUserResult{true, std::nullopt};
}

// Like init_user, but it accepts a key text from the caller and sets the session user only once
// every step has succeeded.
Result<bool> db_initialize(app::AppState& state, std::string user_id, std::string encryption_key) {
  // Decide about the key before anything changes: a stored key wins over
  // the given one; a given key that could not work is refused.
  auto stored = key_manager::find_user_encryption_key(user_id);
  if (!stored) return fail(stored.error());
  // The given key is checked only when none is stored. With a stored key, the given text is
  // ignored without a check.
  if (!*stored && !encryption_key.empty()) {
    if (auto checked = check_key_text(encryption_key); !checked) return fail(checked.error());
  }

  auto manager = db::connection::get_conn(*state.db);
  if (!manager) return fail(manager.error());
  if (auto opened = db::open_user_database(**manager, user_id); !opened) return fail(opened.error());
  // With no stored key, an empty `encryption_key` makes a fresh key, and a non-empty one is stored
  // as given, already checked above.
  if (!*stored) {
    const std::string key_text =
        encryption_key.empty() ? crypto::encryption::generate_user_encryption_key(user_id) : encryption_key;
    if (auto saved = key_manager::set_user_encryption_key(user_id, key_text); !saved) return fail(saved.error());
  }
  // The session changes last, so any earlier failure leaves it as it was.
  state.session->lock()->user_id = user_id;
  return true;
}

Result<bool> sync_user(app::AppState& state, SyncUserData data) {
  // The lock is held only for this read; the temporary guard is released at the end of the
  // statement.
  const bool is_english = state.session->lock()->is_english;
  auto manager = db::connection::get_conn(*state.db);
  if (!manager) return fail(manager.error());
  // This goes through the manager's `initialize`, not open_user_database as the two commands above
  // do.
  if (auto opened = (*manager)->initialize(data.userId); !opened) return fail(opened.error());
  auto connection = (*manager)->get_connection(data.userId);
  if (!connection) return fail(connection.error());
  // Stores the account row: inserted when new, otherwise name and e-mail replaced.
  auto added = service::add_user(**connection, data.userId, data.username, data.email, is_english);
  if (!added) return fail(added.error());
  return true;
}

// Reads the signed-in user's account, decrypted. Without a session user it is an authentication
// error and the database is not touched.
Result<service::UserInfoResponse> get_user_info(app::AppState& state) {
  // The session stays locked while the row is read and decrypted.
  auto session = state.session->lock();
  if (!session->user_id) return fail(error::AppError::authentication("No user session. Please log in first."));
  auto manager = db::connection::get_conn(*state.db);
  if (!manager) return fail(manager.error());
  auto connection = (*manager)->get_connection(*session->user_id);
  if (!connection) return fail(connection.error());
  return service::return_user_infos(**connection, *session->user_id, session->is_english);
}

// Re-encrypts name, e-mail and author name under the session user's key. The row changes only when
// the e-mail matches the stored one.
Result<bool> update_user_info(app::AppState& state, UpdateUserData data) {
  auto session = shared::session::get_session(*state.session);
  if (!session) return fail(session.error());
  // The key is fetched here and passed to the service as text, which uses it for every field it
  // encrypts.
  auto key = key_manager::get_user_encryption_key(session->user_id);
  if (!key) return fail(key.error());
  auto manager = db::connection::get_conn(*state.db);
  if (!manager) return fail(manager.error());
  auto connection = (*manager)->get_connection(session->user_id);
  if (!connection) return fail(connection.error());
  return service::update_user_infos(**connection, *key, session->user_id, data.username, data.email, data.authorName,
                                    session->is_english);
}

// A single keychain entry named "token" holds the token, whichever user is signed in.
Result<void> set_token(app::AppState&, std::string token) { return key_manager::keyring_set("token", token); }

Result<std::optional<std::string>> get_token(app::AppState&) { return key_manager::keyring_get("token"); }

// Signing out: it closes the session user's database, clears the session user, then removes the
// token.
Result<void> remove_token(app::AppState& state) {
  {
    // The lock order of every command: the database manager, then the session.
    auto manager = db::connection::get_conn(*state.db);
    if (!manager) return fail(manager.error());
    // Taken after the manager, keeping the lock order.
    auto session = state.session->lock();
    if (session->user_id) {
      (*manager)->close(*session->user_id);
      // Signing out ends the session: nothing may act for that user any more.
      session->user_id.reset();
    }
  }
  // Runs after both locks are released. A failure here still leaves the database closed and the
  // session cleared.
  return key_manager::remove_token();
}

// With no session user, or a different one, it answers an empty value rather than an error, so the
// caller cannot tell that case from a user without a key.
Result<std::optional<std::string>> get_user_encryption_key(app::AppState& state, std::string user_id) {
  // The key is handed only to the page of the user who is signed in.
  const auto session_user = state.session->lock()->user_id;
  if (session_user != user_id) return std::optional<std::string>{};
  return key_manager::find_user_encryption_key(user_id);
}

}  // namespace commands

// Each command's parameter names are the argument keys callers send, e.g. "userId" and
// "encryptionKey" for db_initialize.
void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("init_user", commands::init_user, param<InitUserData>("data")));
  table.add(command("db_initialize", commands::db_initialize, param<std::string>("userId"),
                    param<std::string>("encryptionKey")));
  table.add(command("sync_user", commands::sync_user, param<SyncUserData>("data")));
  table.add(command("get_user_info", commands::get_user_info));
  table.add(command("update_user_info", commands::update_user_info, param<UpdateUserData>("data")));
  table.add(command("set_token", commands::set_token, param<std::string>("token")));
  table.add(command("get_token", commands::get_token));
  table.add(command("remove_token", commands::remove_token));
  table.add(command("get_user_encryption_key", commands::get_user_encryption_key, param<std::string>("userId")));
}

}  // namespace domains::user
