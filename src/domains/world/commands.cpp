/*
 * Registers the book world commands as user commands. Two wrappers adapt argument records to
 * service functions taking plain values: get_worlds passes the book id, update_world the nested
 * sheet. The other three commands go straight to the service with their records. The wrappers'
 * signature shows what every handler receives: the connection, the user id, the argument record
 * and the language flag.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/world/service.hpp"

namespace domains::world::commands {
namespace {

Result<WorldListResponse> get_worlds(db::Connection& conn, const std::string& user_id, const GetWorldsData& data,
                                     bool is_english) {
  // Only the book id of the argument record is used.
  return service::get_worlds(conn, user_id, data.bookId, is_english);
}

Result<bool> update_world(db::Connection& conn, const std::string& user_id, const UpdateWorldDataCmd& data,
                          bool is_english) {
  // The record's `world` sheet is passed on whole.
  return service::update_world(conn, user_id, data.world, is_english);
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  table.add(user_command("get_worlds", get_worlds, param<GetWorldsData>("data")));
  table.add(user_command("add_world", service::add_world, param<AddWorldData>("data")));
  table.add(user_command("add_world_element", service::add_world_element, param<AddWorldElementData>("data")));
  table.add(user_command("update_world", update_world, param<UpdateWorldDataCmd>("data")));
  table.add(user_command("remove_world_element", service::remove_world_element, param<RemoveWorldElementData>("data")));
}

}  // namespace domains::world::commands
