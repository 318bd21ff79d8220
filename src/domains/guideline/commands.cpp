#include "domains/guideline/commands.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/guideline/service.hpp"

namespace domains::guideline::commands {
namespace {

using app::AppState;
using app::UserContext;
using app::with_user_connection;

Result<std::optional<GuideLineProps>> get_guideline(AppState& state, GetGuidelineData data) {
  return with_user_connection(
      state, [&](UserContext& u) { return service::get_guide_line(u.conn, u.user_id, data.id, u.is_english); });
}

Result<bool> update_guideline(AppState& state, UpdateGuidelineData data) {
  return with_user_connection(
      state, [&](UserContext& u) { return service::update_guide_line(u.conn, u.user_id, data, u.is_english); });
}

Result<GuideLineAI> get_ai_guideline(AppState& state, GetGuidelineData data) {
  return with_user_connection(
      state, [&](UserContext& u) { return service::get_guide_line_ai(u.conn, u.user_id, data.id, u.is_english); });
}

Result<bool> update_ai_guideline(AppState& state, UpdateAIGuidelineData data) {
  return with_user_connection(
      state, [&](UserContext& u) { return service::set_ai_guide_line(u.conn, u.user_id, data, u.is_english); });
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("get_guideline", get_guideline, param<GetGuidelineData>("data")));
  table.add(command("update_guideline", update_guideline, param<UpdateGuidelineData>("data")));
  table.add(command("get_ai_guideline", get_ai_guideline, param<GetGuidelineData>("data")));
  table.add(command("update_ai_guideline", update_ai_guideline, param<UpdateAIGuidelineData>("data")));
}

}  // namespace domains::guideline::commands
