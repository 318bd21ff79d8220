#include "db/schema.hpp"

#include "db/schema_statements.hpp"

namespace db::schema {

Result<void> initialize_schema(Connection& connection) {
  // Outside any transaction: SQLite ignores this pragma inside one.
  if (auto on = connection.execute_batch("PRAGMA foreign_keys = ON;"); !on) return on;
  // One transaction for the 86 statements: one disk sync instead of one per
  // statement (about 40 ms instead of 600 ms on a fresh file). A failure
  // leaves nothing half-made; the next run creates everything again.
  return in_transaction(connection, [&] { return connection.execute_batch(statements::schema_batch()); });
}

}  // namespace db::schema
