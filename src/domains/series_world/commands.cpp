/*
 * Binds five series world command names to adapters that unpack one argument record into the
 * parameters of the matching series world service call. The adapters add no logic of their own, so
 * validation and storage rules live in the service.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/series_world/service.hpp"

namespace domains::series_world::commands {
namespace {

using Conn = db::Connection;
using User = const std::string&;

// The argument records spread over the services' own parameters.
Result<std::vector<SeriesWorldListProps>> get_series_world_list(Conn& conn, User user_id,
                                                                const GetSeriesWorldListData& data, bool is_english) {
  // Only the series id is taken from the record.
  return service::get_world_list(conn, user_id, data.seriesId, is_english);
}

Result<std::string> add_series_world(Conn& conn, User user_id, const AddSeriesWorldData& data, bool is_english) {
  // The name goes to the service as received, and the answer is the new world's id.
  return service::add_world(conn, user_id, data.seriesId, data.name, is_english);
}

Result<bool> update_series_world(Conn& conn, User user_id, const UpdateSeriesWorldData& data, bool is_english) {
  // The whole update record is passed through unchanged, so its absent texts reach the service as
  // absent.
  return service::update_world(conn, user_id, data.worldId, data.world, is_english);
}

Result<std::string> add_series_world_element(Conn& conn, User user_id, const AddSeriesWorldElementData& data,
                                             bool is_english) {
  // The element type goes through as the record's integer, 0 when the caller left it out, and the
  // description stays optional.
  return service::add_element(conn, user_id, data.worldId, data.elementType, data.name, data.description,
                              is_english);
}

Result<bool> delete_series_world_element(Conn& conn, User user_id, const DeleteSeriesWorldElementData& data,
                                         bool is_english) {
  // Only the seconds of the deletion time reach the service.
  return service::delete_element(conn, user_id, data.elementId, data.deletedAt.seconds, is_english);
}

}  // namespace

// Each command name is the string a caller sends, and each command takes its record under the
// argument key "data".
void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  table.add(user_command("get_series_world_list", get_series_world_list, param<GetSeriesWorldListData>("data")));
  table.add(user_command("add_series_world", add_series_world, param<AddSeriesWorldData>("data")));
  table.add(user_command("update_series_world", update_series_world, param<UpdateSeriesWorldData>("data")));
  table.add(user_command("add_series_world_element", add_series_world_element,
                         param<AddSeriesWorldElementData>("data")));
  table.add(user_command("delete_series_world_element", delete_series_world_element,
                         param<DeleteSeriesWorldElementData>("data")));
}

}  // namespace domains::series_world::commands
