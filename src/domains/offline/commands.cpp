/*
 * Handles the offline-mode commands. offline_pin_set stores a PIN hash for the signed-in user.
 * offline_pin_verify checks a PIN against the hash of the config's last user, then opens and
 * migrates that user's database and sets the session. Expected refusals return a successful Result
 * holding success false and a reason; keyring, config, hashing and database failures return
 * errors.
 */
#include "domains/offline/commands.hpp"

#include "app/command.hpp"
#include "app/command_table.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/pin_hash.hpp"
#include "db/schema.hpp"
#include "domains/command_registrations.hpp"

namespace domains::offline {
namespace commands {
namespace {

namespace key_manager = crypto::key_manager;

// Builds the answer for an expected refusal such as a wrong PIN: the call itself succeeds, the
// reason sits in the error field, and userId is empty.
OfflineResult refusal(std::string reason) { return OfflineResult{false, std::move(reason), std::nullopt}; }

}  // namespace

Result<OfflineResult> offline_pin_set(app::AppState& state, PinData data) {
  std::string user_id;
  {
    // The inner block holds the session lock only while the user id is copied, so hashing and the
    // keyring write run without it.
    auto session = state.session->lock();
    if (!session->user_id) return fail(error::AppError::authentication("No user session. Please log in first."));
    user_id = *session->user_id;
  }
  auto hash = crypto::pin_hash::hash_pin(data.pin);
  if (!hash) return fail(error::AppError::encryption("Failed to hash PIN: " + hash.error()));
  if (auto stored = key_manager::set_pin_hash(user_id, *hash); !stored) return fail(stored.error());
  return OfflineResult{true, std::nullopt, std::nullopt};
}

Result<OfflineResult> offline_pin_verify(app::AppState& state, PinData data) {
  // The rate limit is checked first, so once it refuses, no config or keyring read happens.
  if (auto allowed = key_manager::check_pin_rate_limit(); !allowed) return fail(allowed.error());
  auto config = key_manager::read_config();
  if (!config) return fail(config.error());
  if (!config->last_user_id) return refusal("No offline account found");
  const std::string user_id = *config->last_user_id;

  auto hash = key_manager::keyring_get(key_manager::pin_hash_account(user_id));
  if (!hash) return fail(hash.error());
  if (!*hash) return refusal("No PIN configured");
  auto matches = crypto::pin_hash::verify_pin(data.pin, **hash);
  if (!matches) return fail(error::AppError::encryption("Failed to verify PIN: " + matches.error()));
  // Only a mismatch counts as a failed attempt. A hashing error returns above without touching the
  // counter, and a match resets it before the key check.
  if (!*matches) {
    if (auto counted = key_manager::record_pin_failure(); !counted) return fail(counted.error());
    return refusal("Invalid PIN");
  }
  if (auto reset = key_manager::reset_pin_attempts(); !reset) return fail(reset.error());

  auto has_key = key_manager::has_user_encryption_key(user_id);
  if (!has_key) return fail(has_key.error());
  if (!*has_key) return refusal("No encryption key found");

  auto manager = db::connection::get_conn(*state.db);
  if (!manager) return fail(manager.error());
  if (auto opened = (*manager)->initialize(user_id); !opened) return fail(opened.error());
  auto connection = (*manager)->get_connection(user_id);
  if (!connection) return fail(connection.error());
  // The database was set up at the user's earlier online sign-in; only
  // bring it up to date.
  if (auto migrated = db::schema::run_migrations(**connection); !migrated) return fail(migrated.error());
  // The session takes the user only after every step above succeeded, so any failure leaves it
  // unchanged.
  state.session->lock()->user_id = user_id;
  return OfflineResult{true, std::nullopt, user_id};
}

Result<OfflineModeStatus> offline_mode_get(app::AppState&) {
  auto config = key_manager::read_config();
  if (!config) return fail(config.error());
  OfflineModeStatus status;
  // hasPin is looked up only when a last user is known; enabled and syncInterval keep their
  // defaults of false and 30.
  status.lastUserId = config->last_user_id;
  if (config->last_user_id) {
    auto hash = key_manager::keyring_get(key_manager::pin_hash_account(*config->last_user_id));
    if (!hash) return fail(hash.error());
    status.hasPin = hash->has_value();
  }
  return status;
}

// Accepts the interface's settings, keeps nothing and always answers true.
Result<bool> offline_mode_set(app::AppState&, OfflineModeData) { return true; }

Result<OfflineSyncStatus> offline_sync_check(app::AppState&) { return OfflineSyncStatus{}; }

}  // namespace commands

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  // These use plain app::command, so each handler receives the AppState and finds or sets the
  // session user itself.
  table.add(command("offline_pin_set", commands::offline_pin_set, param<PinData>("data")));
  table.add(command("offline_pin_verify", commands::offline_pin_verify, param<PinData>("data")));
  table.add(command("offline_mode_get", commands::offline_mode_get));
  table.add(command("offline_mode_set", commands::offline_mode_set, param<OfflineModeData>("data")));
  table.add(command("offline_sync_check", commands::offline_sync_check));
}

}  // namespace domains::offline
