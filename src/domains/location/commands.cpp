/*
 * Registers the location commands of a book in the command table, each under its name and taking
 * one record parameter named data. Every handler is a thin adapter. It unpacks the record's fields
 * into the positional parameters of the location service and returns the service's result
 * unchanged, passing the user id and language through. Sections, elements and sub-elements each
 * have an add and a delete, and the deletes carry the record's bookId and deletedAt seconds to the
 * service.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/location/service.hpp"

namespace domains::location::commands {
namespace {

using Conn = db::Connection;
using User = const std::string&;

// The argument records spread over the services' own parameters.
Result<LocationListResponse> get_all_locations(Conn& conn, User user_id, const GetAllLocationsData& data,
                                               bool is_english) {
  // Only bookId of the record is used.
  return service::get_all_locations(conn, user_id, data.bookId, is_english);
}

Result<std::string> add_location_section(Conn& conn, User user_id, const AddLocationSectionData& data,
                                         bool is_english) {
  // The service takes the name first, then the book, the language, and last the optional id and
  // series link.
  return service::add_location_section(conn, user_id, data.locationName, data.bookId, is_english, data.id,
                                       data.seriesLocationId);
}

Result<std::string> add_location_element(Conn& conn, User user_id, const AddLocationElementData& data,
                                         bool is_english) {
  // The element is added under the location given by locationId; is_english comes before the
  // optional id.
  return service::add_location_element(conn, user_id, data.locationId, data.elementName, is_english, data.id);
}

Result<std::string> add_location_sub_element(Conn& conn, User user_id, const AddLocationSubElementData& data,
                                             bool is_english) {
  // The sub-element is added under elementId, in the same order.
  return service::add_location_sub_element(conn, user_id, data.elementId, data.subElementName, is_english, data.id);
}

Result<UpdateLocationsResult> update_locations(Conn& conn, User user_id, const UpdateLocationsData& data,
                                               bool is_english) {
  // The whole list of locations goes to update_location_section, and its result is returned as the
  // command's answer.
  return service::update_location_section(conn, user_id, data.locations, is_english);
}

Result<bool> update_location_section_with_series_link(Conn& conn, User user_id,
                                                      const UpdateLocationSectionWithSeriesLinkData& data,
                                                      bool is_english) {
  // Renames one section by its id and sets its series link; no book id is passed.
  return service::update_section_with_series_link(conn, user_id, data.sectionId, data.sectionName,
                                                  data.seriesLocationId, is_english);
}

Result<bool> delete_location_section(Conn& conn, User user_id, const DeleteLocationSectionData& data,
                                     bool is_english) {
  // deletedAt is reduced to its seconds before it reaches the service.
  return service::delete_location_section(conn, user_id, data.locationId, data.bookId, data.deletedAt.seconds,
                                          is_english);
}

Result<bool> delete_location_element(Conn& conn, User user_id, const DeleteLocationElementData& data,
                                     bool is_english) {
  // The element's id and the record's book go to the service with the deletion seconds.
  return service::delete_location_element(conn, user_id, data.elementId, data.bookId, data.deletedAt.seconds,
                                          is_english);
}

Result<bool> delete_location_sub_element(Conn& conn, User user_id, const DeleteLocationSubElementData& data,
                                         bool is_english) {
  // Same shape for a sub-element, identified by subElementId.
  return service::delete_location_sub_element(conn, user_id, data.subElementId, data.bookId,
                                              data.deletedAt.seconds, is_english);
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  // Each name pairs with its handler above and with the record type read from the data argument.
  table.add(user_command("get_all_locations", get_all_locations, param<GetAllLocationsData>("data")));
  table.add(user_command("add_location_section", add_location_section, param<AddLocationSectionData>("data")));
  table.add(user_command("add_location_element", add_location_element, param<AddLocationElementData>("data")));
  table.add(user_command("add_location_sub_element", add_location_sub_element,
                         param<AddLocationSubElementData>("data")));
  table.add(user_command("update_locations", update_locations, param<UpdateLocationsData>("data")));
  table.add(user_command("update_location_section_with_series_link", update_location_section_with_series_link,
                         param<UpdateLocationSectionWithSeriesLinkData>("data")));
  table.add(user_command("delete_location_section", delete_location_section,
                         param<DeleteLocationSectionData>("data")));
  table.add(user_command("delete_location_element", delete_location_element,
                         param<DeleteLocationElementData>("data")));
  table.add(user_command("delete_location_sub_element", delete_location_sub_element,
                         param<DeleteLocationSubElementData>("data")));
}

}  // namespace domains::location::commands
