/*
 * Turns the incident commands' argument records into calls to the incident service and registers
 * those commands by name. Each wrapper only unpacks fields; remove_incident hands over the
 * deletion time as seconds.
 */
#include "domains/incident/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/command_registrations.hpp"
#include "domains/incident/service.hpp"

namespace domains::incident::commands {
namespace {

// incidentId may be absent; it is passed through, and whether a new id is chosen is up to the
// service.
Result<std::string> add_incident(db::Connection& conn, const std::string& user_id, const AddIncidentData& data,
                                 bool is_english) {
  return service::add_new_incident(conn, user_id, data.bookId, data.name, data.incidentId, is_english);
}

Result<bool> remove_incident(db::Connection& conn, const std::string& user_id, const RemoveIncidentData& data,
                             bool is_english) {
  return service::remove_incident(conn, user_id, data.bookId, data.incidentId, data.deletedAt.seconds, is_english);
}

}  // namespace

// The strings given here are the command names clients call; each argument is read from the
// parameter named "data".
void register_commands(app::CommandTable& table) {
  table.add(app::user_command("add_incident", add_incident, app::param<AddIncidentData>("data")));
  table.add(app::user_command("remove_incident", remove_incident, app::param<RemoveIncidentData>("data")));
}

}  // namespace domains::incident::commands
