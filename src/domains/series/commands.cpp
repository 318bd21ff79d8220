/*
 * Binds the series command names to the series service functions. Each is a user command that
 * takes its request record as the data parameter, except get_series_list, which takes no
 * parameter.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/series/service.hpp"

namespace domains::series::commands {

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  table.add(user_command("get_series_list", service::get_series_list));
  table.add(user_command("get_series_books", service::get_series_books, param<GetSeriesBooksData>("data")));
  table.add(user_command("get_series_detail", service::get_series_detail, param<GetSeriesDetailData>("data")));
  table.add(user_command("create_series", service::create_series, param<CreateSeriesData>("data")));
  table.add(user_command("update_series", service::update_series, param<UpdateSeriesData>("data")));
  table.add(user_command("delete_series", service::delete_series, param<DeleteSeriesData>("data")));
  // Command and service names differ here: add_book_to_series runs append_book_to_series, and
  // reorder_series_books below runs update_books_order.
  table.add(user_command("add_book_to_series", service::append_book_to_series, param<AddBookToSeriesData>("data")));
  table.add(user_command("remove_book_from_series", service::remove_book_from_series,
                         param<RemoveBookFromSeriesData>("data")));
  table.add(user_command("reorder_series_books", service::update_books_order, param<ReorderSeriesBooksData>("data")));
  table.add(user_command("get_series_for_book", service::get_series_for_book, param<GetSeriesForBookData>("data")));
}

}  // namespace domains::series::commands
