// The book spell commands through the real command road: spells with tags
// created, read, updated, listed with their previews and resolved tags,
// deleted with tombstones; tags created, renamed and removed from every
// spell; the refusals.
#include <gtest/gtest.h>

#include "spell_fixture.hpp"

namespace spell_commands_test {

using spell_test::data;
using spell_test::Json;
using spell_test::spell;
using spell_test::World;
using test_support::is_field_cipher;

// Joins piece to itself times times. A count of zero or less gives an empty string.
std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(SpellCommands, CreateReadUpdateAndDelete) {
  World w;
  auto& user = w.user;
  const auto fire = w.tag("Fire");
  // The tag list holds an id with no tag row and a duplicate; both are kept as given.
  Json sent = spell("Fireball", "A ball of fire.", Json::array({fire, "unknown", fire}));
  sent["appearance"] = "Orange";
  sent["powerLevel"] = "expert";
  sent["notes"] = "";
  const auto reply = user.call("create_spell", data({{"bookId", "b1"}, {"spell", sent}}).dump());
  ASSERT_TRUE(reply.resolved);
  const auto created = Json::parse(reply.value.dump());
  const auto id = created["id"].get<std::string>();
  ASSERT_EQ(id.size(), 36u);
  // In the 8-4-4-4-12 layout, index 14 opens the third group, and '4' there is the UUID version
  // digit.
  EXPECT_EQ(id[14], '4');
  // The answer is what was sent, under the new id.
  EXPECT_EQ(reply.value.dump(), R"({"id":")" + id +
                                R"(","name":"Fireball","description":"A ball of fire.","appearance":"Orange",)"
                                R"("tags":[")" + fire + R"(","unknown",")" + fire +
                                R"("],"powerLevel":"expert","components":null,"limitations":null,"notes":"",)"
                                R"("seriesSpellId":null})");

  // Stored: texts encrypted, the tags as compact JSON, absent texts NULL.
  auto row = user.rows("SELECT name, name_hash, tags, power_level, components, notes, series_spell_id, last_update "
                       "FROM book_spells")[0];
  EXPECT_TRUE(is_field_cipher(row[0]));
  // The name hash is 64 characters long.
  EXPECT_EQ(row[1].get<std::string>().size(), 64u);
  // Decrypted, the tags are compact JSON in the order sent, with the duplicate kept.
  EXPECT_EQ(user.decrypt(row[2]), "[\"" + fire + "\",\"unknown\",\"" + fire + "\"]");
  EXPECT_EQ(user.decrypt(row[3]), "expert");
  EXPECT_TRUE(row[4].is_null());
  EXPECT_TRUE(is_field_cipher(row[5]));
  EXPECT_TRUE(row[6].is_null());
  // last_update holds a current time in seconds, above 1'700'000'000.
  EXPECT_GT(row[7].get<std::int64_t>(), 1'700'000'000);

  // The detail answers the same record read back.
  EXPECT_EQ(w.detail(id), created);

  // An update without a link keeps the stored one; with one it sets it;
  // absent optional texts are cleared.
  const auto series_spell = w.add_series_spell("Fireball");
  Json linked = spell("Fireball", "Hotter.");
  linked["seriesSpellId"] = series_spell;
  // The first update sets the series link and a new description.
  EXPECT_TRUE(user.ok("update_spell", data({{"spellId", id}, {"spell", linked}}).dump()).get<bool>());
  // The second update sends no link, so the stored link survives. Its absent powerLevel and notes
  // become null.
  EXPECT_TRUE(user.ok("update_spell", data({{"spellId", id}, {"spell", spell("Fire ball")}}).dump()).get<bool>());
  auto read = w.detail(id);
  EXPECT_EQ(read["name"], "Fire ball");
  EXPECT_EQ(read["seriesSpellId"], series_spell);
  EXPECT_TRUE(read["powerLevel"].is_null());
  EXPECT_TRUE(read["notes"].is_null());
  // An unknown spell id answers false instead of refusing.
  EXPECT_FALSE(user.ok("update_spell", data({{"spellId", "nobody"}, {"spell", spell("x")}}).dump()).get<bool>());

  // Deleted with a tombstone under its own removal id, milliseconds stored
  // as seconds; a second time answers false and records nothing.
  const auto deletion = data({{"spellId", id}, {"bookId", "b1"}, {"deletedAt", 1'700'000'000'123}}).dump();
  EXPECT_TRUE(user.ok("delete_spell", deletion).get<bool>());
  // The spell is already gone, so the repeat answers false and adds no second tombstone.
  EXPECT_FALSE(user.ok("delete_spell", deletion).get<bool>());
  auto tombstones = user.rows("SELECT table_name, entity_id, book_id, deleted_at, removal_id != entity_id, "
                              "length(removal_id) FROM removed_items");
  // The removal id differs from the spell id and is 36 characters long.
  EXPECT_EQ(tombstones, (Json{{"book_spells", id, "b1", 1'700'000'000, 1, 36}}));
  EXPECT_EQ(user.refused("get_spell_detail", data({{"spellId", id}}).dump()), "Sort non trouvé.");
}

TEST(SpellCommands, TheListCutsDescriptionsAndResolvesTags) {
  World w;
  const auto fire = w.tag("Fire");
  // Ice is created in b1 with a null colour, and its props below show color null.
  const auto ice = w.tag("Ice", "b1", nullptr);
  const auto elsewhere = w.tag("Elsewhere", "b2");
  const struct {
    std::string description;
    std::string listed;
  } previews[] = {
      {"", ""},
      {repeated("a", 150), repeated("a", 150)},
      {repeated("a", 151), repeated("a", 150) + "..."},
      {repeated("é", 150), repeated("é", 150)},  // 300 bytes, 150 characters
      {repeated("é", 151), repeated("é", 150) + "..."},
      {repeated("日", 400), repeated("日", 150) + "..."},
  };
  // Each spell lists ice twice, a tag from book b2 and fire.
  for (const auto& p : previews) w.create(spell("S", p.description, Json::array({ice, elsewhere, fire, ice})));
  // The b2 spell must not appear in b1's list, so the count below stays six.
  w.create(spell("Other book"), "b2");

  auto list = w.list();
  EXPECT_FALSE(list["enabled"].get<bool>());  // the book has no tools row
  ASSERT_EQ(list["spells"].size(), std::size(previews));
  for (std::size_t i = 0; i < std::size(previews); ++i) {
    EXPECT_EQ(list["spells"][i]["description"], previews[i].listed) << i;
  }
  // Another book's tag is left out, a tag listed twice shows twice.
  const Json ice_props = {{"id", ice}, {"name", "Ice"}, {"color", nullptr}};
  const Json fire_props = {{"id", fire}, {"name", "Fire"}, {"color", "#51AE84"}};
  // Tags resolve in the spell's order with the b2 tag dropped, so ice appears at both ends.
  EXPECT_EQ(list["spells"][0]["tags"], (Json{ice_props, fire_props, ice_props}));
  // The book's tag list holds each b1 tag once.
  EXPECT_EQ(list["tags"], (Json{fire_props, ice_props}));
  EXPECT_EQ(w.user.ok("get_spell_tags", data({{"bookId", "b1"}}).dump()), list["tags"]);

  // The detail keeps the whole description.
  EXPECT_EQ(w.detail(list["spells"][5]["id"].get<std::string>())["description"], repeated("日", 400));

  // Once the spells tool is enabled for b1, the list reports enabled true.
  w.user.ok("update_book_tool_setting", data({{"bookId", "b1"}, {"toolName", "spells"}, {"enabled", true}}).dump());
  EXPECT_TRUE(w.list()["enabled"].get<bool>());
}

TEST(SpellCommands, TagsAreRenamedAndRemovedFromEverySpell) {
  World w;
  auto& user = w.user;
  // A caller-supplied id is kept, and the new tag has a null colour.
  const auto given = user.ok("create_spell_tag", data({{"bookId", "b1"}, {"name", "Given"}, {"id", "t-given"}}).dump());
  EXPECT_EQ(given, (Json{{"id", "t-given"}, {"name", "Given"}, {"color", nullptr}}));
  const auto water = w.tag("Water");
  EXPECT_TRUE(user.ok("update_spell_tag", data({{"tagId", water}, {"name", "Sea"}}).dump()).get<bool>());
  EXPECT_FALSE(user.ok("update_spell_tag", data({{"tagId", "nobody"}, {"name", "x"}}).dump()).get<bool>());
  // Renaming leaves the colour NULL.
  EXPECT_EQ(user.rows("SELECT color FROM book_spell_tags WHERE tag_id='" + water + "'"), (Json{{nullptr}}));

  const auto twice = w.create(spell("Twice", "", Json::array({water, "t-given", water})))["id"].get<std::string>();
  const auto without = w.create(spell("Without", "", Json::array({"t-given"})))["id"].get<std::string>();
  const auto other_book = w.create(spell("Other", "", Json::array({water})), "b2")["id"].get<std::string>();
  const auto time_of = [&](const std::string& id) {
    return user.rows("SELECT last_update FROM book_spells WHERE spell_id='" + id + "'")[0][0];
  };
  // Resetting every time to 1 makes any rewrite by the tag removal visible.
  user.run_sql("UPDATE book_spells SET last_update=1");

  const auto removal = data({{"tagId", water}, {"bookId", "b1"}, {"deletedAt", 1'700'000'000}}).dump();
  EXPECT_TRUE(user.ok("delete_spell_tag", removal).get<bool>());
  // Both occurrences of water are stripped from Twice, and that spell's time is rewritten.
  EXPECT_EQ(w.detail(twice)["tags"], Json::array({"t-given"}));
  EXPECT_GT(time_of(twice).get<std::int64_t>(), 1);
  EXPECT_EQ(time_of(without), 1);  // not rewritten
  // The removal is scoped to b1, so the b2 spell keeps water.
  EXPECT_EQ(w.detail(other_book)["tags"], Json::array({water}));  // another book's spell is untouched
  EXPECT_EQ(w.list()["tags"].size(), 1u);
  EXPECT_EQ(user.rows("SELECT table_name, entity_id, book_id, length(removal_id) FROM removed_items"),
            (Json{{"book_spell_tags", water, "b1", 36}}));

  // A tag id with no row is still stripped from the book's spells.
  user.run_sql("UPDATE book_spells SET tags='" + user.encrypt("[\"ghost\",\"t-given\"]") + "' WHERE spell_id='" +
               without + "'");
  // No tag row matches, so the call answers false but still strips ghost from the b1 spell.
  EXPECT_FALSE(
      user.ok("delete_spell_tag", data({{"tagId", "ghost"}, {"bookId", "b1"}, {"deletedAt", 5}}).dump()).get<bool>());
  EXPECT_EQ(w.detail(without)["tags"], Json::array({"t-given"}));
  // The ghost removal adds no tombstone; the only one is water's.
  EXPECT_EQ(user.rows("SELECT count(*) FROM removed_items")[0][0], 1);
}

TEST(SpellCommands, ATagRemovalThatFailsChangesNothing) {
  World w;
  const auto tag = w.tag("Fire");
  const auto first = w.create(spell("One", "", Json::array({tag})))["id"].get<std::string>();
  const auto second = w.create(spell("Two", "", Json::array({tag, "x"})))["id"].get<std::string>();
  // The trigger aborts every tombstone insert, making the final step of each deletion fail.
  w.user.run_sql("CREATE TRIGGER no_tombstones BEFORE INSERT ON removed_items BEGIN SELECT RAISE(ABORT, 'no'); END;");
  EXPECT_EQ(w.user.refused("delete_spell_tag", data({{"tagId", tag}, {"bookId", "b1"}, {"deletedAt", 5}}).dump()),
            "Impossible d'enregistrer la suppression.");
  // The failed tag removal rolls back the tag stripping on both spells and keeps the tag row.
  EXPECT_EQ(w.detail(first)["tags"], Json::array({tag}));
  EXPECT_EQ(w.detail(second)["tags"], Json::array({tag, "x"}));
  EXPECT_EQ(w.list()["tags"].size(), 1u);
  EXPECT_EQ(w.user.refused("delete_spell", data({{"spellId", first}, {"bookId", "b1"}, {"deletedAt", 5}}).dump()),
            "Impossible d'enregistrer la suppression.");
  // The failed spell deletion leaves both spells listed.
  EXPECT_EQ(w.list()["spells"].size(), 2u);
}

TEST(SpellCommands, RefusalsChangeNothing) {
  World w;
  auto& user = w.user;
  const auto tag = w.tag("Fire");
  Json no_appearance = spell("x");
  no_appearance.erase("appearance");
  Json null_tags = spell("x");
  null_tags["tags"] = nullptr;
  Json number_tag = spell("x");
  number_tag["tags"] = Json::array({1});
  Json unknown_link = spell("x");
  unknown_link["seriesSpellId"] = "no-series-spell";

  struct Case {
    const char* command;
    Json arguments;
    const char* refusal;  // a part of the complaint
  };
  // Some complaints come from reading the arguments: a missing field, a wrong type, or an array
  // with the wrong number of elements, where DeleteSpellData takes three. Others come from the
  // store, such as an unknown book, an unknown series spell link or a duplicate tag id.
  const Case cases[] = {
      {"create_spell", Json::object(), "command create_spell missing required key data"},
      {"create_spell", data({{"bookId", "b1"}, {"spell", no_appearance}}), "missing field `appearance`"},
      {"create_spell", data({{"bookId", "b1"}, {"spell", null_tags}}), "invalid type: null, expected a sequence"},
      {"create_spell", data({{"bookId", "b1"}, {"spell", number_tag}}), "expected a string"},
      {"create_spell", data({{"bookId", "b1"}, {"spell", 5}}), "expected struct SpellData"},
      {"create_spell", data({{"bookId", "no-book"}, {"spell", spell("x")}}), "Impossible d'ajouter le sort."},
      {"create_spell", data({{"bookId", "b1"}, {"spell", unknown_link}}), "Impossible d'ajouter le sort."},
      {"create_spell", data(Json::array({"b1"})), "struct CreateSpellData with 2 elements"},
      {"delete_spell", data({{"spellId", "s"}, {"bookId", "b1"}, {"deletedAt", 1.5}}), "floating point"},
      {"delete_spell", data({{"spellId", "s"}, {"bookId", "b1"}, {"deletedAt", "5"}}), "expected i64"},
      {"delete_spell", data(Json::array({"s", "b1"})), "invalid length 2, expected struct DeleteSpellData with 3"},
      {"delete_spell", data(Json::array({"s", "b1", 5, 6})), "fewer elements in array"},
      {"create_spell_tag", data({{"bookId", "b1"}, {"name", "Again"}, {"id", tag}}),
       "Impossible d'ajouter le tag de sort."},
      {"create_spell_tag", data({{"bookId", "no-book"}, {"name", "x"}}), "Impossible d'ajouter le tag de sort."},
      {"get_spell_detail", data({{"spellId", "nobody"}}), "Sort non trouvé."},
      {"get_spell_list", data(Json::object()), "missing field `bookId`"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(user.refused(c.command, c.arguments.dump()).find(c.refusal), std::string::npos)
        << c.command << " " << c.arguments.dump();
  }
  // No refused create stored a spell, and only the fixture's one tag exists.
  EXPECT_EQ(user.rows("SELECT count(*) FROM book_spells")[0][0], 0);
  EXPECT_EQ(user.rows("SELECT count(*) FROM book_spell_tags")[0][0], 1);

  // The array form reads by position; a negative time is accepted.
  EXPECT_FALSE(user.ok("delete_spell", data(Json::array({"nobody", "b1", -5})).dump()).get<bool>());
  user.use_english(true);
  // Switched to English, the same refusal reads "Spell not found.".
  EXPECT_EQ(user.refused("get_spell_detail", data({{"spellId", "nobody"}}).dump()), "Spell not found.");
}

TEST(SpellCommands, OddStoredRows) {
  World w;
  auto& user = w.user;
  // As a download may leave them: NULL texts, a list that is not JSON.
  user.run_sql("INSERT INTO book_spells (spell_id, book_id, user_id, name, name_hash, tags, power_level) VALUES "
               "('odd','b1','user-1','','h','" + user.encrypt("not json") + "','')");
  auto listed = w.list()["spells"][0];
  EXPECT_EQ(listed["name"], "");
  EXPECT_EQ(listed["description"], "");
  // Tags that do not parse as JSON list as an empty array instead of failing.
  EXPECT_EQ(listed["tags"], Json::array());
  auto detail = w.detail("odd");
  // A NULL appearance reads as "" in the detail, while NULL notes stay null.
  EXPECT_EQ(detail["appearance"], "");
  EXPECT_EQ(detail["tags"], Json::array());
  EXPECT_EQ(detail["powerLevel"], "");
  EXPECT_TRUE(detail["notes"].is_null());

  // A text that is not cipher fails the whole list with the decryption error.
  user.run_sql("UPDATE book_spells SET description='plain'");
  // One description that is not in cipher form fails the whole list with the decryption error, not
  // just that spell.
  EXPECT_EQ(user.refused("get_spell_list", data({{"bookId", "b1"}}).dump()),
            "Invalid encrypted data format, expected 'iv:data'");
}

}  // namespace spell_commands_test
