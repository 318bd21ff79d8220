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

struct ElectronMigrationFile {
  std::uint32_t version = 0;
  std::string user_id;
  std::string encryption_key;
  std::optional<std::string> pin_hash;
  std::string db_source;
  static constexpr std::string_view record_name = "ElectronMigrationFile";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("version", &ElectronMigrationFile::version),
                      field("user_id", &ElectronMigrationFile::user_id),
                      field("encryption_key", &ElectronMigrationFile::encryption_key),
                      field("pin_hash", &ElectronMigrationFile::pin_hash),
                      field("db_source", &ElectronMigrationFile::db_source)};
  }
};

struct ImportMigrationData {
  std::string migrationFilePath;
  static constexpr std::string_view record_name = "ImportMigrationData";
  static constexpr auto fields() {
    return std::tuple{helpers::json_record::field("migrationFilePath", &ImportMigrationData::migrationFilePath)};
  }
};

struct AutoMigrationResult {
  bool migrated = false;
  std::optional<std::string> userId;
  bool tokenMigrated = false;
  bool keyMigrated = false;
  bool pinMigrated = false;
  bool dbMigrated = false;
  std::optional<std::string> error;
  static constexpr std::string_view record_name = "AutoMigrationResult";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("migrated", &AutoMigrationResult::migrated), field("userId", &AutoMigrationResult::userId),
                      field("tokenMigrated", &AutoMigrationResult::tokenMigrated),
                      field("keyMigrated", &AutoMigrationResult::keyMigrated),
                      field("pinMigrated", &AutoMigrationResult::pinMigrated),
                      field("dbMigrated", &AutoMigrationResult::dbMigrated), field("error", &AutoMigrationResult::error)};
  }
};

struct MigrationCheckResult {
  bool found = false;
  std::optional<std::string> userId;
  bool hasDb = false;
  std::optional<std::string> migrationPath;
  static constexpr std::string_view record_name = "MigrationCheckResult";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("found", &MigrationCheckResult::found), field("userId", &MigrationCheckResult::userId),
                      field("hasDb", &MigrationCheckResult::hasDb),
                      field("migrationPath", &MigrationCheckResult::migrationPath)};
  }
};

struct MigrationImportResult {
  bool success = false;
  std::optional<std::string> userId;
  std::optional<std::string> error;
  static constexpr std::string_view record_name = "MigrationImportResult";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("success", &MigrationImportResult::success),
                      field("userId", &MigrationImportResult::userId), field("error", &MigrationImportResult::error)};
  }
};

namespace commands {

Result<AutoMigrationResult> auto_migrate_electron(app::AppState& state);
Result<MigrationCheckResult> check_electron_migration(app::AppState& state, std::string migration_file_path);
Result<MigrationImportResult> import_from_electron(app::AppState& state, ImportMigrationData data);

}  // namespace commands

}  // namespace domains::migration
