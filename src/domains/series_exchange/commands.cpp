#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/series_exchange/service.hpp"

namespace domains::series_exchange::commands {

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  // Two names of one gathering: the whole-series upload and the to-server
  // pass of synchronisation.
  table.add(user_command("upload_series_to_server", service::get_complete_series_for_upload,
                         param<std::string>("seriesId")));
  table.add(user_command("sync_series_to_server", service::get_complete_series_for_upload,
                         param<std::string>("seriesId")));
  table.add(user_command("sync_save_series", service::save_complete_series, param<CompleteSeries>("data")));
}

}  // namespace domains::series_exchange::commands
