// The series world commands through the real command road: worlds listed
// with their twelve sections (codes 0 to 11), added with a name new to the
// series, updated, elements added and deleted with their tombstone; the
// refusals.
#include <gtest/gtest.h>

#include "../world/world_fixture.hpp"

namespace series_world_commands_test {

using test_support::is_field_cipher;
using world_test::data;
using world_test::Json;
using world_test::Library;
using world_test::sections;

std::string add_element(Library& lib, const std::string& world_id, Json type, const std::string& name,
                        Json description = nullptr) {
  Json fields = {{"worldId", world_id}, {"elementType", type}, {"name", name}};
  if (!description.is_null()) fields["description"] = description;
  return lib.user.ok("add_series_world_element", data(fields).dump()).get<std::string>();
}

TEST(SeriesWorldCommands, ListAddUpdateAndElements) {
  Library lib;
  auto& user = lib.user;
  EXPECT_EQ(lib.series_worlds(), Json::array());
  const auto id = lib.add_series_world("Saga");
  ASSERT_EQ(id.size(), 36u);

  // Codes 0 to 11 file under the twelve sections in order; 12 and -1 are
  // stored and listed nowhere.
  for (int code = 0; code < 12; ++code) add_element(lib, id, code, sections[code] + std::string(" item"));
  add_element(lib, id, 12, "beyond");
  add_element(lib, id, -1, "below");
  const auto with_description = add_element(lib, id, 5, "wind", "cold");
  const auto empty_description = add_element(lib, id, 5, "rain", "");
  EXPECT_EQ(user.rows("SELECT count(*) FROM series_world_elements")[0][0], 16);
  auto stored = user.rows("SELECT description FROM series_world_elements WHERE element_id IN ('" + with_description +
                          "','" + empty_description + "') ORDER BY rowid");
  EXPECT_TRUE(is_field_cipher(stored[0][0]));
  EXPECT_TRUE(is_field_cipher(stored[1][0]));  // an empty description given is encrypted

  auto listed = lib.series_worlds();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["name"], "Saga");
  for (const char* text : {"history", "politics", "economy", "religion", "languages"}) {
    EXPECT_EQ(listed[0][text], "") << text;
  }
  for (int code = 0; code < 12; ++code) {
    EXPECT_EQ(listed[0][sections[code]][0]["name"], sections[code] + std::string(" item")) << code;
  }
  EXPECT_EQ(listed[0]["laws"][0]["description"], "");
  EXPECT_EQ(listed[0]["climate"].size(), 3u);
  EXPECT_EQ(listed[0]["climate"][1], (Json{{"id", with_description}, {"name", "wind"}, {"description", "cold"}}));

  // Update: the texts given are stored, those left out become NULL.
  Json world = {{"name", "Saga II"}, {"history", "Before."}, {"politics", ""}};
  EXPECT_TRUE(user.ok("update_series_world", data({{"worldId", id}, {"world", world}}).dump()).get<bool>());
  auto row = user.rows("SELECT history, politics, economy FROM series_worlds")[0];
  EXPECT_TRUE(is_field_cipher(row[0]));
  EXPECT_TRUE(is_field_cipher(row[1]));
  EXPECT_TRUE(row[2].is_null());
  listed = lib.series_worlds();
  EXPECT_EQ(listed[0]["name"], "Saga II");
  EXPECT_EQ(listed[0]["history"], "Before.");
  EXPECT_EQ(listed[0]["climate"].size(), 3u);
  // The array form, only the name: every text cleared.
  EXPECT_TRUE(user.ok("update_series_world",
                      data(Json::array({id, Json::array({"Saga", nullptr, nullptr, nullptr, nullptr, nullptr})})).dump())
                  .get<bool>());
  EXPECT_EQ(lib.series_worlds()[0]["history"], "");
  EXPECT_FALSE(user.ok("update_series_world", data({{"worldId", "none"}, {"world", world}}).dump()).get<bool>());

