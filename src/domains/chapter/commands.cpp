#include "domains/chapter/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/chapter/repo.hpp"
#include "domains/chapter/service.hpp"
#include "domains/tombstone/repo.hpp"

namespace domains::chapter::commands {
namespace {

using app::AppState;
using app::UserContext;
using service::ChapterProps;

Result<std::vector<ChapterProps>> get_chapters(AppState& state, std::string book_id) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::get_all_chapters_from_a_book(u.conn, u.user_id, book_id, u.is_english);
  });
}

Result<std::string> add_chapter(AppState& state, AddChapterData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    // Chapters created here start with no size figure.
    return service::add_chapter(u.conn, u.user_id, data.bookId, data.title, 0, data.chapterOrder, data.chapterId,
                                u.is_english);
  });
}

Result<bool> update_chapter(AppState& state, UpdateChapterData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::update_chapter(u.conn, u.user_id, data.chapterId, data.title, data.chapterOrder, u.is_english);
  });
}

// The row and its tombstone go together: a tombstone that cannot be
// recorded keeps the chapter in place.
Result<bool> remove_chapter(AppState& state, RemoveChapterData data) {
  const auto deleted_at = data.deletedAt.seconds;
  return app::with_user_connection(state, [&](UserContext& u) {
    return db::in_transaction(u.conn, [&]() -> Result<bool> {
      auto deleted = repo::delete_chapter(u.conn, u.user_id, data.chapterId, u.is_english);
      if (!deleted || !*deleted) return deleted;
      auto recorded = tombstone::repo::insert(u.conn, data.chapterId, "book_chapters", data.chapterId, data.bookId,
                                              u.user_id, deleted_at, u.is_english);
      if (!recorded) return fail(recorded.error());
      return true;
    });
  });
}

Result<ChapterProps> get_whole_chapter(AppState& state, GetWholeChapterData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::get_whole_chapter(u.conn, u.user_id, data.id, data.version, data.bookId, u.is_english);
  });
}

Result<std::optional<ChapterProps>> get_last_chapter(AppState& state, std::string book_id) {
  return app::with_user_connection(
      state, [&](UserContext& u) { return service::get_last_chapter(u.conn, u.user_id, book_id, u.is_english); });
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("get_chapters", get_chapters, param<std::string>("bookId")));
  table.add(command("add_chapter", add_chapter, param<AddChapterData>("data")));
  table.add(command("update_chapter", update_chapter, param<UpdateChapterData>("data")));
  table.add(command("remove_chapter", remove_chapter, param<RemoveChapterData>("data")));
  table.add(command("get_whole_chapter", get_whole_chapter, param<GetWholeChapterData>("data")));
  table.add(command("get_last_chapter", get_last_chapter, param<std::string>("bookId")));
}

}  // namespace domains::chapter::commands
