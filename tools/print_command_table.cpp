// Prints the interface's generated command table (TypeScript) for the
// program's command table on standard output. Build-time tool:
//   build/print-command-table > ui/src/commands/generated/commandTable.ts
#include <cstdio>

#include "app/command_registry.hpp"
#include "app/command_table.hpp"
#include "app/command_table_typescript.hpp"

int main() {
  app::CommandTable table;
  app::register_all_commands(table);
  auto text = app::typescript_command_table(table);
  if (!text) {
    for (const auto& conflict : text.error()) std::fprintf(stderr, "%s\n", conflict.c_str());
    return 1;
  }
  std::fputs(text->c_str(), stdout);
  return 0;
}
