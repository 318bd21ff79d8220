/*
 * Checks the TypeScript text that typescript_command_table writes from a command table. A record
 * used in an argument gets an Input interface, written just before its answer form, when some
 * field may be left out there: a defaulted field, an optional one or a JSON value not marked
 * required. A record whose two forms would match, like Plain or AnyValue, appears once. Interfaces
 * come sorted by record name and commands by name, two different records sharing a name are
 * refused, and the last test holds the checked-in UI file equal to the program's own table.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/command_table.hpp"
#include "app/command_table_typescript.hpp"

namespace {

using helpers::json_record::field;
using helpers::json_record::field_or_default;
using helpers::json_record::Json;
using helpers::json_record::required_field;

// Nested inside Note, so it too gets both forms: the optional color is "color?" in TagInput and a
// plain "color" in Tag.
struct Tag {
  std::string name;
  std::optional<std::string> color;
  static constexpr std::string_view record_name = "Tag";
  static constexpr auto fields() { return std::tuple{field("name", &Tag::name), field("color", &Tag::color)}; }
};

struct Note {
  std::string id;
  std::int64_t order = 0;
  bool pinned = false;
  std::vector<Tag> tags;
  Json content;
  // An optional list of optional strings comes out as "(string | null)[] | null", with the key
  // optional in NoteInput only.
  std::optional<std::vector<std::optional<std::string>>> aliases;
  static constexpr std::string_view record_name = "Note";
  static constexpr auto fields() {
    // field_or_default makes order "order?: number" in NoteInput, while the answer form Note
    // always lists it as present.
    return std::tuple{field("id", &Note::id),           field_or_default("order", &Note::order),
                      field("pinned", &Note::pinned),   field("tags", &Note::tags),
                      field("content", &Note::content), field("aliases", &Note::aliases)};
  }
};

struct Plain {
  std::string id;
  static constexpr std::string_view record_name = "Plain";
  static constexpr auto fields() { return std::tuple{field("id", &Plain::id)}; }
};

// required_field keeps the JSON value mandatory, so AnyValue has no optional key and needs no
// Input form.
struct AnyValue {
  Json value;
  static constexpr std::string_view record_name = "AnyValue";
  static constexpr auto fields() { return std::tuple{required_field("value", &AnyValue::value)}; }
};

// Same record name "Plain" as Plain but a numeric id, so the generator sees two different records
// under one name.
struct OtherPlain {
  std::int64_t id = 0;
  static constexpr std::string_view record_name = "Plain";
  static constexpr auto fields() { return std::tuple{field("id", &OtherPlain::id)}; }
};

// Only the signatures count: the parameter and result types decide the args and answer written for
// each command.
Result<Note> save_note(app::AppState&, Note, std::optional<std::string>) { return Note{}; }
Result<void> forget(app::AppState&, Plain) { return {}; }
Result<std::vector<Plain>> list(app::AppState&) { return std::vector<Plain>{}; }
Result<bool> keep(app::AppState&, AnyValue) { return true; }
Result<bool> clash(app::AppState&, OtherPlain) { return true; }

// The table with the declarations and the entries of these commands only.
TEST(CommandTableTypeScript, WritesArgumentsAndAnswersFromTheFieldTables) {
  app::CommandTable table;
  // The optional lang parameter becomes the optional key "lang?: string | null" next to data.
  table.add(app::command("save_note", save_note, app::param<Note>("data"), app::param<std::optional<std::string>>("lang")));
  table.add(app::command("forget", forget, app::param<Plain>("data")));
  // A command with no parameters gets Record<string, never> as its args, and Result<void> answers
  // null.
  table.add(app::command("list", list));
  table.add(app::command("keep", keep, app::param<AnyValue>("data")));
  auto text = app::typescript_command_table(table);
  ASSERT_TRUE(text) << text.error().front();

  // Left out in an argument: a defaulted field, an optional one, a JSON
  // value not marked required. In an answer every field is there.
  const std::string expected =
      "export interface AnyValue {\n  value: unknown;\n}\n\n"
      "export interface NoteInput {\n  id: string;\n  order?: number;\n  pinned: boolean;\n  tags: TagInput[];\n"
      "  content?: unknown;\n  aliases?: (string | null)[] | null;\n}\n\n"
      "export interface Note {\n  id: string;\n  order: number;\n  pinned: boolean;\n  tags: Tag[];\n"
      "  content: unknown;\n  aliases: (string | null)[] | null;\n}\n\n"
      "export interface Plain {\n  id: string;\n}\n\n"
      "export interface TagInput {\n  name: string;\n  color?: string | null;\n}\n\n"
      "export interface Tag {\n  name: string;\n  color: string | null;\n}\n\n"
      "export interface BackEndCommands {\n"
      "  forget: {\n    args: { data: Plain; };\n    answer: null;\n  };\n"
      "  keep: {\n    args: { data: AnyValue; };\n    answer: boolean;\n  };\n"
      "  list: {\n    args: Record<string, never>;\n    answer: Plain[];\n  };\n"
      "  save_note: {\n    args: { data: NoteInput; lang?: string | null; };\n    answer: Note;\n  };\n"
      "}\n\nexport const backEndCommandNames = [\n  'forget',\n  'keep',\n  'list',\n  'save_note',\n] as const;\n";
  // The comparison starts at the first "export ", so any text written before the interfaces is not
  // checked.
  const auto start = text->find("export ");
  ASSERT_NE(start, std::string::npos);
  EXPECT_EQ(text->substr(start), expected);
}

TEST(CommandTableTypeScript, RefusesTwoDifferentRecordsUnderOneName) {
  app::CommandTable table;
  table.add(app::command("forget", forget, app::param<Plain>("data")));
  table.add(app::command("clash", clash, app::param<OtherPlain>("data")));
  auto text = app::typescript_command_table(table);
  ASSERT_FALSE(text);
  // The refusal is exactly one message naming the shared record name.
  EXPECT_EQ(text.error(), std::vector<std::string>{"two different records are named Plain"});
}

// The interface compiles against the checked-in table: it must be the one
// the program's command table writes today.
TEST(CommandTableTypeScript, CheckedInTableIsTheProgramsTable) {
  // Builds the text from the program's full command table and compares it byte for byte with the
  // UI source file.
  auto text = app::typescript_command_table(app::command_table());
  ASSERT_TRUE(text) << text.error().front();
  std::ifstream file(VELKORA_UI_SOURCE "/commands/generated/commandTable.ts");
  std::stringstream checked_in;
  checked_in << file.rdbuf();
  EXPECT_TRUE(checked_in.str() == *text)
      << "ui/src/commands/generated/commandTable.ts is not the program's command table: run scripts/generate-command-table";
}

}  // namespace
