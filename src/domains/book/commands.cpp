/*
 * Registers the book commands, binding each name the interface calls to a service function and the
 * named argument that function reads.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/book/service.hpp"

namespace domains::book::commands {

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  table.add(user_command("get_books", service::get_books));
  table.add(user_command("get_book", service::get_book, param<std::string>("bookId")));
  // The interface reads one book under this second name.
  table.add(user_command("get_book_basic_information", service::get_book, param<std::string>("bookId")));
  // Each of these commands reads its whole argument record from the single field "data".
  table.add(user_command("create_book", service::create_book, param<CreateBookData>("data")));
  table.add(user_command("update_book_basic_info", service::update_book_basic_info, param<UpdateBookBasicInfoData>("data")));
  table.add(user_command("delete_book", service::delete_book, param<DeleteBookData>("data")));
  table.add(user_command("update_book_tool_setting", service::update_book_tool_setting, param<UpdateBookToolData>("data")));
}

}  // namespace domains::book::commands
