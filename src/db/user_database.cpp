/*
 * Opens a user's database through the manager, then creates any missing schema and runs the
 * migrations before returning the connection; the first failing step's error is returned
 * unchanged.
 */
#include "db/user_database.hpp"

#include "db/schema.hpp"

namespace db {

Result<Connection*> open_user_database(connection::DatabaseManager& manager, const std::string& user_id) {
  if (auto opened = manager.initialize(user_id); !opened) return fail(opened.error());
  auto connection = manager.get_connection(user_id);
  if (!connection) return fail(connection.error());
  if (auto schema = schema::initialize_schema(**connection); !schema) return fail(schema.error());
  if (auto migrated = schema::run_migrations(**connection); !migrated) return fail(migrated.error());
  return *connection;
}

}  // namespace db
