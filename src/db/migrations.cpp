// The migrations of a user's database.
//
// Schema history (the number is `user_version`; the earliest layout kept its
// version in a table `_schema_version` instead, the "legacy road"):
//   0  before `book_tools`, `book_spell_tags` and `book_spells` existed.
//   1  those three tables exist; `book_characters` lacks the eleven
//      descriptive columns from `nickname` to `color`.
//   2  the character columns exist; no series tables, no deletion records.
//   3  series tables, `removed_items` and the four series link columns exist;
//      `velk_books` still has the column `type`.
//   4  `type` dropped; `book_tools` lacks `notes_enabled`; no note tables.
//   5  current: `notes_enabled`, `note_tags` and `notes`.
// Intermediate numbers are never written: a run goes from wherever it starts
// to 5, so a number only tells from which step the next run starts.
#include <array>
#include <cstdint>
#include <string>

#include "db/schema.hpp"
#include "db/schema_statements.hpp"

namespace db::schema {
namespace {

constexpr std::string_view text_column = "TEXT DEFAULT NULL";

constexpr std::array<std::string_view, 11> character_columns = {
    "nickname", "age",          "gender",     "species",   "nationality", "status",
    "speech_pattern", "catchphrase", "residence", "notes", "color",
};

Result<std::uint32_t> read_u32(Connection& connection, std::string_view sql) {
  auto statement = connection.prepare(sql);
  if (!statement) return fail(statement.error());
  auto row = statement->step();
  if (!row) return fail(row.error());
  if (!*row) return fail(error::AppError::database("Query returned no rows"));
  if (statement->column_type(0) != 1 /* SQLITE_INTEGER */) {
    return fail(error::AppError::database("Invalid column type at index 0"));
  }
  const std::int64_t value = statement->integer(0);
  if (value < 0 || value > UINT32_MAX) return fail(error::AppError::database("Integer out of range at index 0"));
  return static_cast<std::uint32_t>(value);
}

// Drops the obsolete `velk_books`.`type` when it is still there.
Result<void> drop_book_type_column(Connection& connection) {
  auto exists = column_exists(connection, "velk_books", "type");
  if (!exists) return fail(exists.error());
  if (!*exists) return {};
  return connection.execute_batch("ALTER TABLE velk_books DROP COLUMN type");
}

Result<void> set_db_version(Connection& connection) {
  return connection.execute_batch("PRAGMA user_version = " + std::to_string(current_version));
}

Result<void> add_character_columns(Connection& connection) {
  for (std::string_view column : character_columns) {
    if (auto added = add_column(connection, "book_characters", column, text_column); !added) return added;
  }
  return {};
}

Result<void> add_series_link_columns(Connection& connection) {
  if (auto r = add_column(connection, "book_characters", "series_character_id", text_column); !r) return r;
  if (auto r = add_column(connection, "book_world", "series_world_id", text_column); !r) return r;
  if (auto r = add_column(connection, "book_location", "series_location_id", text_column); !r) return r;
  return add_column(connection, "book_spells", "series_spell_id", text_column);
}

Result<void> run_legacy_road(Connection& connection) {
  // An unreadable legacy version counts as an old one.
  const auto legacy_version = read_u32(connection, "SELECT version FROM _schema_version LIMIT 1");
  if (legacy_version && *legacy_version > 2) {
    if (auto r = set_db_version(connection); !r) return r;
  }
  if (auto r = drop_book_type_column(connection); !r) return r;
  if (auto r = add_column(connection, "book_tools", "last_update", "INTEGER DEFAULT 0"); !r) return r;
  if (auto r = add_column(connection, "book_tools", "spells_enabled", "INTEGER NOT NULL DEFAULT 0"); !r) return r;
  if (auto r = add_column(connection, "book_tools", "notes_enabled", "INTEGER NOT NULL DEFAULT 0"); !r) return r;
  if (auto r = connection.execute_batch(statements::notes_batch()); !r) return r;
  if (auto r = add_character_columns(connection); !r) return r;
  if (auto r = connection.execute_batch(statements::book_spell_tags_batch()); !r) return r;
  if (auto r = connection.execute_batch(statements::book_spells_without_series_link_batch()); !r) return r;
  if (auto r = connection.execute_batch(statements::series_batch()); !r) return r;
  if (auto r = add_series_link_columns(connection); !r) return r;
  if (auto r = connection.execute_batch(statements::removed_items_batch()); !r) return r;
  return connection.execute_batch("DROP TABLE IF EXISTS _schema_version;");
}

Result<void> run_version_road(Connection& connection) {
  auto version = read_u32(connection, "PRAGMA user_version");
  if (!version) return fail(version.error());
  if (*version >= current_version) return {};

  // Each step falls through to the next.
  switch (*version) {
    case 0: {
      if (auto r = connection.execute_batch(statements::book_tools_without_notes_batch()); !r) return r;
      if (auto r = connection.execute_batch(statements::book_spell_tags_batch()); !r) return r;
      if (auto r = connection.execute_batch(statements::book_spells_without_series_link_batch()); !r) return r;
      [[fallthrough]];
    }
    case 1: {
      if (auto r = add_character_columns(connection); !r) return r;
      [[fallthrough]];
    }
    case 2: {
      if (auto r = connection.execute_batch(statements::series_batch()); !r) return r;
      if (auto r = connection.execute_batch(statements::removed_items_batch()); !r) return r;
      if (auto r = add_series_link_columns(connection); !r) return r;
      [[fallthrough]];
    }
    case 3: {
      if (auto r = drop_book_type_column(connection); !r) return r;
      [[fallthrough]];
    }
    default: {
      if (auto r = add_column(connection, "book_tools", "notes_enabled", "INTEGER NOT NULL DEFAULT 0"); !r) return r;
      if (auto r = connection.execute_batch(statements::notes_batch()); !r) return r;
      return set_db_version(connection);
    }
  }
}

}  // namespace

Result<bool> column_exists(Connection& connection, std::string_view table, std::string_view column) {
  auto statement = connection.prepare("PRAGMA table_info(" + std::string(table) + ")");
  if (!statement) return fail(statement.error());
  while (true) {
    auto row = statement->step();
    if (!row) return fail(row.error());
    if (!*row) return false;
    if (statement->text(1) == column) return true;
  }
}

Result<void> add_column(Connection& connection, std::string_view table, std::string_view column,
                        std::string_view definition) {
  auto exists = column_exists(connection, table, column);
  if (!exists) return fail(exists.error());
  if (*exists) return {};
  return connection.execute_batch("ALTER TABLE " + std::string(table) + " ADD COLUMN " + std::string(column) + " " +
                                  std::string(definition));
}

Result<void> run_migrations(Connection& connection) {
  auto legacy_tables = read_u32(connection,
                                "SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name='_schema_version'");
  if (!legacy_tables) return fail(legacy_tables.error());
  if (*legacy_tables != 0) return run_legacy_road(connection);
  return run_version_road(connection);
}

}  // namespace db::schema
