/*
 * Wraps the SQLite C API in move-only owners: Connection holds the database handle, Statement
 * holds one prepared statement, and Transaction opens nested work on a Connection. Statement
 * records the first failed bind and reports it on the next step, so a chain of bind calls needs
 * only one error check. Transaction nesting is tracked by a depth counter stored on the
 * Connection. The outermost level uses BEGIN IMMEDIATE and inner levels use savepoints named after
 * their depth, so transactions must end in the reverse order they began. Failures are returned as
 * Result errors carrying AppError::database.
 */
#include "db/sqlite.hpp"

#include <sqlite3.h>

#include <utility>

namespace db {
namespace {

// Uses the connection's own message when there is a handle, and falls back to the generic text for
// the code when there is no handle or no message.
error::AppError storage_error(sqlite3* db, int code) {
  const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  return error::AppError::database(message != nullptr ? message : sqlite3_errstr(code));
}

}  // namespace

Result<Connection> Connection::open(const std::string& path) {
  sqlite3* handle = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  const int rc = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
  if (rc != SQLITE_OK) {
    // sqlite3_open_v2 can hand back a handle even when it fails, so the message is read before
    // that handle is closed.
    auto failure = storage_error(handle, rc);
    sqlite3_close_v2(handle);
    return fail(std::move(failure));
  }
  // Makes the rc values from this handle carry extended result codes rather than only the primary
  // ones.
  sqlite3_extended_result_codes(handle, 1);
  return Connection(handle);
}

Connection::Connection(Connection&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), transaction_depth_(other.transaction_depth_) {}

// Closes the currently held handle before taking the other one; the moved-from object keeps null,
// which sqlite3_close_v2 treats as a no-op.
Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    sqlite3_close_v2(db_);
    db_ = std::exchange(other.db_, nullptr);
    transaction_depth_ = other.transaction_depth_;
  }
  return *this;
}

Connection::~Connection() { sqlite3_close_v2(db_); }

// sqlite3_exec runs every semicolon-separated statement in the text and needs a null-terminated
// string, which is why the view is copied first. Its error message is allocated by SQLite and must
// be released with sqlite3_free.
Result<void> Connection::execute_batch(std::string_view sql) {
  const std::string text(sql);
  char* message = nullptr;
  const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    std::string reason = message != nullptr ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return fail(error::AppError::database(std::move(reason)));
  }
  return {};
}

Result<Statement> Connection::prepare(std::string_view sql) {
  sqlite3_stmt* stmt = nullptr;
  // Passing the byte length means the view need not be null-terminated. Only the first statement
  // in the text is prepared.
  const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
  if (rc != SQLITE_OK) return fail(storage_error(db_, rc));
  return Statement(stmt, db_);
}

std::int64_t Connection::changes() const { return sqlite3_changes64(db_); }

std::string Connection::last_error() const { return sqlite3_errmsg(db_); }

Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), db_(other.db_), bind_error_(other.bind_error_) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
    db_ = other.db_;
    bind_error_ = other.bind_error_;
  }
  return *this;
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end before step runs.
Statement& Statement::bind(int index, std::string_view text) {
  const int rc = sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK && bind_error_ == 0) bind_error_ = rc;
  return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
  const int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK && bind_error_ == 0) bind_error_ = rc;
  return *this;
}

Statement& Statement::bind(int index, double value) {
  const int rc = sqlite3_bind_double(stmt_, index, value);
  if (rc != SQLITE_OK && bind_error_ == 0) bind_error_ = rc;
  return *this;
}

Statement& Statement::bind_null(int index) {
  const int rc = sqlite3_bind_null(stmt_, index);
  if (rc != SQLITE_OK && bind_error_ == 0) bind_error_ = rc;
  return *this;
}

// Returns true when a row is ready and false once the statement is done. A recorded bind error
// stops the statement before it executes.
Result<bool> Statement::step() {
  if (bind_error_ != 0) return fail(error::AppError::database(sqlite3_errstr(bind_error_)));
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return fail(storage_error(db_, rc));
}

// Steps until done and discards any rows, so it suits statements that return nothing.
Result<void> Statement::run() {
  while (true) {
    auto row = step();
    if (!row) return fail(row.error());
    if (!*row) return {};
  }
}

// Rewinds the statement, sets every parameter back to NULL and forgets any recorded bind error, so
// the statement can be bound and run again.
void Statement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
  bind_error_ = 0;
}

bool Statement::is_null(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

std::string Statement::text(int column) const {
  // Reading the text before the byte count makes the length match the returned UTF-8 buffer. A
  // NULL column gives an empty string here, while optional_text keeps the difference.
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  if (data == nullptr) return {};
  return std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

std::optional<std::string> Statement::optional_text(int column) const {
  if (is_null(column)) return std::nullopt;
  return text(column);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

std::optional<std::int64_t> Statement::optional_integer(int column) const {
  if (is_null(column)) return std::nullopt;
  return integer(column);
}

double Statement::real(int column) const { return sqlite3_column_double(stmt_, column); }

int Statement::column_type(int column) const { return sqlite3_column_type(stmt_, column); }

int Statement::column_count() const { return sqlite3_column_count(stmt_); }

std::string_view Statement::column_name(int column) const {
  const char* name = sqlite3_column_name(stmt_, column);
  return name != nullptr ? std::string_view(name) : std::string_view();
}

// For example, at depth 0 this runs BEGIN IMMEDIATE, and at depth 1 it runs SAVEPOINT velk_sp1.
// The depth grows only after the SQL succeeds.
Result<Transaction> Transaction::begin(Connection& connection) {
  const int depth = connection.transaction_depth_;
  const std::string sql = depth == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT velk_sp" + std::to_string(depth);
  if (auto started = connection.execute_batch(sql); !started) return fail(started.error());
  ++connection.transaction_depth_;
  return Transaction(connection, depth);
}

Transaction::Transaction(Transaction&& other) noexcept
    : connection_(other.connection_), depth_(other.depth_), open_(std::exchange(other.open_, false)) {}

// Any transaction that was neither committed nor moved from is rolled back here.
Transaction::~Transaction() {
  if (open_) rollback();
}

Result<void> Transaction::commit() {
  const std::string sql = depth_ == 0 ? "COMMIT" : "RELEASE velk_sp" + std::to_string(depth_);
  // A failed COMMIT or RELEASE is followed by a rollback, so the depth still drops and the
  // transaction is closed.
  if (auto done = connection_->execute_batch(sql); !done) {
    rollback();
    return fail(done.error());
  }
  open_ = false;
  --connection_->transaction_depth_;
  return {};
}

void Transaction::rollback() {
  if (depth_ == 0) {
    (void)connection_->execute_batch("ROLLBACK");
  } else {
    // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE then removes it.
    // Errors are ignored because this also runs from the destructor.
    const std::string name = "velk_sp" + std::to_string(depth_);
    (void)connection_->execute_batch("ROLLBACK TO " + name + "; RELEASE " + name);
  }
  open_ = false;
  --connection_->transaction_depth_;
}

}  // namespace db
