// The book character commands through the real command road: a sheet with
// items in several sections created, updated, listed, its items added and
// deleted with tombstones, deleted with its items; the refusals.
#include <gtest/gtest.h>

#include "character_fixture.hpp"

namespace character_commands_test {

using character_test::items;
using character_test::Json;
using character_test::minimal_sheet;
using character_test::World;
using test_support::is_field_cipher;

// Every command call below sends its arguments wrapped under a "data" key.
Json data(Json fields) { return Json{{"data", std::move(fields)}}; }

TEST(CharacterCommands, CreateUpdateListAttributesAndDelete) {
  World w;
  auto& user = w.user;
  Json sheet = minimal_sheet("Ana");
  sheet["lastName"] = "Vel";
  sheet["age"] = 42;
  sheet["title"] = "Captain";
  sheet["color"] = "#51AE84";
  // The empty middle item is kept as its own row, as the stored items below show.
  sheet["skills"] = items({"sword", "", "riding"});
  sheet["quotes"] = items({"Onward."});
  sheet["physical"] = Json::array({Json::array({"tall"})});  // the one-element array form of an item
  // An "id" inside the sheet is not used; the returned id is a generated one.
  sheet["id"] = "ignored-inside";
  const auto id = w.create(sheet);
  // A 36-character id with '4' at index 14 is the text form of a version-4 UUID.
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id[14], '4');

  // Stored: every text encrypted, age as the decimal text, an empty status
  // as "alive", an absent biography as the encryption of "".
  auto row = user.rows("SELECT first_name, age, status, biography, series_character_id, book_id, user_id "
                       "FROM book_characters WHERE character_id='" + id + "'")[0];
  EXPECT_TRUE(is_field_cipher(row[0]));
  // Age is sent as the number 42 and stored as the encrypted decimal text "42".
  EXPECT_EQ(user.decrypt(row[1]), "42");
  EXPECT_EQ(user.decrypt(row[2]), "alive");
  EXPECT_EQ(user.decrypt(row[3]), "");
  EXPECT_TRUE(row[4].is_null());
  EXPECT_EQ(row[5], "b1");
  // One row per item, the section key encrypted, skills first in list order.
  auto stored = user.rows("SELECT attribute_name, attribute_value FROM book_characters_attributes ORDER BY rowid");
  // 1 physical + 3 skills + 1 quote = 5 rows; the empty skill counts.
  ASSERT_EQ(stored.size(), 5u);
  const char* expected_order[][2] = {
      {"physical", "tall"}, {"skills", "sword"}, {"skills", ""}, {"skills", "riding"}, {"quotes", "Onward."}};
  for (std::size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(user.decrypt(stored[i][0]), expected_order[i][0]);
    EXPECT_EQ(user.decrypt(stored[i][1]), expected_order[i][1]);
  }
  EXPECT_EQ(w.items_by_section(id),
            (Json{{"physical", {"tall"}}, {"skills", {"sword", "", "riding"}}, {"quotes", {"Onward."}}}));

