/*
 * Registers the seven series character commands in the command table, each under its wire name,
 * with one argument read from the key "data". Each adapter unpacks its argument record and
 * forwards the fields to the matching service call, along with the connection, the caller's user
 * id and the language flag. The service's Result comes back unchanged. Whatever existence checks,
 * encryption and tombstones a command needs are done in the service, not here.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/series_character/service.hpp"

namespace domains::series_character::commands {
namespace {

using Conn = db::Connection;
using User = const std::string&;

// The argument records spread over the services' own parameters.
Result<std::vector<service::SeriesCharacterListProps>> get_series_character_list(
    Conn& conn, User user_id, const GetSeriesCharacterListData& data, bool is_english) {
  return service::get_character_list(conn, user_id, data.seriesId, is_english);
}

Result<service::CharacterAttributesResponse> get_series_character_attributes(
    Conn& conn, User user_id, const GetSeriesCharacterAttributesData& data, bool is_english) {
  return service::get_character_attributes(conn, user_id, data.characterId, is_english);
}

Result<std::string> add_series_character(Conn& conn, User user_id, const AddSeriesCharacterData& data,
                                         bool is_english) {
  return service::add_new_character(conn, user_id, data.character, data.seriesId, is_english);
}

Result<bool> update_series_character(Conn& conn, User user_id, const UpdateSeriesCharacterData& data,
                                     bool is_english) {
  // The character id travels inside the sheet rather than as its own field, and the service
  // refuses a sheet that has none.
  return service::update_character(conn, user_id, data.character, is_english);
}

Result<bool> delete_series_character(Conn& conn, User user_id, const DeleteSeriesCharacterData& data,
                                     bool is_english) {
  // Only the seconds of the deletion time reach the service, where they become the tombstone's
  // deletion time.
  return service::delete_character(conn, user_id, data.characterId, data.deletedAt.seconds, is_english);
}

Result<std::string> add_series_character_attribute(Conn& conn, User user_id,
                                                   const AddSeriesCharacterAttributeData& data, bool is_english) {
  // The service takes the character id before the user id here, unlike its neighbours. Both are
  // strings, so swapping them would still compile and would look up the wrong rows.
  return service::add_new_attribute(conn, data.characterId, user_id, data.type, data.name, is_english);
}

Result<bool> delete_series_character_attribute(Conn& conn, User user_id,
                                               const DeleteSeriesCharacterAttributeData& data, bool is_english) {
  return service::delete_attribute(conn, user_id, data.attributeId, data.deletedAt.seconds, is_english);
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  // Each name string is the key callers use to reach the command, and "data" is the argument key
  // that carries the record. Renaming either changes what callers must send.
  table.add(user_command("get_series_character_list", get_series_character_list,
                         param<GetSeriesCharacterListData>("data")));
  table.add(user_command("get_series_character_attributes", get_series_character_attributes,
                         param<GetSeriesCharacterAttributesData>("data")));
  table.add(user_command("add_series_character", add_series_character, param<AddSeriesCharacterData>("data")));
  table.add(user_command("update_series_character", update_series_character, param<UpdateSeriesCharacterData>("data")));
  table.add(user_command("delete_series_character", delete_series_character, param<DeleteSeriesCharacterData>("data")));
  table.add(user_command("add_series_character_attribute", add_series_character_attribute,
                         param<AddSeriesCharacterAttributeData>("data")));
  table.add(user_command("delete_series_character_attribute", delete_series_character_attribute,
                         param<DeleteSeriesCharacterAttributeData>("data")));
}

}  // namespace domains::series_character::commands
