#include "domains/book/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/book/service.hpp"
#include "domains/tombstone/deletion_time.hpp"

namespace domains::book::commands {
namespace {

using app::AppState;
using app::UserContext;

Result<std::vector<BookProps>> get_books(AppState& state) {
  return app::with_user_connection(state, [](UserContext& u) { return service::get_books(u.conn, u.user_id, u.is_english); });
}

Result<BookProps> get_book(AppState& state, std::string book_id) {
  return app::with_user_connection(
      state, [&](UserContext& u) { return service::get_book(u.conn, u.user_id, book_id, u.is_english); });
}

Result<std::string> create_book(AppState& state, CreateBookData data) {
  return app::with_user_connection(
      state, [&](UserContext& u) { return service::create_book(u.conn, u.user_id, data, u.is_english); });
}

Result<bool> update_book_basic_info(AppState& state, UpdateBookBasicInfoData data) {
  return app::with_user_connection(
      state, [&](UserContext& u) { return service::update_book_basic_info(u.conn, u.user_id, data, u.is_english); });
}

Result<bool> delete_book(AppState& state, DeleteBookData data) {
  const auto deleted_at = tombstone::deletion_time_in_seconds(data.deletedAt);
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::delete_book(u.conn, u.user_id, data.id, deleted_at, u.is_english);
  });
}

Result<bool> update_book_tool_setting(AppState& state, UpdateBookToolData data) {
  return app::with_user_connection(
      state, [&](UserContext& u) { return service::update_book_tool_setting(u.conn, u.user_id, data, u.is_english); });
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("get_books", get_books));
  table.add(command("get_book", get_book, param<std::string>("bookId")));
  // The interface reads one book under this second name.
  table.add(command("get_book_basic_information", get_book, param<std::string>("bookId")));
  table.add(command("create_book", create_book, param<CreateBookData>("data")));
  table.add(command("update_book_basic_info", update_book_basic_info, param<UpdateBookBasicInfoData>("data")));
  table.add(command("delete_book", delete_book, param<DeleteBookData>("data")));
  table.add(command("update_book_tool_setting", update_book_tool_setting, param<UpdateBookToolData>("data")));
}

}  // namespace domains::book::commands
