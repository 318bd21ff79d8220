/*
 * Binds six chapter command names to chapter service functions, declaring for each the name and
 * type of the single argument it reads.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/chapter/service.hpp"

namespace domains::chapter::commands {

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  table.add(user_command("get_chapters", service::get_all_chapters_from_a_book, param<std::string>("bookId")));
  // Add, update, remove and whole-chapter take one structured data argument. The list and
  // last-chapter commands take only a bookId.
  table.add(user_command("add_chapter", service::add_chapter, param<AddChapterData>("data")));
  table.add(user_command("update_chapter", service::update_chapter, param<UpdateChapterData>("data")));
  table.add(user_command("remove_chapter", service::remove_chapter, param<RemoveChapterData>("data")));
  table.add(user_command("get_whole_chapter", service::get_whole_chapter, param<GetWholeChapterData>("data")));
  table.add(user_command("get_last_chapter", service::get_last_chapter, param<std::string>("bookId")));
}

}  // namespace domains::chapter::commands
