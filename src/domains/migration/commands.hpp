// Taking over the previous desktop version's data: automatically at start
// from its folders, or by hand from a migration file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/app_state.hpp"
#include "error/app_error.hpp"
#include "helpers/json_record.hpp"

namespace domains::migration {

// The contents a migration file carries: its version, the user, the encryption key, an optional
// PIN hash and the source of the database.
struct ElectronMigrationFile {
  std::uint32_t version = 0;
  std::string user_id;
  std::string encryption_key;
  std::optional<std::string> pin_hash;
  std::string db_source;
  VELKORA_RECORD(ElectronMigrationFile, version, user_id, encryption_key, pin_hash, db_source);
};

// The argument of the import by hand: the path of the chosen migration file.
struct ImportMigrationData {
  std::string migrationFilePath;
  VELKORA_RECORD(ImportMigrationData, migrationFilePath);
};

// What the takeover at start reports: whether anything was taken over, for which user, one flag
// per part taken over (token, key, PIN, database), and an optional error text.
struct AutoMigrationResult {
  bool migrated = false;
  std::optional<std::string> userId;
  bool tokenMigrated = false;
  bool keyMigrated = false;
  bool pinMigrated = false;
  bool dbMigrated = false;
  std::optional<std::string> error;
  VELKORA_RECORD(AutoMigrationResult, migrated, userId, tokenMigrated, keyMigrated, pinMigrated, dbMigrated, error);
};

// The answer to a check of a migration file: whether previous data was found, for which user,
// whether a database came with it, and the path checked.
struct MigrationCheckResult {
  bool found = false;
  std::optional<std::string> userId;
  bool hasDb = false;
  std::optional<std::string> migrationPath;
  VELKORA_RECORD(MigrationCheckResult, found, userId, hasDb, migrationPath);
};

// The import's answer: success, the user whose data it was, or an error text.
struct MigrationImportResult {
  bool success = false;
  std::optional<std::string> userId;
  std::optional<std::string> error;
  VELKORA_RECORD(MigrationImportResult, success, userId, error);
};

namespace commands {

// The three entry points: the automatic takeover at start, the check of a chosen migration file,
// and the import from it; each answers one of the records above inside a Result.
Result<AutoMigrationResult> auto_migrate_electron(app::AppState& state);
Result<MigrationCheckResult> check_electron_migration(app::AppState& state, std::string migration_file_path);
Result<MigrationImportResult> import_from_electron(app::AppState& state, ImportMigrationData data);

}  // namespace commands

}  // namespace domains::migration
