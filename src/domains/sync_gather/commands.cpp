/*
 * Registers sync_book_to_server as a user command that reads its comparison from the "data"
 * parameter and answers the gathered book set.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/sync_gather/service.hpp"

namespace domains::sync_gather::commands {

void register_commands(app::CommandTable& table) {
  table.add(app::user_command("sync_book_to_server", service::get_complete_sync_book,
                              app::param<BookSyncCompare>("data")));
}

}  // namespace domains::sync_gather::commands
