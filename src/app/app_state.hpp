// The two shared states every command may take: the database manager and
// the session, each behind its own lock.
#pragma once

#include <filesystem>
#include <memory>

#include "db/connection.hpp"
#include "shared/session.hpp"

namespace app {

struct AppState {
  std::shared_ptr<db::connection::SharedDatabaseManager> db;
  std::shared_ptr<shared::session::SharedSession> session;
  // The application data folder (databases, app-config.json).
  std::filesystem::path data_dir;
};

AppState make_app_state(const std::filesystem::path& data_dir);

}  // namespace app
