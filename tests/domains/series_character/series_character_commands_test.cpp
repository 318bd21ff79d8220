// The series character commands through the real command road.
#include <gtest/gtest.h>

#include "../character/character_fixture.hpp"

namespace series_character_commands_test {

using character_test::items;
using character_test::Json;
using character_test::minimal_sheet;
using character_test::World;

// Wraps the fields under "data", as each series character command expects.
Json data(Json fields) { return Json{{"data", std::move(fields)}}; }

TEST(SeriesCharacterCommands, CreateListUpdateAttributesAndDelete) {
  World w;
  auto& user = w.user;
  Json sheet = minimal_sheet("Sera");
  // The id sent with a new character is not used; creation gives it a new one.
  sheet["id"] = "sent-id";
  sheet["age"] = 0;
  sheet["nickname"] = "Sly";
  // The empty third text still becomes an attribute, as the count of four below shows.
  sheet["physical"] = items({"tall", "scar", ""});
  sheet["items"] = items({"ring"});
  // Returns the id of the new series character.
  const auto id = w.add_series_character(sheet);
  ASSERT_EQ(id.size(), 36u);
  EXPECT_NE(id, "sent-id");

  // Empty texts stored as NULL, the name and the age 0 encrypted.
  auto row = user.rows("SELECT first_name, last_name, status, age, nickname FROM series_characters")[0];
  // The name is encrypted. The empty last name and status are stored as NULL, but age 0 is stored
  // encrypted as "0", not as NULL.
  EXPECT_EQ(user.decrypt(row[0]), "Sera");
  EXPECT_TRUE(row[1].is_null());
  EXPECT_TRUE(row[2].is_null());
  EXPECT_EQ(user.decrypt(row[3]), "0");

  // NULL columns come back as "" in the list, and the age comes back as the number 0.
  const auto list = user.call("get_series_character_list", data({{"seriesId", "s1"}}).dump()).value;
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].dump(),
            R"({"id":")" + id +
                R"(","name":"Sera","lastName":"","nickname":"Sly","age":0,"gender":"","species":"","nationality":"",)"
                R"("status":"alive","title":"","category":"main","image":"","role":"","biography":"","history":"",)"
                R"("speechPattern":"","catchphrase":"","residence":"","notes":"","color":""})");

  // The items' texts, without their sections; names are the encrypted keys.
  auto attributes = user.ok("get_series_character_attributes", data({{"characterId", id}}).dump())["attributes"];
  // Four attributes: the three physical texts, the empty one included, and the one item.
  ASSERT_EQ(attributes.size(), 4u);
  EXPECT_EQ(attributes[0]["name"], "tall");
  EXPECT_EQ(attributes[2]["name"], "");
  auto names = user.rows("SELECT attribute_name FROM series_characters_attributes ORDER BY rowid");
  // The rows are read in insertion order, so the fourth, the ring, has the section "items" as its
  // name.
  EXPECT_EQ(user.decrypt(names[3][0]), "items");

  // Update: an empty nickname becomes NULL; attributes untouched.
  Json changed = minimal_sheet("Sera");
  changed["id"] = id;
  // An update resends the whole sheet; fields left out of it come back empty.
  EXPECT_TRUE(user.ok("update_series_character", data({{"character", changed}}).dump()).get<bool>());
  EXPECT_TRUE(user.rows("SELECT nickname FROM series_characters")[0][0].is_null());
  // The update kept the four attributes.
  EXPECT_EQ(user.rows("SELECT count(*) FROM series_characters_attributes")[0][0], 4);

  const auto attribute = user.ok("add_series_character_attribute",
                                 data({{"characterId", id}, {"type", "fears"}, {"name", "heights"}}).dump())
                             .get<std::string>();
  // The attribute is deleted with a 13-digit time; its tombstone below holds 1'700'000'000.
  const auto delete_attribute = data({{"attributeId", attribute}, {"deletedAt", 1'700'000'000'999}}).dump();
  EXPECT_TRUE(user.ok("delete_series_character_attribute", delete_attribute).get<bool>());
  // Deleting an attribute that is already gone answers false rather than a refusal.
  EXPECT_FALSE(user.ok("delete_series_character_attribute", delete_attribute).get<bool>());

  // A linked book character loses its link when the series character goes.
  Json linked = minimal_sheet();
  linked["seriesCharacterId"] = id;
  w.create(linked);
  EXPECT_TRUE(user.ok("delete_series_character", data({{"characterId", id}, {"deletedAt", 20}}).dump()).get<bool>());
  // A series character that is already gone, unlike an attribute, is refused.
  EXPECT_EQ(user.refused("delete_series_character", data({{"characterId", id}, {"deletedAt", 21}}).dump()),
            "Personnage non trouvé.");
  // The book character is kept, but its seriesCharacterId is now null.
  EXPECT_TRUE(w.list()["characters"][0]["seriesCharacterId"].is_null());
  // The four remaining attributes went with their character.
  EXPECT_EQ(user.rows("SELECT count(*) FROM series_characters_attributes")[0][0], 0);
  // Just two tombstones: the character, at 20, and the attribute deleted on its own; the
  // attributes removed with the character have none.
  EXPECT_EQ(user.rows("SELECT removal_id, table_name, entity_id, book_id, deleted_at FROM removed_items "
                      "ORDER BY deleted_at"),
            (Json{{id, "series_characters", id, nullptr, 20},
                  {attribute, "series_characters_attributes", attribute, nullptr, 1'700'000'000}}));
}

TEST(SeriesCharacterCommands, RefusalsChangeNothing) {
  World w;
  auto& user = w.user;
  const auto existing = w.add_series_character(minimal_sheet());
  Json no_category = minimal_sheet();
  no_category["category"] = "";
  no_category["arc"] = items({"x"});
  Json without_id = minimal_sheet();
  Json unknown = minimal_sheet();
  unknown["id"] = "nobody";
  Json emptied = minimal_sheet();
  emptied["id"] = existing;
  // An existing character's id with the category emptied, for the update case.
  emptied["category"] = "";

  struct Case {
    const char* command;
    Json arguments;
    const char* refusal;
  };
  // Only the refusal's own text is required, found as a substring, since argument errors carry a
  // prefix naming the command. An empty category is refused both on creation and on update.
  const Case cases[] = {
      {"add_series_character", data({{"seriesId", "s1"}, {"character", no_category}}),
       "Impossible d'ajouter le personnage."},
      {"add_series_character", data({{"seriesId", "no-series"}, {"character", minimal_sheet()}}),
       "Impossible d'ajouter le personnage."},
      {"add_series_character", data({{"character", minimal_sheet()}}), "missing field `seriesId`"},
      {"update_series_character", data({{"character", without_id}}), "ID du personnage requis."},
      {"update_series_character", data({{"character", unknown}}), "Personnage non trouvé."},
      {"update_series_character", data({{"character", emptied}}), "Impossible de mettre à jour le personnage."},
      {"delete_series_character", data({{"characterId", "nobody"}, {"deletedAt", 1}}), "Personnage non trouvé."},
      {"delete_series_character", data({{"characterId", existing}}), "missing field `deletedAt`"},
      {"add_series_character_attribute", data({{"characterId", "nobody"}, {"type", "arc"}, {"name", "x"}}),
       "Impossible d'ajouter l'attribut."},
      {"get_series_character_attributes", data(Json::array({existing, "extra"})), "fewer elements"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(user.refused(c.command, c.arguments.dump()).find(c.refusal), std::string::npos)
        << c.command << " " << c.arguments.dump();
  }
  // Only the character made at the start remains: no attributes, not even no_category's arc item,
  // no tombstones, and its category is still "main".
  EXPECT_EQ(user.rows("SELECT count(*) FROM series_characters")[0][0], 1);
  EXPECT_EQ(user.rows("SELECT count(*) FROM series_characters_attributes")[0][0], 0);
  EXPECT_EQ(user.rows("SELECT count(*) FROM removed_items")[0][0], 0);
  EXPECT_EQ(user.ok("get_series_character_list", data({{"seriesId", "s1"}}).dump())[0]["category"], "main");
}

TEST(SeriesCharacterCommands, AnEmptySeriesListsWithoutTheKey) {
  World w;
  // Signed in without a key: the empty list needs nothing decrypted, but reading attributes is
  // refused because there is no key.
  w.user.sign_in_without_key("user-2");
  EXPECT_EQ(w.user.ok("get_series_character_list", data({{"seriesId", "s1"}}).dump()), Json::array());
  EXPECT_NE(w.user.refused("get_series_character_attributes", data({{"characterId", "x"}}).dump()).find(
                "No encryption key"),
            std::string::npos);
}

}  // namespace series_character_commands_test
