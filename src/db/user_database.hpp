// Opening a user's database the way every sign-in road does.
#pragma once

#include <string>

#include "db/connection.hpp"
#include "error/app_error.hpp"

namespace db {

// Opens the user's database (or keeps the open one), creates whatever the
// schema lacks and runs the migrations. The caller holds the manager's lock.
Result<Connection*> open_user_database(connection::DatabaseManager& manager, const std::string& user_id);

}  // namespace db
