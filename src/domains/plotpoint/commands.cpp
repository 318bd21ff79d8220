/*
 * Registers the two plot point commands as user commands and adapts each request record to the
 * plot point service.
 */
#include "domains/plotpoint/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/command_registrations.hpp"
#include "domains/plotpoint/service.hpp"

namespace domains::plotpoint::commands {
namespace {

Result<std::string> add_plot_point(db::Connection& conn, const std::string& user_id, const AddPlotPointData& data,
                                   bool is_english) {
  // The duplicate-title check and the insert run inside one db::in_transaction call.
  return db::in_transaction(conn, [&] {
    return service::add_new_plot_point(conn, user_id, data.bookId, data.incidentId, data.name, data.plotId,
                                       is_english);
  });
}

Result<bool> remove_plot_point(db::Connection& conn, const std::string& user_id, const RemovePlotPointData& data,
                               bool is_english) {
  // The deletion time goes over as seconds, and the service takes the tombstone's book from the
  // stored row rather than from the request.
  return service::remove_plot_point(conn, user_id, data.plotId, data.deletedAt.seconds, is_english);
}

}  // namespace

void register_commands(app::CommandTable& table) {
  table.add(app::user_command("add_plot_point", add_plot_point, app::param<AddPlotPointData>("data")));
  table.add(app::user_command("remove_plot_point", remove_plot_point, app::param<RemovePlotPointData>("data")));
}

}  // namespace domains::plotpoint::commands
