// The full road of a data command: copy the session, lock the database
// manager, take the user's connection, run the service, release the lock.
#pragma once

#include "app/app_state.hpp"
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

}  // namespace app
