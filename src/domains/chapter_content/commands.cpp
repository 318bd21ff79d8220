/*
 * Adds the three chapter content commands to the table, each bound to a chapter service function
 * and reading its argument record from the parameter named data.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/chapter/content_service.hpp"

namespace domains::chapter_content::commands {

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  namespace service = chapter::service;
  // The command name get_chapter_content is served by get_chapter_content_by_version.
  table.add(user_command("get_chapter_content", service::get_chapter_content_by_version,
                         param<GetChapterContentData>("data")));
  table.add(user_command("save_chapter_content", service::save_chapter_content, param<SaveChapterContentData>("data")));
  table.add(user_command("get_companion_content", service::get_companion_content, param<GetCompanionData>("data")));
}

}  // namespace domains::chapter_content::commands
