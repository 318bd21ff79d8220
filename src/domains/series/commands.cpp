#include "domains/series/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/series/repo.hpp"
#include "domains/series/service.hpp"

namespace domains::series::commands {
namespace {

using app::AppState;
using app::UserContext;
using app::with_user_connection;

Result<std::vector<SeriesListItemProps>> get_series_list(AppState& state) {
  return with_user_connection(
      state, [](UserContext& u) { return service::get_series_list(u.conn, u.user_id, u.is_english); });
}

Result<std::vector<SeriesBookProps>> get_series_books(AppState& state, GetSeriesBooksData data) {
  return with_user_connection(state, [&](UserContext& u) {
    return service::get_series_books(u.conn, u.user_id, data.seriesId, u.is_english);
  });
}

Result<SeriesDetailProps> get_series_detail(AppState& state, GetSeriesDetailData data) {
  return with_user_connection(state, [&](UserContext& u) {
    return service::get_series_detail(u.conn, u.user_id, data.seriesId, u.is_english);
  });
}

Result<std::string> create_series(AppState& state, CreateSeriesData data) {
  return with_user_connection(state, [&](UserContext& u) {
    return service::create_series(u.conn, u.user_id, data.name, data.description, data.bookIds, u.is_english);
  });
}

Result<bool> update_series(AppState& state, UpdateSeriesData data) {
  return with_user_connection(state, [&](UserContext& u) {
    return service::update_series(u.conn, u.user_id, data.seriesId, data.name, data.description, u.is_english);
  });
}

Result<bool> delete_series(AppState& state, DeleteSeriesData data) {
  const auto deleted_at = data.deletedAt.seconds;
  return with_user_connection(state, [&](UserContext& u) {
    return service::delete_series(u.conn, u.user_id, data.seriesId, deleted_at, u.is_english);
  });
}

Result<bool> add_book_to_series(AppState& state, AddBookToSeriesData data) {
  return with_user_connection(state, [&](UserContext& u) {
    return service::append_book_to_series(u.conn, u.user_id, data.seriesId, data.bookId, u.is_english);
  });
}

Result<bool> remove_book_from_series(AppState& state, RemoveBookFromSeriesData data) {
  const auto deleted_at = data.deletedAt.seconds;
  return with_user_connection(state, [&](UserContext& u) {
    return service::remove_book_from_series(u.conn, u.user_id, data.seriesId, data.bookId, deleted_at,
                                            u.is_english);
  });
}

Result<bool> reorder_series_books(AppState& state, ReorderSeriesBooksData data) {
  std::vector<BooksOrderPost> positions;
  positions.reserve(data.bookIds.size());
  for (std::size_t i = 0; i < data.bookIds.size(); ++i) {
    positions.push_back({std::move(data.bookIds[i]), static_cast<std::int64_t>(i) + 1});
  }
  return with_user_connection(state, [&](UserContext& u) {
    return service::update_books_order(u.conn, u.user_id, data.seriesId, positions, u.is_english);
  });
}

// Reads no key and checks no ownership: it answers which series a book is in.
Result<std::optional<std::string>> get_series_for_book(AppState& state, GetSeriesForBookData data) {
  return with_user_connection(
      state, [&](UserContext& u) { return repo::get_series_id_for_book(u.conn, data.bookId, u.is_english); });
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("get_series_list", get_series_list));
  table.add(command("get_series_books", get_series_books, param<GetSeriesBooksData>("data")));
  table.add(command("get_series_detail", get_series_detail, param<GetSeriesDetailData>("data")));
  table.add(command("create_series", create_series, param<CreateSeriesData>("data")));
  table.add(command("update_series", update_series, param<UpdateSeriesData>("data")));
  table.add(command("delete_series", delete_series, param<DeleteSeriesData>("data")));
  table.add(command("add_book_to_series", add_book_to_series, param<AddBookToSeriesData>("data")));
  table.add(command("remove_book_from_series", remove_book_from_series, param<RemoveBookFromSeriesData>("data")));
  table.add(command("reorder_series_books", reorder_series_books, param<ReorderSeriesBooksData>("data")));
  table.add(command("get_series_for_book", get_series_for_book, param<GetSeriesForBookData>("data")));
}

}  // namespace domains::series::commands
