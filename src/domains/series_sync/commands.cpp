/*
 * Registers the single series_sync_upload user command, which hands a SeriesSyncUploadPayload read
 * from the "data" parameter to upload_field_to_series.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/series_sync/service.hpp"

namespace domains::series_sync::commands {

void register_commands(app::CommandTable& table) {
  table.add(app::user_command("series_sync_upload", service::upload_field_to_series,
                              app::param<SeriesSyncUploadPayload>("data")));
}

}  // namespace domains::series_sync::commands
