// A thin RAII layer over the SQLite C interface: a connection, prepared
// statements bound by number, and transactions that nest as savepoints.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "error/app_error.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Statement;

class Connection {
 public:
  // Opens read-write-create with URI names and no per-connection mutex: the
  // caller guarantees that one connection is used by one thread at a time.
  static Result<Connection> open(const std::string& path);

  Connection(Connection&&) noexcept;
  Connection& operator=(Connection&&) noexcept;
  ~Connection();

  // Runs one or more statements that take no parameters; rows are ignored.
  Result<void> execute_batch(std::string_view sql);

  // Compiles one statement. The failure carries SQLite's message.
  Result<Statement> prepare(std::string_view sql);

  // Rows changed by the last INSERT, UPDATE or DELETE.
  std::int64_t changes() const;

  // SQLite's text of the last failure on this connection.
  std::string last_error() const;

  sqlite3* handle() const { return db_; }

 private:
  explicit Connection(sqlite3* db) : db_(db) {}
  sqlite3* db_ = nullptr;
  int transaction_depth_ = 0;
  friend class Transaction;
};

// One prepared statement. Parameters are numbered from 1 (?1, ?2, ...),
// columns from 0.
class Statement {
 public:
  Statement(Statement&&) noexcept;
  Statement& operator=(Statement&&) noexcept;
  ~Statement();

  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
  Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
  Statement& bind(int index, std::int64_t value);
  Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
  Statement& bind(int index, bool value) { return bind(index, static_cast<std::int64_t>(value ? 1 : 0)); }
  Statement& bind(int index, double value);
  Statement& bind_null(int index);
  template <typename T>
  Statement& bind(int index, const std::optional<T>& value) {
    return value ? bind(index, *value) : bind_null(index);
  }

  // True when a row is ready, false when the statement is done.
  Result<bool> step();

  // Steps to the end; for statements that answer no rows.
  Result<void> run();

  // Resets to run again with new bindings.
  void reset();

  bool is_null(int column) const;
  // NULL reads as the empty text.
  std::string text(int column) const;
  std::optional<std::string> optional_text(int column) const;
  std::int64_t integer(int column) const;
  std::optional<std::int64_t> optional_integer(int column) const;
  double real(int column) const;
  // The column's storage class: SQLITE_INTEGER, SQLITE_TEXT, ...
  int column_type(int column) const;
  // How many columns each row of the statement has.
  int column_count() const;
  // The name SQLite gives a result column (its alias, else its own name).
  std::string_view column_name(int column) const;

 private:
  Statement(sqlite3_stmt* stmt, sqlite3* db) : stmt_(stmt), db_(db) {}
  sqlite3_stmt* stmt_ = nullptr;
  sqlite3* db_ = nullptr;
  int bind_error_ = 0;
  friend class Connection;
};

// All writes of one command in one unit: a transaction at the outermost
// level, a savepoint when a service runs inside another's. Rolled back on
// destruction unless committed.
class Transaction {
 public:
  static Result<Transaction> begin(Connection& connection);
  Transaction(Transaction&&) noexcept;
  Transaction& operator=(Transaction&&) = delete;
  ~Transaction();

  Result<void> commit();

 private:
  Transaction(Connection& connection, int depth) : connection_(&connection), depth_(depth) {}
  void rollback();
  Connection* connection_;
  int depth_;
  bool open_ = true;
};

// Runs `work` inside a Transaction and commits when it succeeds; a failure
// of `work` or of the commit rolls everything back and is answered.
template <typename Work>
auto in_transaction(Connection& connection, Work&& work) -> decltype(work()) {
  auto transaction = Transaction::begin(connection);
  if (!transaction) return fail(transaction.error());
  auto result = work();
  if (!result) return result;
  if (auto committed = transaction->commit(); !committed) return fail(committed.error());
  return result;
}

}  // namespace db