  // Delete: one tombstone without a book; a second time false.
  const auto removal = data({{"elementId", with_description}, {"deletedAt", 1'700'000'000}}).dump();
  EXPECT_TRUE(user.ok("delete_series_world_element", removal).get<bool>());
  EXPECT_FALSE(user.ok("delete_series_world_element", removal).get<bool>());
  EXPECT_EQ(user.rows("SELECT removal_id, table_name, entity_id, book_id, deleted_at FROM removed_items"),
            (Json{{with_description, "series_world_elements", with_description, nullptr, 1'700'000'000}}));
  EXPECT_EQ(lib.series_worlds()[0]["climate"].size(), 2u);
}

TEST(SeriesWorldCommands, DuplicateNamesAndRefusals) {
  Library lib;
  auto& user = lib.user;
  const auto id = lib.add_series_world("Saga");
  lib.add_series_world("Saga", "s2");  // another series: free
  // Two elements of the same name are both stored.
  add_element(lib, id, 0, "Law");
  add_element(lib, id, 0, "Law");

  struct Case {
    const char* command;
    Json arguments;
    const char* refusal;  // a part of the complaint
  };
  const Case cases[] = {
      {"add_series_world", data({{"seriesId", "s1"}, {"name", " SAGA "}}), "Un monde avec ce nom existe déjà."},
      {"add_series_world", data({{"seriesId", "no-series"}, {"name", "New"}}), "Impossible d'ajouter le monde."},
      {"add_series_world", data(Json::array({"s1"})), "struct AddSeriesWorldData with 2 elements"},
      {"update_series_world", data({{"worldId", id}, {"world", {{"history", "x"}}}}), "missing field `name`"},
      {"update_series_world", data({{"worldId", id}, {"world", "Saga"}}), "struct SeriesWorldUpdateProps"},
      {"add_series_world_element", data(Json::array({id, 0, "x"})), "struct AddSeriesWorldElementData with 4 elements"},
      {"add_series_world_element", data({{"worldId", id}, {"elementType", 2.5}, {"name", "x"}}), "floating point"},
      {"add_series_world_element", data({{"worldId", "no-world"}, {"elementType", 1}, {"name", "x"}}),
       "Impossible d'ajouter l'élément."},
      {"delete_series_world_element", data(Json::array({"e"})), "struct DeleteSeriesWorldElementData with 2 elements"},
      {"get_series_world_list", data(Json::object()), "missing field `seriesId`"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(user.refused(c.command, c.arguments.dump()).find(c.refusal), std::string::npos)
        << c.command << " " << c.arguments.dump();
  }
  user.use_english(true);
  EXPECT_EQ(user.refused("add_series_world", data({{"seriesId", "s1"}, {"name", "saga"}}).dump()),
            "A world with this name already exists.");
  EXPECT_EQ(user.rows("SELECT (SELECT count(*) FROM series_worlds), (SELECT count(*) FROM series_world_elements)"),
            (Json{{2, 2}}));
  // The array form with null as the description is accepted.
  EXPECT_EQ(user.ok("add_series_world_element", data(Json::array({id, 3, "x", nullptr})).dump()).get<std::string>().size(),
            36u);
}

TEST(SeriesWorldCommands, AnUnreadableTextOrAMissingKeyFailsTheList) {
  Library lib;
  auto& user = lib.user;
  lib.add_series_world("Saga");
  user.run_sql("UPDATE series_worlds SET name='plain'");
  EXPECT_EQ(user.refused("get_series_world_list", data({{"seriesId", "s1"}}).dump()),
            "Invalid encrypted data format, expected 'iv:data'");

  // The key is read before the query: a series without worlds fails too.
  user.sign_in_without_key("user-9");
  EXPECT_NE(user.refused("get_series_world_list", data({{"seriesId", "empty"}}).dump()).find("user-9"),
            std::string::npos);
}

}  // namespace series_world_commands_test
