// The schema of a user's database and its migrations.
#pragma once

#include <cstdint>
#include <string_view>

#include "db/sqlite.hpp"
#include "error/app_error.hpp"

namespace db::schema {

// The version a fully migrated database records in `user_version`.
inline constexpr std::uint32_t current_version = 5;

// Creates every table and index that is missing (IF NOT EXISTS throughout).
Result<void> initialize_schema(Connection& connection);

// Brings an older database up to the current version; a current or newer
// one is left alone.
Result<void> run_migrations(Connection& connection);

// The helpers the migration steps are made of. Table, column and definition
// texts are always the back end's own constants, never input.

// True when `table` has a column named exactly `column` (case-sensitive); a
// missing table has no columns.
Result<bool> column_exists(Connection& connection, std::string_view table, std::string_view column);

// Adds the column unless it exists already.
Result<void> add_column(Connection& connection, std::string_view table, std::string_view column,
                        std::string_view definition);

}  // namespace db::schema
