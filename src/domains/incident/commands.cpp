#include "domains/incident/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/incident/service.hpp"
#include "domains/tombstone/deletion_time.hpp"

namespace domains::incident::commands {
namespace {

using app::AppState;
using app::UserContext;

Result<std::string> add_incident(AppState& state, AddIncidentData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return db::in_transaction(u.conn, [&] {
      return service::add_new_incident(u.conn, u.user_id, data.bookId, data.name, data.incidentId, u.is_english);
    });
  });
}

Result<bool> remove_incident(AppState& state, RemoveIncidentData data) {
  const auto deleted_at = tombstone::deletion_time_in_seconds(data.deletedAt);
  return app::with_user_connection(state, [&](UserContext& u) {
    return db::in_transaction(u.conn, [&] {
      return service::remove_incident(u.conn, u.user_id, data.bookId, data.incidentId, deleted_at, u.is_english);
    });
  });
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("add_incident", add_incident, param<AddIncidentData>("data")));
  table.add(command("remove_incident", remove_incident, param<RemoveIncidentData>("data")));
}

}  // namespace domains::incident::commands
