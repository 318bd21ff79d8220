// The full road of a data command: copy the session, lock the database
// manager, take the user's connection, run the service, release the lock.
//
// A command that only hands its arguments to a service is one line:
//
//   table.add(app::user_command("get_book", service::get_book, app::param<std::string>("bookId")));
//
// which calls `service::get_book(conn, user_id, book_id, is_english)`.
#pragma once

#include <string>
#include <utility>

#include "app/app_state.hpp"
#include "app/command.hpp"
#include "db/sqlite.hpp"
#include "error/app_error.hpp"

namespace app {

// Who a service acts for.
struct UserContext {
  db::Connection& conn;
  const std::string& user_id;
  bool is_english;
};

// Runs `service(UserContext&)` for the signed-in user. Fails with the
// session's or the manager's failure before the service runs.
template <typename Service>
auto with_user_connection(AppState& state, Service&& service) -> decltype(service(std::declval<UserContext&>())) {
  auto session = shared::session::get_session(*state.session);
  if (!session) return fail(session.error());
  auto manager = db::connection::get_conn(*state.db);
  if (!manager) return fail(manager.error());
  auto connection = (*manager)->get_connection(session->user_id);
  if (!connection) return fail(connection.error());
  UserContext context{**connection, session->user_id, session->is_english};
  return service(context);
}

// The command `name` reading `params` in order and answering
// `service(conn, user_id, values..., is_english)` for the signed-in user.
template <typename Service, typename... Ts>
CommandDefinition user_command(std::string name, Service service, Param<Ts>... params) {
  auto routine = [service](AppState& state, Ts... values) {
    return with_user_connection(
        state, [&](UserContext& user) { return service(user.conn, user.user_id, values..., user.is_english); });
  };
  return command(std::move(name), std::move(routine), params...);
}

}  // namespace app
