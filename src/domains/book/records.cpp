/*
 * Maps the five switchable tools to their interface names and book_tools columns, and turns a
 * switches row into flags.
 */
#include "domains/book/records.hpp"

namespace domains::book {

namespace {

struct ToolName {
  Tool tool;
  std::string_view name;
  std::string_view column;
};

// One table serves both lookups, so a tool added here gets its name and its column together.
constexpr ToolName tool_names[] = {
    {Tool::characters, "characters", "characters_enabled"},
    {Tool::worlds, "worlds", "worlds_enabled"},
    {Tool::locations, "locations", "locations_enabled"},
    {Tool::spells, "spells", "spells_enabled"},
    {Tool::notes, "notes", "notes_enabled"},
};

}  // namespace

std::optional<Tool> tool_named(std::string_view name) {
  for (const auto& entry : tool_names) {
    if (entry.name == name) return entry.tool;
  }
  return std::nullopt;
}

std::string_view switch_column_of(Tool tool) {
  for (const auto& entry : tool_names) {
    if (entry.tool == tool) return entry.column;
  }
  // A tool missing from the table gives the empty column name.
  return {};
}

BookToolsSettings tools_settings_of(const std::optional<BookToolsTable>& row) {
  if (!row) return {};
  // Only a stored 1 turns a tool on, so a value such as 2 from the server reads as off.
  return {row->characters_enabled == 1, row->worlds_enabled == 1, row->locations_enabled == 1,
          row->spells_enabled == 1, row->notes_enabled == 1};
}

}  // namespace domains::book
