// The chapter content commands: read one version, save one version, and
// the companion (the version below the open one).
#pragma once

namespace app {
class CommandTable;
}

namespace domains::chapter_content::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::chapter_content::commands
