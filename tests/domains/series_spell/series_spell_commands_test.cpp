// The series spell commands through the real command road: spells and tags
// of a series added, listed, read, updated and deleted with tombstones
// keyed by their ids; a deleted series spell unlinks its book spells; the
// refusals.
#include <gtest/gtest.h>

#include "../spell/spell_fixture.hpp"

namespace series_spell_commands_test {

using spell_test::data;
using spell_test::Json;
using spell_test::spell;
using spell_test::World;
using test_support::is_field_cipher;

TEST(SeriesSpellCommands, AddListReadUpdateAndDelete) {
  World w;
  auto& user = w.user;
  const auto tag = user.ok("add_series_spell_tag", data({{"seriesId", "s1"}, {"name", "Fire"}, {"color", "#FF0000"}}).dump())
                       .get<std::string>();
  const auto plain_tag = user.ok("add_series_spell_tag", data({{"seriesId", "s1"}, {"name", "Ice"}}).dump())
                             .get<std::string>();
  const std::string long_text(400, 'd');
  const auto id = user.ok("add_series_spell", data({{"seriesId", "s1"},
                                                    {"name", "Fireball"},
                                                    {"description", long_text},
                                                    {"tags", {tag, "gone"}},
                                                    {"powerLevel", "master"},
                                                    {"bookId", "ignored"}})
                                                  .dump())
                      .get<std::string>();
  const auto bare = w.add_series_spell("Bare");
  ASSERT_EQ(id.size(), 36u);

  // Stored: absent description and appearance as the empty text, absent
  // tags as an encrypted empty list, other absent texts NULL.
  auto row = user.rows("SELECT description, appearance, tags, power_level, name_hash FROM series_spells "
                       "WHERE spell_id='" + bare + "'")[0];
  EXPECT_EQ(row[0], "");
  EXPECT_EQ(row[1], "");
  EXPECT_EQ(user.decrypt(row[2]), "[]");
  EXPECT_TRUE(row[3].is_null());
  // Two tags of one name are both kept, their hashes alike.
  user.ok("add_series_spell_tag", data({{"seriesId", "s1"}, {"name", " fire"}}).dump());
  EXPECT_EQ(user.rows("SELECT count(DISTINCT hashed_name) FROM series_spell_tags WHERE tag_id != '" + plain_tag + "'"),
            (Json{{1}}));
  user.run_sql("DELETE FROM series_spell_tags WHERE tag_id NOT IN ('" + tag + "','" + plain_tag + "')");

  // The list answers descriptions whole and tag ids unresolved.
  const auto list = user.ok("get_series_spell_list", data({{"seriesId", "s1"}}).dump());
  EXPECT_EQ(list["spells"][0], (Json{{"id", id}, {"name", "Fireball"}, {"description", long_text}, {"tags", {tag, "gone"}}}));
  EXPECT_EQ(list["tags"], (Json{{{"id", tag}, {"name", "Fire"}, {"color", "#FF0000"}},
                                {{"id", plain_tag}, {"name", "Ice"}, {"color", nullptr}}}));
  EXPECT_EQ(user.call("get_series_spell_list", data({{"seriesId", "other"}}).dump()).value.dump(),
            R"({"spells":[],"tags":[]})");
  EXPECT_EQ(user.call("get_series_spell_detail", data({{"spellId", bare}}).dump()).value.dump(),
            R"({"id":")" + bare +
                R"(","name":"Bare","description":"","appearance":"","tags":[],"powerLevel":null,"components":null,)"
                R"("limitations":null,"notes":null})");

  // An update rewrites every value: no tags empties the list, no power level clears it.
  EXPECT_TRUE(user.ok("update_series_spell", data({{"spellId", id}, {"name", "Fire ball"}}).dump()).get<bool>());
  auto read = user.ok("get_series_spell_detail", data({{"spellId", id}}).dump());
  EXPECT_EQ(read["name"], "Fire ball");
  EXPECT_EQ(read["tags"], Json::array());
  EXPECT_TRUE(read["powerLevel"].is_null());
  EXPECT_FALSE(user.ok("update_series_spell", data({{"spellId", "nobody"}, {"name", "x"}}).dump()).get<bool>());
  EXPECT_TRUE(user.ok("update_series_spell_tag", data({{"tagId", tag}, {"name", "Flame"}}).dump()).get<bool>());
  EXPECT_TRUE(user.ok("get_series_spell_list", data({{"seriesId", "s1"}}).dump())["tags"][0]["color"].is_null());

  // A tag deletion leaves the spells' lists; tombstones carry the entity's
  // id as removal id and no book.
  EXPECT_TRUE(user.ok("update_series_spell", data({{"spellId", id}, {"name", "F"}, {"tags", {tag}}}).dump()).get<bool>());
  const auto tag_deletion = data({{"tagId", tag}, {"deletedAt", 1'700'000'000'500}}).dump();
  EXPECT_TRUE(user.ok("delete_series_spell_tag", tag_deletion).get<bool>());
  EXPECT_FALSE(user.ok("delete_series_spell_tag", tag_deletion).get<bool>());
  EXPECT_EQ(user.ok("get_series_spell_detail", data({{"spellId", id}}).dump())["tags"], Json::array({tag}));

  // A book spell linked to the series spell loses its link with it.
  Json linked = spell("Book fireball");
  linked["seriesSpellId"] = id;
  const auto book_spell = w.create(linked)["id"].get<std::string>();
  const auto spell_deletion = data({{"spellId", id}, {"deletedAt", 1'700'000'100}}).dump();
  EXPECT_TRUE(user.ok("delete_series_spell", spell_deletion).get<bool>());
  EXPECT_FALSE(user.ok("delete_series_spell", spell_deletion).get<bool>());
  EXPECT_TRUE(w.detail(book_spell)["seriesSpellId"].is_null());
  EXPECT_EQ(user.rows("SELECT table_name, removal_id = entity_id, entity_id, book_id, deleted_at FROM removed_items "
                      "ORDER BY table_name"),
            (Json{{"series_spell_tags", 1, tag, nullptr, 1'700'000'000}, {"series_spells", 1, id, nullptr, 1'700'000'100}}));
  EXPECT_EQ(user.refused("get_series_spell_detail", data({{"spellId", id}}).dump()), "Sort non trouvé.");
}

TEST(SeriesSpellCommands, Refusals) {
  World w;
  auto& user = w.user;
  const struct {
    const char* command;
    Json arguments;
    const char* refusal;
  } cases[] = {
      {"add_series_spell", data({{"seriesId", "s1"}}), "missing field `name`"},
      {"add_series_spell", data({{"seriesId", "s1"}, {"name", nullptr}}), "invalid type: null, expected a string"},
      {"add_series_spell", data(Json::array({"s1", "x", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr})),
       "invalid length 8, expected struct AddSeriesSpellData with 9 elements"},
      {"add_series_spell", data({{"seriesId", "no-series"}, {"name", "x"}}), "Impossible d'ajouter le sort."},
      {"add_series_spell_tag", data({{"seriesId", "no-series"}, {"name", "x"}}), "Impossible d'ajouter le tag."},
      {"delete_series_spell", data({{"spellId", "x"}, {"deletedAt", 1.5}}), "floating point"},
      {"delete_series_spell_tag", data(Json::array({"x"})), "struct DeleteSeriesSpellTagData with 2 elements"},
      {"get_series_spell_detail", data({{"spellId", "nobody"}}), "Sort non trouvé."},
  };
  for (const auto& c : cases) {
    EXPECT_NE(user.refused(c.command, c.arguments.dump()).find(c.refusal), std::string::npos)
        << c.command << " " << c.arguments.dump();
  }
  EXPECT_EQ(user.rows("SELECT count(*) FROM series_spells")[0][0], 0);
  // Null optional values are absent ones; a negative time is accepted.
  EXPECT_TRUE(user.ok("add_series_spell", data({{"seriesId", "s1"}, {"name", "x"}, {"tags", nullptr}, {"powerLevel", nullptr}}).dump())
                  .is_string());
  EXPECT_FALSE(user.ok("delete_series_spell", data({{"spellId", "nobody"}, {"deletedAt", -3}}).dump()).get<bool>());
  user.use_english(true);
  EXPECT_EQ(user.refused("add_series_spell", data({{"seriesId", "no-series"}, {"name", "x"}}).dump()),
            "Unable to add spell.");
}

}  // namespace series_spell_commands_test
