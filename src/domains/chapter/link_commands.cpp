/*
 * Registers the chapter link commands: adding a link inside a transaction, removing one behind a
 * tombstone, and reading a chapter's story. Removal first looks up the link's stored book so the
 * tombstone records it. It then hands the delete itself to the tombstone service as a callback.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/chapter/link_repo.hpp"
#include "domains/chapter/link_service.hpp"
#include "domains/tombstone/service.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter::link_commands {
namespace {

// The duplicate test and the insert are one unit.
Result<std::string> add_chapter_information(db::Connection& conn, const std::string& user_id,
                                            const AddChapterInfoData& data, bool is_english) {
  // create_unique_id receives the optional id from the request; the arguments follow the
  // repository's order, with the plot point before the incident.
  return db::in_transaction(conn, [&] {
    return repo::insert_chapter_information(conn, helpers::create_unique_id(data.chapterInfoId), user_id,
                                            data.chapterId, data.actId, data.bookId, data.plotId, data.incidentId,
                                            is_english);
  });
}

// The tombstone carries the link's own book, whatever the request names.
Result<bool> remove_chapter_information(db::Connection& conn, const std::string& user_id,
                                        const RemoveChapterInfoData& data, bool is_english) {
  auto book_id = repo::fetch_chapter_info_book_id(conn, user_id, data.chapterInfoId, is_english);
  if (!book_id) return fail(book_id.error());
  // With no row for this user and id, nothing is deleted, no tombstone is written and false is
  // returned; otherwise the inner value, empty for a NULL book_id, goes into the tombstone as it
  // is.
  if (!*book_id) return false;
  return tombstone::service::delete_with_tombstone(
      conn, user_id, {"book_chapter_infos", data.chapterInfoId, **book_id, data.deletedAt.seconds}, is_english,
      [&] { return repo::delete_chapter_information(conn, user_id, data.chapterInfoId, is_english); });
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  table.add(user_command("add_chapter_information", add_chapter_information, param<AddChapterInfoData>("data")));
  table.add(
      user_command("remove_chapter_information", remove_chapter_information, param<RemoveChapterInfoData>("data")));
  // The story reader is registered straight from the service, with the chapter id as its only
  // named parameter.
  table.add(user_command("get_chapter_story", service::get_chapter_story, param<std::string>("chapterId")));
}

}  // namespace domains::chapter::link_commands
