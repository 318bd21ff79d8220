#include "domains/migration/commands.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include "app/command.hpp"
#include "app/command_table.hpp"
#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "db/user_database.hpp"
#include "domains/command_registrations.hpp"
#include "domains/migration/previous_version.hpp"
#include "platform/atomic_file.hpp"

namespace domains::migration {
namespace commands {
namespace {

namespace fs = std::filesystem;
namespace key_manager = crypto::key_manager;
using error::AppError;

bool path_exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool same_file(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

bool usable_key_text(const std::string& key_text) {
  return crypto::encryption::extract_key_from_stored(key_text).has_value();
}

// Copies an old database to the user's database path with the companions
// that exist beside it (their failures are ignored). An existing current
// database is never overwritten: the answer is then false and nothing is
// copied. The caller holds the manager's lock.
Result<bool> copy_db_files(const fs::path& source, const std::string& user_id,
                           db::connection::DatabaseManager& manager) {
  auto destination = manager.get_db_path(user_id);
  if (!destination) return fail(destination.error());
  if (auto made = platform::atomic_file::create_private_directories(destination->parent_path()); !made) {
    return fail(AppError::io(made.error()));
  }
  if (path_exists(*destination)) return false;
  std::error_code ec;
  fs::copy_file(source, *destination, fs::copy_options::none, ec);
  if (ec) return fail(AppError::io(ec.message() + " (os error " + std::to_string(ec.value()) + ")"));
  const auto from = previous_version::companions_of(source);
  const auto to = previous_version::companions_of(*destination);
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (path_exists(from[i]) && !path_exists(to[i])) fs::copy_file(from[i], to[i], fs::copy_options::none, ec);
  }
  return true;
}

// Deletes the migration file and the old database files beside it, never
// the user's current database (when the migration file lay in the data
// folder itself, they are the same files). Failures are ignored.
void cleanup_migration_files(const fs::path& migration_file, const std::string& user_id, const fs::path& kept) {
  std::error_code ec;
  fs::remove(migration_file, ec);
  const auto old_database = migration_file.parent_path() / previous_version::database_file_name(user_id);
  std::vector<fs::path> old_files = previous_version::companions_of(old_database);
  old_files.insert(old_files.begin(), old_database);
  std::vector<fs::path> kept_files = previous_version::companions_of(kept);
  kept_files.insert(kept_files.begin(), kept);
  for (std::size_t i = 0; i < old_files.size(); ++i) {
    if (!same_file(old_files[i], kept_files[i])) fs::remove(old_files[i], ec);
  }
}

Result<ElectronMigrationFile> read_migration_file(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::error_code ec(errno, std::generic_category());
    return fail(AppError::io(ec.message() + " (os error " + std::to_string(ec.value()) + ")"));
  }
  std::ostringstream content;
  content << file.rdbuf();
  auto parsed = helpers::json_record::parse_json(content.str());
  if (!parsed) return fail(AppError::json(parsed.error()));
  auto record = helpers::json_record::read_record<ElectronMigrationFile>(*parsed);
  if (!record) return fail(AppError::json(record.error()));
  return *record;
}

// A user id from a file names files in a folder: it must stay a plain name.
bool is_plain_user_id(const std::string& user_id) {
  return user_id.find('/') == std::string::npos && user_id.find('\0') == std::string::npos;
}

MigrationImportResult import_refusal(std::string reason) { return {false, std::nullopt, std::move(reason)}; }

struct TakeOver {
  std::string user_id;
  std::optional<std::string> token;
  std::optional<std::string> key_text;
  std::optional<std::string> pin_hash;
  std::optional<fs::path> old_database;
};

// What a folder of the previous version holds for its last user.
TakeOver plan_take_over(const fs::path& folder, const std::vector<previous_version::OldDatabase>& databases) {
  const auto settings = previous_version::read_secure_config(folder);
  const auto value = [&](const std::string& key) -> std::optional<std::string> {
    auto found = settings.find(key);
    return found == settings.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
  TakeOver plan;
  plan.token = value("token");
  plan.user_id = value("lastUserId").value_or(databases.front().user_id);
  plan.key_text = value("encryptionKey-" + plan.user_id);
  plan.pin_hash = value("pinHash-" + plan.user_id);
  for (const auto& database : databases) {
    if (database.user_id == plan.user_id) {
      plan.old_database = database.path;
      break;
    }
  }
  return plan;
}

}  // namespace

Result<AutoMigrationResult> auto_migrate_electron(app::AppState& state) {
  // Once an account is recorded, this installation has been used: nothing to take over.
  if (auto config = key_manager::read_config(); config && config->last_user_id) return AutoMigrationResult{};

  for (const auto& folder : previous_version::candidate_folders()) {
    if (!path_exists(folder)) continue;
    const auto databases = previous_version::find_old_databases(folder);
    if (databases.empty()) continue;

    const TakeOver plan = plan_take_over(folder, databases);
    const std::string& user_id = plan.user_id;
    AutoMigrationResult result;

    // The key first: a database is taken over only together with a key to
    // read it, and a key already stored for the user is never replaced.
    auto stored_key = key_manager::has_user_encryption_key(user_id);
    bool has_key = stored_key && *stored_key;
    if (stored_key && !*stored_key && plan.key_text && usable_key_text(*plan.key_text)) {
      result.keyMigrated = key_manager::set_user_encryption_key(user_id, *plan.key_text).has_value();
      has_key = result.keyMigrated;
    }

    if (plan.old_database && has_key) {
      auto manager = db::connection::get_conn(*state.db);
      if (!manager) return fail(manager.error());
      // A failed copy is not an error: the database is then made empty.
      auto copied = copy_db_files(*plan.old_database, user_id, **manager);
      result.dbMigrated = copied && *copied;
      if (auto opened = db::open_user_database(**manager, user_id); !opened) return fail(opened.error());
    }
    if (plan.token) result.tokenMigrated = key_manager::keyring_set("token", *plan.token).has_value();
    if (plan.pin_hash) result.pinMigrated = key_manager::set_pin_hash(user_id, *plan.pin_hash).has_value();
    if (auto recorded = key_manager::set_last_user_id(user_id); !recorded) return fail(recorded.error());

    state.session->lock()->user_id = user_id;
    result.migrated = true;
    result.userId = user_id;
    return result;
  }
  return AutoMigrationResult{};
}

Result<MigrationCheckResult> check_electron_migration(app::AppState&, std::string migration_file_path) {
  const fs::path path = migration_file_path;
  if (!path_exists(path)) return MigrationCheckResult{};
  auto file = read_migration_file(path);
  if (!file) return fail(file.error());
  const bool has_db =
      is_plain_user_id(file->user_id) && path_exists(path.parent_path() / previous_version::database_file_name(file->user_id));
  return MigrationCheckResult{true, file->user_id, has_db, migration_file_path};
}

Result<MigrationImportResult> import_from_electron(app::AppState& state, ImportMigrationData data) {
  const fs::path path = data.migrationFilePath;
  if (!path_exists(path)) return import_refusal("Migration file not found");
  auto file = read_migration_file(path);
  if (!file) return fail(file.error());
  if (file->version != 1) return import_refusal("Unsupported version: " + std::to_string(file->version));
  const std::string& user_id = file->user_id;
  if (!is_plain_user_id(user_id)) return fail(AppError::validation("Invalid user id: it must not contain a slash."));

  fs::path source = path.parent_path() / previous_version::database_file_name(user_id);
  if (!path_exists(source)) source = file->db_source;
  if (!path_exists(source)) return import_refusal("Database file not found.");

  // The key will read every field of the imported database: check it
  // before anything is copied.
  if (auto key = crypto::encryption::extract_key_from_stored(file->encryption_key); !key) return fail(key.error());

  // Nothing current is overwritten: not the user's database, not a different key.
  fs::path destination;
  {
    auto manager = db::connection::get_conn(*state.db);
    if (!manager) return fail(manager.error());
    auto target = (*manager)->get_db_path(user_id);
    if (!target) return fail(target.error());
    destination = *target;
  }
  if (path_exists(destination)) return import_refusal("A database for this user already exists.");
  auto stored_key = key_manager::find_user_encryption_key(user_id);
  if (!stored_key) return fail(stored_key.error());
  if (*stored_key && **stored_key != file->encryption_key) {
    return import_refusal("An encryption key for this user already exists.");
  }

  {
    auto manager = db::connection::get_conn(*state.db);
    if (!manager) return fail(manager.error());
    auto copied = copy_db_files(source, user_id, **manager);
    if (!copied) return fail(copied.error());
  }
  if (!*stored_key) {
    if (auto saved = key_manager::set_user_encryption_key(user_id, file->encryption_key); !saved) return fail(saved.error());
  }
  if (file->pin_hash) {
    if (auto saved = key_manager::set_pin_hash(user_id, *file->pin_hash); !saved) return fail(saved.error());
  }
  if (auto recorded = key_manager::set_last_user_id(user_id); !recorded) return fail(recorded.error());
  {
    auto manager = db::connection::get_conn(*state.db);
    if (!manager) return fail(manager.error());
    if (auto opened = db::open_user_database(**manager, user_id); !opened) return fail(opened.error());
  }
  state.session->lock()->user_id = user_id;
  cleanup_migration_files(path, user_id, destination);
  return MigrationImportResult{true, user_id, std::nullopt};
}

}  // namespace commands

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("auto_migrate_electron", commands::auto_migrate_electron));
  table.add(command("check_electron_migration", commands::check_electron_migration,
                    param<std::string>("migrationFilePath")));
  table.add(command("import_from_electron", commands::import_from_electron, param<ImportMigrationData>("data")));
}

}  // namespace domains::migration
