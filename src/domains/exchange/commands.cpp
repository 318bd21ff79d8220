/*
 * Registers the two whole-book exchange commands: upload_book_to_server hands its bookId to
 * upload_book_for_sync, and sync_save_book passes the received CompleteBook to save_complete_book.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/download/service.hpp"
#include "domains/upload/service.hpp"

namespace domains::exchange::commands {

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  using book::service::CompleteBook;
  table.add(user_command("upload_book_to_server", upload::service::upload_book_for_sync, param<std::string>("bookId")));
  table.add(user_command("sync_save_book", download::service::save_complete_book, param<CompleteBook>("data")));
}

}  // namespace domains::exchange::commands
