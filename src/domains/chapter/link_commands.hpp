// The chapter link commands (link, unlink) and the chapter story.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::chapter::link_commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::chapter::link_commands
