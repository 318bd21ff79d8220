#include "domains/chapter/link_commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/chapter/link_repo.hpp"
#include "domains/chapter/link_service.hpp"
#include "domains/tombstone/deletion_time.hpp"
#include "domains/tombstone/repo.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter::link_commands {
namespace {

using app::AppState;
using app::UserContext;

Result<std::string> add_chapter_information(AppState& state, AddChapterInfoData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return db::in_transaction(u.conn, [&] {
      return repo::insert_chapter_information(u.conn, helpers::create_unique_id(data.chapterInfoId), u.user_id,
                                              data.chapterId, data.actId, data.bookId, data.plotId, data.incidentId,
                                              u.is_english);
    });
  });
}

// The tombstone carries the link's own book, whatever the request names.
Result<bool> remove_chapter_information(AppState& state, RemoveChapterInfoData data) {
  const auto deleted_at = tombstone::deletion_time_in_seconds(data.deletedAt);
  return app::with_user_connection(state, [&](UserContext& u) {
    return db::in_transaction(u.conn, [&]() -> Result<bool> {
      auto book_id = repo::fetch_chapter_info_book_id(u.conn, u.user_id, data.chapterInfoId, u.is_english);
      if (!book_id) return fail(book_id.error());
      if (!*book_id) return false;
      auto deleted = repo::delete_chapter_information(u.conn, u.user_id, data.chapterInfoId, u.is_english);
      if (!deleted || !*deleted) return deleted;
      auto recorded = tombstone::repo::insert(u.conn, data.chapterInfoId, "book_chapter_infos", data.chapterInfoId,
                                              **book_id, u.user_id, deleted_at, u.is_english);
      if (!recorded) return fail(recorded.error());
      return true;
    });
  });
}

Result<std::vector<service::ActStory>> get_chapter_story(AppState& state, std::string chapter_id) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::get_chapter_story(u.conn, u.user_id, chapter_id, u.is_english);
  });
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("add_chapter_information", add_chapter_information, param<AddChapterInfoData>("data")));
  table.add(command("remove_chapter_information", remove_chapter_information, param<RemoveChapterInfoData>("data")));
  table.add(command("get_chapter_story", get_chapter_story, param<std::string>("chapterId")));
}

}  // namespace domains::chapter::link_commands
