// The book world commands through the real command road: a whole sheet with
// elements in every section saved and read back, the save of a sheet that
// lists a missing element, removals with their tombstones, the duplicate
// checks and the refusals.
#include <gtest/gtest.h>

#include "world_fixture.hpp"

namespace world_commands_test {

using test_support::is_field_cipher;
using world_test::data;
using world_test::empty_sheet;
using world_test::Json;
using world_test::Library;
using world_test::sections;

TEST(WorldCommands, AWholeSheetIsSavedAndReadBack) {
  Library lib;
  auto& user = lib.user;
  const auto id = lib.add_world("Aerth");
  ASSERT_EQ(id.size(), 36u);

  // A new world: no texts yet, twelve empty lists, no link; the switch off.
  Json expected = empty_sheet(id, "Aerth");
  expected["seriesWorldId"] = nullptr;
  EXPECT_EQ(lib.worlds(), (Json{{"worlds", Json::array({expected})}, {"enabled", false}}));

  // Two elements in every section, added under the section's key.
  Json sheet = empty_sheet(id, "Aerth Prime");
  sheet["history"] = "Long ago.";
  sheet["politics"] = "A council.";
  sheet["economy"] = "";
  sheet["religion"] = "Three gods.";
  sheet["languages"] = "Old tongue.";
  for (const char* section : sections) {
    for (int n = 1; n <= 2; ++n) {
      const std::string name = std::string(section) + " " + std::to_string(n);
      const auto element = lib.add_element(id, section, name);
      sheet[section].push_back({{"id", element}, {"name", name + "!"}, {"description", n == 1 ? "about it" : ""}});
    }
  }
  const auto codes = user.rows("SELECT DISTINCT element_type FROM book_world_elements ORDER BY element_type");
  EXPECT_EQ(codes, (Json{{1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {10}, {11}, {12}}));

  EXPECT_TRUE(user.ok("update_world", data({{"world", sheet}}).dump()).get<bool>());
  user.ok("update_book_tool_setting", data({{"bookId", "b1"}, {"toolName", "worlds"}, {"enabled", true}}).dump());
  const auto listed = lib.worlds();
  EXPECT_TRUE(listed["enabled"].get<bool>());
  Json read_back = sheet;
  for (const char* section : sections) {
    for (auto& element : read_back[section]) element["type"] = nullptr;
  }
  read_back["seriesWorldId"] = nullptr;
  EXPECT_EQ(listed["worlds"][0], read_back);

  // Stored: every text cipher but the empty economy; the hash follows the rename.
  auto row = user.rows("SELECT name, history, economy, hashed_name FROM book_world")[0];
  EXPECT_TRUE(is_field_cipher(row[0]));
  EXPECT_TRUE(is_field_cipher(row[1]));
  EXPECT_EQ(row[2], "");
  EXPECT_EQ(user.refused("add_world", data({{"bookId", "b1"}, {"worldName", " aerth prime "}}).dump()),
            "Tu as déjà un monde  aerth prime .");
  auto descriptions = user.rows("SELECT description FROM book_world_elements ORDER BY rowid");
  EXPECT_TRUE(is_field_cipher(descriptions[0][0]));
  EXPECT_EQ(descriptions[1][0], "");
}

TEST(WorldCommands, AnElementMovedOrMissingInTheSave) {
  Library lib;
  auto& user = lib.user;
  const auto id = lib.add_world("W");
  const auto a = lib.add_element(id, "laws", "a");
  const auto c = lib.add_element(id, "laws", "c");

  // a moves to arts; the missing element sits between a and c: both are
  // saved all the same, and the answer says one was missing.
  Json sheet = empty_sheet(id, "W2");
  sheet["laws"] = {{{"id", "gone"}, {"name", "b"}, {"description", ""}},
                   {{"id", c}, {"name", "c2"}, {"description", "d"}, {"type", 99}}};
  sheet["arts"] = {{{"id", a}, {"name", "a2"}, {"description", ""}}};
  sheet["seriesWorldId"] = nullptr;
  EXPECT_FALSE(user.ok("update_world", data({{"world", sheet}}).dump()).get<bool>());
  const auto world = lib.worlds()["worlds"][0];
  EXPECT_EQ(world["name"], "W2");
  ASSERT_EQ(world["laws"].size(), 1u);
  EXPECT_EQ(world["laws"][0]["name"], "c2");
  EXPECT_EQ(world["laws"][0]["description"], "d");
  ASSERT_EQ(world["arts"].size(), 1u);
  EXPECT_EQ(world["arts"][0]["name"], "a2");
  EXPECT_EQ(user.rows("SELECT count(*) FROM book_world_elements")[0][0], 2);

  // A world id with no row still saves the elements it lists.
  Json stray = empty_sheet("no-world", "X");
  stray["laws"] = {{{"id", c}, {"name", "c3"}, {"description", ""}}};
  EXPECT_TRUE(user.ok("update_world", data({{"world", stray}}).dump()).get<bool>());
  EXPECT_EQ(lib.worlds()["worlds"][0]["laws"][0]["name"], "c3");
}

TEST(WorldCommands, SeriesLinksAndSuppliedIds) {
  Library lib;
  auto& user = lib.user;
  const auto series_world = lib.add_series_world("Sw");
  const auto id = user.ok("add_world", data({{"bookId", "b1"}, {"worldName", "Sw"}, {"seriesWorldId", series_world},
                                             {"id", "given"}})
                                           .dump());
  EXPECT_EQ(id, "given");
  EXPECT_EQ(lib.worlds()["worlds"][0]["seriesWorldId"], series_world);
  // A given id skips the duplicate check.
  EXPECT_EQ(user.ok("add_world", data({{"bookId", "b1"}, {"worldName", "SW"}, {"id", "again"}}).dump()), "again");

  // A save without a link keeps it; a save with one replaces it.
  Json sheet = empty_sheet("given", "Sw");
  EXPECT_TRUE(user.ok("update_world", data({{"world", sheet}}).dump()).get<bool>());
  EXPECT_EQ(lib.worlds()["worlds"][0]["seriesWorldId"], series_world);
  const auto other = lib.add_series_world("Other");
  sheet["seriesWorldId"] = other;
  EXPECT_TRUE(user.ok("update_world", data({{"world", sheet}}).dump()).get<bool>());
  EXPECT_EQ(user.rows("SELECT series_world_id FROM book_world WHERE world_id='given'")[0][0], other);

  // Elements: a given id skips the check; a key with a capital is code 0, never listed.
  const auto element = user.ok("add_world_element", data({{"worldId", "given"}, {"elementName", "x"},
                                                          {"elementType", "Laws"}, {"id", "e1"}})
                                                        .dump());
  EXPECT_EQ(element, "e1");
  EXPECT_EQ(user.rows("SELECT element_type FROM book_world_elements")[0][0], 0);
  EXPECT_EQ(lib.worlds()["worlds"].size(), 2u);
  for (const char* section : sections) EXPECT_TRUE(lib.worlds()["worlds"][0][section].empty()) << section;
}

TEST(WorldCommands, RemovingAnElementRecordsOneTombstone) {
  Library lib;
  auto& user = lib.user;
  const auto id = lib.add_world("W");
  const auto element = lib.add_element(id, "climate", "cold");
  // The screens send milliseconds: stored in seconds.
  const auto removal = data({{"elementId", element}, {"bookId", "b1"}, {"deletedAt", 1'700'000'000'999}}).dump();
  EXPECT_TRUE(user.ok("remove_world_element", removal).get<bool>());
  EXPECT_FALSE(user.ok("remove_world_element", removal).get<bool>());
  EXPECT_EQ(user.rows("SELECT removal_id, table_name, entity_id, book_id, deleted_at FROM removed_items"),
            (Json{{element, "book_world_elements", element, "b1", 1'700'000'000}}));
  EXPECT_TRUE(lib.worlds()["worlds"][0]["climate"].empty());

  // The array form; a tombstone that cannot be written keeps the element.
  const auto kept = lib.add_element(id, "climate", "warm");
  user.run_sql("CREATE TRIGGER no_tombstones BEFORE INSERT ON removed_items BEGIN SELECT RAISE(ABORT, 'no'); END;");
  EXPECT_EQ(user.refused("remove_world_element", data(Json::array({kept, "b1", 5})).dump()),
            "Impossible d'enregistrer la suppression.");
  EXPECT_EQ(lib.worlds()["worlds"][0]["climate"].size(), 1u);
}

TEST(WorldCommands, RefusalsChangeNothing) {
  Library lib;
  auto& user = lib.user;
  const auto id = lib.add_world("Aerth");
  lib.add_element(id, "laws", "Rule");
  Json null_text = empty_sheet(id, "W");
  null_text["history"] = nullptr;
  Json short_sheet = Json::array({id, "W", "", "", "", "", ""});
  for (int i = 0; i < 12; ++i) short_sheet.push_back(Json::array());

  struct Case {
    const char* command;
    Json arguments;
    const char* refusal;  // a part of the complaint
  };
  const Case cases[] = {
      {"add_world", data({{"bookId", "b1"}, {"worldName", "AERTH"}}), "Tu as déjà un monde AERTH."},
      {"add_world", data({{"bookId", "no-book"}, {"worldName", "New"}}), "Impossible d'ajouter le monde."},
      {"add_world", data({{"bookId", "b1"}, {"worldName", "New"}, {"id", id}}), "Impossible d'ajouter le monde."},
      {"add_world", data({{"bookId", "b1"}, {"worldName", 3}}), "invalid type"},
      {"add_world", data(Json::array({"b1", "New", nullptr})), "struct AddWorldData with 4 elements"},
      {"add_world_element", data({{"worldId", id}, {"elementName", " rule"}, {"elementType", "arts"}}),
       "Vous avez déjà un élément avec ce nom  rule."},
      {"add_world_element", data({{"worldId", id}, {"elementName", "Rule"}, {"elementType", "arts"}, {"id", nullptr}}),
       "Vous avez déjà un élément avec ce nom Rule."},
      {"add_world_element", data({{"worldId", "no-world"}, {"elementName", "x"}, {"elementType", "laws"}}),
       "Impossible d'ajouter l'élément."},
      {"update_world", data({{"world", null_text}}), "invalid type: null"},
      {"update_world", data({{"world", short_sheet}}), "struct WorldProps with 20 elements"},
      {"update_world", data(Json::array()), "struct UpdateWorldDataCmd with 1 element"},
      {"remove_world_element", data({{"elementId", "e"}, {"bookId", "b1"}, {"deletedAt", 1.5}}), "floating point"},
      {"remove_world_element", data(Json::array({"e", "b1"})), "struct RemoveWorldElementData with 3 elements"},
      {"get_worlds", data(Json::object()), "missing field `bookId`"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(user.refused(c.command, c.arguments.dump()).find(c.refusal), std::string::npos)
        << c.command << " " << c.arguments.dump();
  }
  user.use_english(true);
  EXPECT_EQ(user.refused("add_world", data({{"bookId", "b1"}, {"worldName", "aerth"}}).dump()),
            "You already have a world named aerth.");
  EXPECT_EQ(user.refused("add_world_element", data({{"worldId", id}, {"elementName", "RULE"}, {"elementType", "x"}}).dump()),
            "You already have an element named RULE.");
  EXPECT_EQ(user.rows("SELECT (SELECT count(*) FROM book_world), (SELECT count(*) FROM book_world_elements)"),
            (Json{{1, 1}}));

  // The same names elsewhere are free; the extra key the screens send is ignored.
  lib.add_world("Aerth", "b2");
  const auto second = lib.add_world("Second");
  lib.add_element(second, "laws", "Rule");
  EXPECT_EQ(user.ok("get_worlds", data({{"bookId", "b2"}, {"enabled", true}}).dump())["worlds"].size(), 1u);
}

TEST(WorldCommands, OddStoredRowsAndUnreadableTexts) {
  Library lib;
  auto& user = lib.user;
  // A world as a download may leave it: empty name, NULL texts; elements
  // with codes naming no section.
  user.run_sql(
      "INSERT INTO book_world (world_id, name, hashed_name, author_id, book_id) VALUES ('odd','','h','user-1','b1');"
      "INSERT INTO book_world_elements (element_id, world_id, user_id, element_type, name, original_name) VALUES "
      "('e0','odd','user-1',0,'','h'), ('e13','odd','user-1',13,'','h'), ('e12','odd','user-1',12,'','h');");
  const auto worlds = lib.worlds()["worlds"];
  ASSERT_EQ(worlds.size(), 1u);
  EXPECT_EQ(worlds[0]["name"], "");
  EXPECT_EQ(worlds[0]["history"], "");
  EXPECT_EQ(worlds[0]["importantCharacters"], (Json{{{"id", "e12"}, {"name", ""}, {"description", ""}, {"type", nullptr}}}));
  EXPECT_TRUE(worlds[0]["laws"].empty());

  user.run_sql("UPDATE book_world SET politics='plain' WHERE world_id='odd'");
  EXPECT_EQ(user.refused("get_worlds", data({{"bookId", "b1"}}).dump()),
            "Invalid encrypted data format, expected 'iv:data'");
}

}  // namespace world_commands_test
