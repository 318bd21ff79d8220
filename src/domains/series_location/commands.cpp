/*
 * Binds the seven series location commands to the series location service. Each private adapter
 * unpacks its argument record and forwards the fields to one service function. The connection, the
 * user and the language flag pass through unchanged. The three deletions pass on only the seconds
 * of the received deletion time. register_commands adds every adapter to the table under its
 * command name, with its argument record read from the parameter named "data".
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/series_location/service.hpp"

namespace domains::series_location::commands {
namespace {

using Conn = db::Connection;
using User = const std::string&;

Result<std::vector<SeriesLocationListProps>> get_series_location_list(Conn& conn, User user_id,
                                                                      const GetSeriesLocationListData& data,
                                                                      bool is_english) {
  // The listing is asked for by series id alone; the tree built from the three location tables
  // comes back from the service.
  return service::get_location_list(conn, user_id, data.seriesId, is_english);
}

Result<std::string> add_series_location_section(Conn& conn, User user_id, const AddSeriesLocationSectionData& data,
                                                bool is_english) {
  return service::add_location_section(conn, user_id, data.seriesId, data.name, is_english);
}

Result<std::string> add_series_location_element(Conn& conn, User user_id, const AddSeriesLocationElementData& data,
                                                bool is_english) {
  // The optional description goes last, after the language flag, in the service's argument order.
  // An absent one is forwarded absent.
  return service::add_element(conn, user_id, data.locationId, data.name, is_english, data.description);
}

Result<std::string> add_series_location_sub_element(Conn& conn, User user_id,
                                                    const AddSeriesLocationSubElementData& data, bool is_english) {
  // A sub-element names only its element, not the element's location, so no location id is passed.
  return service::add_sub_element(conn, user_id, data.elementId, data.name, is_english, data.description);
}

Result<bool> delete_series_location(Conn& conn, User user_id, const DeleteSeriesLocationData& data, bool is_english) {
  // Only the seconds of the received deletion time reach the service. The same holds for the two
  // deletions below.
  return service::delete_location(conn, user_id, data.locationId, data.deletedAt.seconds, is_english);
}

Result<bool> delete_series_location_element(Conn& conn, User user_id, const DeleteSeriesLocationElementData& data,
                                            bool is_english) {
  return service::delete_element(conn, user_id, data.elementId, data.deletedAt.seconds, is_english);
}

Result<bool> delete_series_location_sub_element(Conn& conn, User user_id,
                                                const DeleteSeriesLocationSubElementData& data, bool is_english) {
  return service::delete_sub_element(conn, user_id, data.subElementId, data.deletedAt.seconds, is_english);
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  // Each command is added under the string given here. Every one reads its whole argument record
  // from the parameter named "data".
  table.add(user_command("get_series_location_list", get_series_location_list,
                         param<GetSeriesLocationListData>("data")));
  table.add(user_command("add_series_location_section", add_series_location_section,
                         param<AddSeriesLocationSectionData>("data")));
  table.add(user_command("add_series_location_element", add_series_location_element,
                         param<AddSeriesLocationElementData>("data")));
  table.add(user_command("add_series_location_sub_element", add_series_location_sub_element,
                         param<AddSeriesLocationSubElementData>("data")));
  table.add(user_command("delete_series_location", delete_series_location, param<DeleteSeriesLocationData>("data")));
  table.add(user_command("delete_series_location_element", delete_series_location_element,
                         param<DeleteSeriesLocationElementData>("data")));
  table.add(user_command("delete_series_location_sub_element", delete_series_location_sub_element,
                         param<DeleteSeriesLocationSubElementData>("data")));
}

}  // namespace domains::series_location::commands
