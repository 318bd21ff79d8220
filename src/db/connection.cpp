#include "db/connection.hpp"

#include <system_error>

#include "platform/atomic_file.hpp"

namespace db::connection {

Result<std::filesystem::path> DatabaseManager::get_db_path(const std::string& user_id) const {
  if (user_id.find('/') != std::string::npos || user_id.find('\0') != std::string::npos) {
    return fail(error::AppError::validation("Invalid user id: it must not contain a slash."));
  }
  return base_dir_ / ("velkora-local-" + user_id + ".db");
}

Result<void> DatabaseManager::initialize(const std::string& user_id) {
  if (connections_.contains(user_id)) return {};
  auto path = get_db_path(user_id);
  if (!path) return fail(path.error());

  // The data folder holds every user's database: owner-only when we make it.
  if (auto made = platform::atomic_file::create_private_directories(path->parent_path()); !made) {
    return fail(error::AppError::io(made.error()));
  }

  // SQLite gives its journal, WAL and shared-memory files the database
  // file's mode, so the database is made owner-only before SQLite first
  // creates it; companions left by an earlier run are narrowed as well.
  for (const std::string suffix : {"", "-journal", "-wal", "-shm"}) {
    const auto file = std::filesystem::path(path->string() + suffix);
    if (auto narrowed = platform::atomic_file::make_owner_only(file, suffix.empty()); !narrowed) {
      return fail(error::AppError::io(narrowed.error()));
    }
  }

  auto connection = Connection::open(path->string());
  if (!connection) return fail(connection.error());
  if (auto wal = connection->execute_batch("PRAGMA journal_mode=WAL;"); !wal) return fail(wal.error());
  if (auto fk = connection->execute_batch("PRAGMA foreign_keys=ON;"); !fk) return fail(fk.error());
  connections_.emplace(user_id, std::move(*connection));
  return {};
}

Result<Connection*> DatabaseManager::get_connection(const std::string& user_id) {
  auto found = connections_.find(user_id);
  if (found == connections_.end()) {
    return fail(error::AppError::database("Invalid parameter name: No database connection for user: " + user_id));
  }
  return &found->second;
}

void DatabaseManager::close(const std::string& user_id) { connections_.erase(user_id); }

std::shared_ptr<SharedDatabaseManager> create_db_manager(std::filesystem::path base_dir) {
  return std::make_shared<SharedDatabaseManager>(std::move(base_dir));
}

Result<SharedDatabaseManager::Guard> get_conn(SharedDatabaseManager& shared) { return shared.lock(); }

}  // namespace db::connection
