// The schema of a user's database and its migrations.
#pragma once

#include "db/sqlite.hpp"
#include "error/app_error.hpp"

namespace db::schema {

// Creates every table and index that is missing (IF NOT EXISTS throughout).
Result<void> initialize_schema(Connection& connection);

// Brings an older database up to the current version; a current or newer
// one is left alone.
Result<void> run_migrations(Connection& connection);

}  // namespace db::schema
