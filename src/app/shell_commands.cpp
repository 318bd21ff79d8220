#include "app/shell_commands.hpp"

#include "app/command_table.hpp"

namespace app {
namespace {

// The web service reads this value; it names the platform the service knows
// this application by, not the machine it runs on.
Result<std::string> get_platform(AppState&) { return std::string("macos"); }

Result<void> dev_reset_all(AppState&) {
  return fail(error::AppError::internal("dev_reset_all is only available in dev mode"));
}

}  // namespace

void register_shell_commands(CommandTable& table) {
  table.add(command("get_platform", get_platform));
  table.add(command("dev_reset_all", dev_reset_all));
}

}  // namespace app
