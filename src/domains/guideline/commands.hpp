// The guideline commands: read and write a book's writing guideline and
// AI guideline.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::guideline::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::guideline::commands
