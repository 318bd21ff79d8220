/*
 * Registers the four guideline commands with the command table. Each ties a command name to a
 * service function that receives one argument, "data", read as the given record.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/guideline/service.hpp"

namespace domains::guideline::commands {

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  table.add(user_command("get_guideline", service::get_guide_line, param<GetGuidelineData>("data")));
  table.add(user_command("update_guideline", service::update_guide_line, param<UpdateGuidelineData>("data")));
  // get_ai_guideline takes the same argument record as get_guideline.
  table.add(user_command("get_ai_guideline", service::get_guide_line_ai, param<GetGuidelineData>("data")));
  table.add(user_command("update_ai_guideline", service::set_ai_guide_line, param<UpdateAIGuidelineData>("data")));
}

}  // namespace domains::guideline::commands
