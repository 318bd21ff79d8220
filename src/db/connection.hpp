// The per-user database connections of the process, behind one lock.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "db/sqlite.hpp"
#include "error/app_error.hpp"

namespace db::connection {

class DatabaseManager {
 public:
  explicit DatabaseManager(std::filesystem::path base_dir) : base_dir_(std::move(base_dir)) {}

  // Opens the user's database and keeps it; a second call for the same user
  // does nothing. WAL journal and foreign keys are switched on once here.
  // The schema is the caller's business.
  Result<void> initialize(const std::string& user_id);

  // The open connection, or the missing-connection storage failure. Never
  // opens a database.
  Result<Connection*> get_connection(const std::string& user_id);

  // Where the user's database lives, without touching the disk.
  Result<std::filesystem::path> get_db_path(const std::string& user_id) const;

  // Closes the user's database (logout). Does nothing when it is not open.
  void close(const std::string& user_id);

  bool is_open(const std::string& user_id) const { return connections_.contains(user_id); }

  const std::filesystem::path& base_dir() const { return base_dir_; }

 private:
  std::filesystem::path base_dir_;
  std::map<std::string, Connection> connections_;
};

// The manager as the shell shares it: the one process-wide lock around it.
// Lock order, in every command and on every thread: this lock first, then
// the session's (shared::session); never the session's while waiting for
// this one. The data road copies the session and lets it go before locking
// this.
class SharedDatabaseManager {
 public:
  explicit SharedDatabaseManager(std::filesystem::path base_dir) : manager_(std::move(base_dir)) {}

  // Held for the whole of a data command.
  class Guard {
   public:
    DatabaseManager* operator->() { return manager_; }
    DatabaseManager& operator*() { return *manager_; }

   private:
    friend class SharedDatabaseManager;
    Guard(std::unique_lock<std::mutex> lock, DatabaseManager* manager) : lock_(std::move(lock)), manager_(manager) {}
    std::unique_lock<std::mutex> lock_;
    DatabaseManager* manager_;
  };

  Guard lock() { return Guard(std::unique_lock(mutex_), &manager_); }

 private:
  std::mutex mutex_;
  DatabaseManager manager_;
};

// Creates the shared manager for the data folder; creates nothing on disk.
std::shared_ptr<SharedDatabaseManager> create_db_manager(std::filesystem::path base_dir);

// Locks the shared manager for a command. Lock failures cannot happen here
// (no exception ever crosses the held lock), so this always succeeds; the
// result type keeps the command road uniform.
Result<SharedDatabaseManager::Guard> get_conn(SharedDatabaseManager& shared);

}  // namespace db::connection
