/*
 * Writes the command table as a TypeScript module: a BackEndCommands interface with each command's
 * argument object and answer type, then a const array of the names. Record types met while writing
 * are gathered in one RecordSet, whose declarations open the module. If two records share a name,
 * the conflicts are returned instead of any text.
 */
#include "app/command_table_typescript.hpp"

namespace app {

using typescript::Direction;
using typescript::RecordSet;

std::expected<std::string, std::vector<std::string>> typescript_command_table(const CommandTable& table) {
  RecordSet records;
  std::string entries;
  std::string names;
  for (const auto& [name, signature] : table.signatures()) {
    std::string args;
    for (const auto& param : signature.params) {
      // A param "bookId" that may be absent, whose type writes as string, adds " bookId?:
      // string;".
      args += " " + param.key + (param.may_be_absent ? "?: " : ": ") + param.type(records, Direction::argument) + ";";
    }
    const std::string answer = signature.answer(records, Direction::answer);
    // A command with no params gets Record<string, never> as its args.
    entries += "  " + name + ": {\n    args: " + (args.empty() ? "Record<string, never>" : "{" + args + " }") +
               ";\n    answer: " + answer + ";\n  };\n";
    names += "  '" + name + "',\n";
  }
  // Checked only after the loop, since the records fill up while every param and answer type is
  // written.
  if (!records.conflicts().empty()) return std::unexpected(records.conflicts());
  return "// The back end's commands as the interface calls them: each command's\n"
         "// argument object and its answer. Written by build/print-command-table\n"
         "// from the back end's own command table and field tables; regenerate it\n"
         "// with scripts/generate-command-table, never by hand (a C++ test compares).\n"
         "\n" +
         records.declarations() + "export interface BackEndCommands {\n" + records.resolve(entries) +
         "}\n\nexport const backEndCommandNames = [\n" + names + "] as const;\n";
}

}  // namespace app
