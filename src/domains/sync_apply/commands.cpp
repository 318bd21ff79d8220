#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/sync_apply/series_service.hpp"
#include "domains/sync_apply/service.hpp"
#include "domains/sync_apply/tombstones.hpp"

namespace domains::sync_apply::commands {

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  table.add(user_command("sync_book_to_client", service::sync_book_from_server_to_client,
                         param<book::service::CompleteBook>("data")));
  table.add(user_command("sync_series_to_client", service::sync_series_from_server_to_client,
                         param<series_exchange::CompleteSeries>("data")));
  using Tombstones = std::vector<tombstone::TombstoneInput>;
  table.add(user_command("apply_book_tombstones", tombstones::apply_book_tombstones, param<Tombstones>("tombstones")));
  table.add(
      user_command("apply_series_tombstones", tombstones::apply_series_tombstones, param<Tombstones>("tombstones")));
}

}  // namespace domains::sync_apply::commands
