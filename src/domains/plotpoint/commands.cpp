#include "domains/plotpoint/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/plotpoint/service.hpp"
#include "domains/tombstone/deletion_time.hpp"

namespace domains::plotpoint::commands {
namespace {

using app::AppState;
using app::UserContext;

Result<std::string> add_plot_point(AppState& state, AddPlotPointData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return db::in_transaction(u.conn, [&] {
      return service::add_new_plot_point(u.conn, u.user_id, data.bookId, data.incidentId, data.name, data.plotId,
                                         u.is_english);
    });
  });
}

Result<bool> remove_plot_point(AppState& state, RemovePlotPointData data) {
  const auto deleted_at = tombstone::deletion_time_in_seconds(data.deletedAt);
  return app::with_user_connection(state, [&](UserContext& u) {
    return db::in_transaction(
        u.conn, [&] { return service::remove_plot_point(u.conn, u.user_id, data.plotId, deleted_at, u.is_english); });
  });
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("add_plot_point", add_plot_point, param<AddPlotPointData>("data")));
  table.add(command("remove_plot_point", remove_plot_point, param<RemovePlotPointData>("data")));
}

}  // namespace domains::plotpoint::commands