  // The list, with the tools switch (no book_tools row: off).
  const std::string expected_props =
      R"({"id":")" + id +
      R"(","name":"Ana","lastName":"Vel","nickname":"","age":42,"gender":"","species":"","nationality":"",)"
      R"("status":"alive","title":"Captain","category":"main","image":"","role":"","biography":"","history":"",)"
      R"("speechPattern":"","catchphrase":"","residence":"","notes":"","color":"#51AE84","seriesCharacterId":null})";
  const auto list_reply = user.call("get_character_list", data({{"bookId", "b1"}}).dump());
  // Comparing the whole dump checks the key order and every default at once: texts not sent come
  // back as "", the empty status as "alive", and the missing link as null.
  EXPECT_EQ(list_reply.value.dump(), R"({"characters":[)" + expected_props + R"(],"enabled":false})");
  // Turning on the "characters" tool for b1 is what flips "enabled" in the list reply.
  user.ok("update_book_tool_setting", data({{"bookId", "b1"}, {"toolName", "characters"}, {"enabled", true}}).dump());
  EXPECT_TRUE(w.list()["enabled"].get<bool>());

  // Update: scalar fields only; no age clears it; sections are ignored.
  Json changed = minimal_sheet("Anna");
  // The update finds the character through the id inside the sheet.
  changed["id"] = id;
  changed["skills"] = items({"other"});
  EXPECT_TRUE(user.ok("update_character", data({{"character", changed}}).dump()).get<bool>());
  auto listed = w.list()["characters"][0];
  EXPECT_EQ(listed["name"], "Anna");
  // The minimal sheet has no age, so the stored age is cleared and lists as null; title likewise
  // goes back to "".
  EXPECT_TRUE(listed["age"].is_null());
  EXPECT_EQ(listed["title"], "");
  // Still 5 attribute rows, so the "skills" list sent with the update changed nothing.
  EXPECT_EQ(user.rows("SELECT count(*) FROM book_characters_attributes")[0][0], 5);

  // One attribute added, one deleted with its tombstone (milliseconds stored as seconds).
  const auto added = user.ok("add_character_attribute",
                             data({{"characterId", id}, {"type", "fears"}, {"name", "the dark"}}).dump())
                         .get<std::string>();
  // The add answers with the new attribute's generated 36-character id.
  EXPECT_EQ(added.size(), 36u);
  EXPECT_EQ(w.items_by_section(id)["fears"], Json::array({"the dark"}));
  // 1'700'000'000'123 ms becomes 1'700'000'000 s in the tombstone, with the 123 ms dropped.
  const auto delete_attribute =
      data({{"attributeId", added}, {"bookId", "b1"}, {"deletedAt", 1'700'000'000'123}}).dump();
  EXPECT_TRUE(user.ok("delete_character_attribute", delete_attribute).get<bool>());
  // The second delete finds nothing and answers false; the single-row comparison below shows it
  // left no second tombstone.
  EXPECT_FALSE(user.ok("delete_character_attribute", delete_attribute).get<bool>());
  auto tombstones = user.rows("SELECT table_name, entity_id, book_id, deleted_at, length(removal_id) FROM removed_items");
  // The tombstone gets its own 36-character removal_id.
  EXPECT_EQ(tombstones, (Json{{"book_characters_attributes", added, "b1", 1'700'000'000, 36}}));

  // The character goes with its items; a second time answers false.
  const auto delete_character = data({{"characterId", id}, {"bookId", ""}, {"deletedAt", 1'700'000'100}}).dump();
  EXPECT_TRUE(user.ok("delete_character", delete_character).get<bool>());
  EXPECT_FALSE(user.ok("delete_character", delete_character).get<bool>());
  EXPECT_EQ(user.rows("SELECT count(*) FROM book_characters_attributes")[0][0], 0);
  EXPECT_EQ(w.list()["characters"], Json::array());
  EXPECT_EQ(user.rows("SELECT book_id, deleted_at FROM removed_items WHERE table_name='book_characters'"),
            Json::array({Json::array({"", 1'700'000'100})}));
}

// Ids given by the caller are used as they are for both characters and attributes, and a link to
// an existing series character is stored and listed back.
TEST(CharacterCommands, SuppliedIdsAndSeriesLink) {
  World w;
  auto& user = w.user;
  const auto series_character = w.add_series_character(minimal_sheet("Sera"));
  Json linked = minimal_sheet();
  linked["seriesCharacterId"] = series_character;
  // The "id" next to "character", not inside it, sets the character id.
  auto id = user.ok("create_character", data({{"character", linked}, {"bookId", "b1"}, {"id", "given"}}).dump());
  EXPECT_EQ(id, "given");
  EXPECT_EQ(w.list()["characters"][0]["seriesCharacterId"], series_character);

  // An update without a link keeps the stored one.
  Json update = minimal_sheet();
  update["id"] = "given";
  EXPECT_TRUE(user.ok("update_character", data({{"character", update}}).dump()).get<bool>());
  EXPECT_EQ(w.list()["characters"][0]["seriesCharacterId"], series_character);

  // A type that is not one of the fixture's sections is still accepted and grouped under its own
  // key.
  auto attribute = user.ok("add_character_attribute",
                           data({{"characterId", "given"}, {"type", "not-a-section"}, {"name", "x"}, {"id", "a1"}})
                               .dump());
  EXPECT_EQ(attribute, "a1");
  EXPECT_EQ(w.items_by_section("given"), (Json{{"not-a-section", {"x"}}}));
}

// Each refusal is matched on a substring of its complaint; afterwards the store must still hold
// only `existing` and no tombstones.
TEST(CharacterCommands, RefusalsChangeNothing) {
  World w;
  auto& user = w.user;
  const auto existing = w.create(minimal_sheet());
  Json no_role = minimal_sheet();
  no_role.erase("role");
  Json no_name_no_image = minimal_sheet();
  // With both name and image removed, the complaint names `name`.
  no_name_no_image.erase("name");
  no_name_no_image.erase("image");
  Json null_section = minimal_sheet();
  null_section["arc"] = nullptr;
  Json text_age = minimal_sheet();
  text_age["age"] = "30";
  Json fraction_age = minimal_sheet();
  fraction_age["age"] = 30.5;
  Json unknown_link = minimal_sheet();
  unknown_link["seriesCharacterId"] = "nobody";
  // The sheet's values in field order, the link left out: 38 of 39.
  Json short_array = Json::array({nullptr, "Ana", "", "", nullptr, "", "", "", "", "main", "", ""});
  for (int i = 0; i < 18; ++i) short_array.push_back(Json::array());
  short_array.push_back("");
  for (int i = 0; i < 7; ++i) short_array.push_back(nullptr);

  struct Case {
    const char* command;
    Json arguments;
    const char* refusal;  // a part of the complaint
  };
  // Shape errors report the field or type at fault. The database-level failures (unknown book,
  // duplicate id, unknown link, unknown character) carry only the French message, because no
  // English switch has been made yet.
  const Case cases[] = {
      {"create_character", data({{"character", no_role}, {"bookId", "b1"}}), "missing field `role`"},
      {"create_character", data({{"character", no_name_no_image}, {"bookId", "b1"}}), "missing field `name`"},
      {"create_character", data({{"bookId", "b1"}}), "missing field `character`"},
      {"create_character", data({{"character", null_section}, {"bookId", "b1"}}), "invalid type: null"},
      {"create_character", data({{"character", text_age}, {"bookId", "b1"}}), "invalid type: string"},
      {"create_character", data({{"character", fraction_age}, {"bookId", "b1"}}), "floating point"},
      {"create_character", data({{"character", short_array}, {"bookId", "b1"}}),
       "struct CharacterPropsPost with 39 elements"},
      {"create_character", data({{"character", minimal_sheet()}, {"bookId", "no-book"}}),
       "Impossible d'ajouter le personnage."},
      {"create_character", data({{"character", minimal_sheet()}, {"bookId", "b1"}, {"id", existing}}),
       "Impossible d'ajouter le personnage."},
      {"create_character", data({{"character", unknown_link}, {"bookId", "b1"}}),
       "Impossible d'ajouter le personnage."},
      {"add_character_attribute", data({{"characterId", "nobody"}, {"type", "arc"}, {"name", "x"}}),
       "Impossible d'ajouter l'attribut."},
      {"add_character_attribute", data(Json::array({existing, "arc", "x"})), "struct AddCharacterAttributeData"},
      {"delete_character", data({{"characterId", existing}, {"bookId", "b1"}, {"deletedAt", 1.5}}),
       "floating point"},
      {"get_character_list", data(Json::object()), "missing field `bookId`"},
  };
  for (const auto& c : cases) {
    // refused returns the complaint text, and find checks that the expected part appears in it.
    EXPECT_NE(user.refused(c.command, c.arguments.dump()).find(c.refusal), std::string::npos)
        << c.command << " " << c.arguments.dump();
  }
  EXPECT_EQ(user.rows("SELECT count(*) FROM book_characters")[0][0], 1);
  EXPECT_EQ(user.rows("SELECT count(*) FROM removed_items")[0][0], 0);

  // Updates that match nothing answer false; a link to no series character is refused.
  Json other = minimal_sheet();
  // A null id and an unknown id both answer false rather than refusing.
  for (const Json& id : {Json(nullptr), Json("nobody")}) {
    other["id"] = id;
    EXPECT_FALSE(user.ok("update_character", data({{"character", other}}).dump()).get<bool>());
  }
  unknown_link["id"] = existing;
  // After the switch to English, the same kind of database failure reads "Unable to update
  // character."; a link to no series character is refused on update too, not only on create.
  user.use_english(true);
  EXPECT_EQ(user.refused("update_character", data({{"character", unknown_link}}).dump()),
            "Unable to update character.");
}

TEST(CharacterCommands, AnItemThatFailsLeavesNoCharacter) {
  World w;
  // The third item insert is refused by the database.
  w.user.run_sql(
      "CREATE TRIGGER third_item BEFORE INSERT ON book_characters_attributes "
      "WHEN (SELECT count(*) FROM book_characters_attributes) >= 2 BEGIN SELECT RAISE(ABORT, 'full'); END;");
  Json sheet = minimal_sheet();
  sheet["goals"] = items({"a", "b", "c"});
  // The complaint is the attribute's, yet the character and both earlier items are gone, so
  // creation is all-or-nothing.
  EXPECT_EQ(w.user.refused("create_character", data({{"character", sheet}, {"bookId", "b1"}}).dump()),
            "Impossible d'ajouter l'attribut.");
  EXPECT_EQ(w.user.rows("SELECT count(*) FROM book_characters")[0][0], 0);
  EXPECT_EQ(w.user.rows("SELECT count(*) FROM book_characters_attributes")[0][0], 0);
}

TEST(CharacterCommands, AFailedTombstoneKeepsWhatWasToBeDeleted) {
  World w;
  Json sheet = minimal_sheet();
  sheet["arc"] = items({"rise"});
  const auto id = w.create(sheet);
  // The grouped answer carries each item's id in its "values" entries.
  const auto attribute = w.attributes(id)[0]["values"][0]["id"].get<std::string>();
  // The trigger refuses every tombstone insert.
  w.user.run_sql("CREATE TRIGGER no_tombstones BEFORE INSERT ON removed_items BEGIN SELECT RAISE(ABORT, 'no'); END;");
  const struct {
    const char* command;
    Json arguments;
  } cases[] = {
      {"delete_character", data({{"characterId", id}, {"bookId", "b1"}, {"deletedAt", 5}})},
      {"delete_character_attribute", data({{"attributeId", attribute}, {"bookId", "b1"}, {"deletedAt", 5}})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(w.user.refused(c.command, c.arguments.dump()), "Impossible d'enregistrer la suppression.");
  }
  // Both deletes failed on their tombstone, so the character and its single item are still there.
  EXPECT_EQ(w.user.rows("SELECT count(*) FROM book_characters")[0][0], 1);
  EXPECT_EQ(w.user.rows("SELECT count(*) FROM book_characters_attributes")[0][0], 1);
}

TEST(CharacterCommands, OddStoredRowsStillList) {
  World w;
  auto& user = w.user;
  // A row as a download may leave it: NULL texts where the sheet needs text.
  user.run_sql("INSERT INTO book_characters (character_id, book_id, user_id, first_name, category) VALUES "
               "('odd','b1','user-1','','')");
  const struct {
    const char* stored;  // decrypted text of the age column; nullptr: NULL
    Json listed;
  } ages[] = {{"42", 42},  {"+7", 7}, {"-3", -3}, {"12 ans", 0}, {" 4", 0}, {"4.5", 0},
              {"-", 0},    {"", 0},   {"99999999999999999999", 0},    {nullptr, nullptr}};
  for (const auto& a : ages) {
    if (a.stored == nullptr) {
      user.run_sql("UPDATE book_characters SET age=NULL WHERE character_id='odd'");
    } else {
      // The age is written through the user's own encryption, so only the parsing of the decrypted
      // text is under test.
      user.run_sql("UPDATE book_characters SET age='" + user.encrypt(a.stored) + "' WHERE character_id='odd'");
    }
    auto listed = w.list()["characters"][0];
    EXPECT_EQ(listed["age"], a.listed) << (a.stored ? a.stored : "NULL");
    // A NULL status lists as "alive", just as an empty one does.
    EXPECT_EQ(listed["status"], "alive");
    for (const char* key : {"lastName", "title", "image", "role", "biography", "history", "nickname", "color"}) {
      EXPECT_EQ(listed[key], "") << key;
    }
  }
  // A text that is not cipher fails the whole list with the decryption error.
  user.run_sql("UPDATE book_characters SET nickname='plain' WHERE character_id='odd'");
  EXPECT_EQ(user.refused("get_character_list", data({{"bookId", "b1"}}).dump()),
            "Invalid encrypted data format, expected 'iv:data'");
}

}  // namespace character_commands_test
