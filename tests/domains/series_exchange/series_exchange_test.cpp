// The whole-series exchange through the command road: a downloaded series
// stored and gathered again gives the same set, here and on a fresh
// database; what is stored is encrypted and owned by the user; a store that
// fails halfway or is refused leaves nothing.
#include <gtest/gtest.h>

#include "../exchange/book_set_fixture.hpp"

namespace series_exchange_test {

using exchange_test::data;
using exchange_test::hash;
using exchange_test::in_one_order;
using exchange_test::Json;
using exchange_test::whole_book;
using test_support::is_field_cipher;
using test_support::SignedInUser;

// A series with every kind of row, as the server sends it.
Json whole_series(const std::string& user = "user-1") {
  const std::string s = "s1";
  // One set covering every table of the whole-series exchange, all rows tied to series s1 and
  // owned by the given user. It has two characters and two spell tags, empty texts such as the
  // nickname and economy, and nulls such as sc2's age.
  return {
      {"series",
       {{{"seriesId", s}, {"userId", user}, {"name", "La Saga"}, {"hashedName", hash('s')},
         {"description", "Trois tomes."}, {"coverImage", nullptr}, {"lastUpdate", 1700000100}}}},
      {"seriesBooks", {{{"seriesId", s}, {"bookId", "b1"}, {"bookOrder", 1}, {"lastUpdate", 1700000101}}}},
      {"seriesCharacters",
       {{{"characterId", "sc1"}, {"seriesId", s}, {"userId", user}, {"firstName", "Mira"}, {"lastName", nullptr},
         {"nickname", ""}, {"age", 42}, {"gender", nullptr}, {"species", "elfe"}, {"nationality", nullptr},
         {"status", nullptr}, {"title", "Dame"}, {"category", "principal"}, {"image", nullptr}, {"role", "guide"},
         {"biography", "Longue vie."}, {"history", nullptr}, {"speechPattern", nullptr}, {"catchphrase", nullptr},
         {"residence", nullptr}, {"notes", nullptr}, {"color", "#112233"}, {"lastUpdate", 1700000102}},
        {{"characterId", "sc2"}, {"seriesId", s}, {"userId", user}, {"firstName", "Oren"}, {"lastName", "Val"},
         {"nickname", nullptr}, {"age", nullptr}, {"gender", nullptr}, {"species", nullptr}, {"nationality", nullptr},
         {"status", nullptr}, {"title", nullptr}, {"category", "secondaire"}, {"image", nullptr}, {"role", nullptr},
         {"biography", nullptr}, {"history", nullptr}, {"speechPattern", nullptr}, {"catchphrase", nullptr},
         {"residence", nullptr}, {"notes", nullptr}, {"color", nullptr}, {"lastUpdate", 1700000102}}}},
      {"seriesCharacterAttributes",
       {{{"attrId", "sa1"}, {"characterId", "sc1"}, {"userId", user}, {"attributeName", "qualities"},
         {"attributeValue", "sage"}, {"lastUpdate", 1700000103}}}},
      {"seriesWorlds",
       {{{"worldId", "sw1"}, {"seriesId", s}, {"userId", user}, {"name", "Aerth"}, {"hashedName", hash('w')},
         {"history", "Jadis."}, {"politics", nullptr}, {"economy", ""}, {"religion", nullptr},
         {"languages", nullptr}, {"lastUpdate", 1700000104}}}},
      {"seriesWorldElements",
       {{{"elementId", "swe1"}, {"worldId", "sw1"}, {"userId", user}, {"elementType", 3}, {"name", "Sel"},
         {"originalName", "sel"}, {"description", nullptr}, {"lastUpdate", 1700000105}}}},
      {"seriesLocations",
       {{{"locId", "sl1"}, {"seriesId", s}, {"userId", user}, {"locName", "Port"}, {"locOriginalName", "port"},
         {"lastUpdate", 1700000106}}}},
      {"seriesLocationElements",
       {{{"elementId", "sle1"}, {"locationId", "sl1"}, {"userId", user}, {"elementName", "Quai"},
         {"originalName", "quai"}, {"elementDescription", "Humide."}, {"lastUpdate", 1700000107}}}},
      {"seriesLocationSubElements",
       {{{"subElementId", "sls1"}, {"elementId", "sle1"}, {"userId", user}, {"subElemName", "Bitte"},
         {"originalName", "bitte"}, {"subElemDescription", nullptr}, {"lastUpdate", 1700000108}}}},
      {"seriesSpells",
       {{{"spellId", "ss1"}, {"seriesId", s}, {"userId", user}, {"name", "Brume"}, {"nameHash", hash('b')},
         {"description", ""}, {"appearance", "Gris"}, {"tags", "[\"st1\"]"}, {"powerLevel", nullptr},
         {"components", "sel"}, {"limitations", nullptr}, {"notes", nullptr}, {"lastUpdate", 1700000109}}}},
      {"seriesSpellTags",
       {{{"tagId", "st1"}, {"seriesId", s}, {"userId", user}, {"name", "Eau"}, {"hashedName", hash('e')},
         {"color", nullptr}, {"lastUpdate", 1700000110}},
        {{"tagId", "st2"}, {"seriesId", s}, {"userId", user}, {"name", "Feu"}, {"hashedName", hash('f')},
         {"color", "#aabbcc"}, {"lastUpdate", 1700000110}}}},
  };
}

Json gather(SignedInUser& user, const std::string& series = "s1") {
  // The series id goes at the top level, not under "data"; the answer is the gathered set.
  return user.ok("upload_series_to_server", Json{{"seriesId", series}}.dump());
}

// A user holding book b1, which the set's link names.
void hold_the_book(SignedInUser& user) { ASSERT_EQ(user.ok("sync_save_book", data(whole_book()).dump()), true); }

// Another account in the same file, for rows that must stay apart.
void add_second_account(SignedInUser& user) {
  // The second account that the tests give rows to.
  user.run_sql(
      "INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) "
      "VALUES ('user-2', '', '', '', '')");
}

std::int64_t stored_rows(SignedInUser& user) {
  // Adds up the row counts of the eleven series tables, so one number shows whether a store added,
  // kept or left rows.
  std::int64_t total = 0;
  for (const char* table : {"book_series", "series_books", "series_characters", "series_characters_attributes",
                            "series_worlds", "series_world_elements", "series_locations", "series_location_elements",
                            "series_location_sub_elements", "series_spells", "series_spell_tags"}) {
    total += user.rows(std::string("SELECT COUNT(*) FROM ") + table)[0][0].get<std::int64_t>();
  }
  return total;
}

TEST(SeriesExchange, AStoredSeriesIsGatheredAsItCameAndTravelsToAFreshDatabase) {
  SignedInUser first;
  // b1 is stored first, so the set's link to it has a book to point to and is kept.
  hold_the_book(first);
  const Json set = whole_series();
  EXPECT_EQ(first.ok("sync_save_series", data(set).dump()), true);
  const Json gathered = gather(first);
  EXPECT_EQ(in_one_order(gathered), in_one_order(set));
  // sync_series_to_server answers exactly what upload_series_to_server gathered.
  EXPECT_EQ(first.ok("sync_series_to_server", R"({"seriesId":"s1"})"), gathered);

  // The written form: the set's keys and a character's 23 keys in order.
  const auto written =
      nlohmann::ordered_json::parse(first.call("upload_series_to_server", R"({"seriesId":"s1"})").value.dump());
  std::vector<std::string> keys;
  for (const auto& [key, value] : written.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"series", "seriesBooks", "seriesCharacters", "seriesCharacterAttributes",
                                            "seriesWorlds", "seriesWorldElements", "seriesLocations",
                                            "seriesLocationElements", "seriesLocationSubElements", "seriesSpells",
                                            "seriesSpellTags"}));
  std::vector<std::string> character_keys;
  for (const auto& [key, value] : written["seriesCharacters"][0].items()) character_keys.push_back(key);
  ASSERT_EQ(character_keys.size(), 23u);
  // Zero-based, title at 11 and category at 12 are the positions they hold in the sent character.
  EXPECT_EQ(character_keys[11], "title");
  EXPECT_EQ(character_keys[12], "category");

  // Stored again: the same rows, still the same set.
  const auto before = stored_rows(first);
  EXPECT_EQ(first.ok("sync_save_series", data(set).dump()), true);
  // Storing the same set again rewrites the rows in place and adds none.
  EXPECT_EQ(stored_rows(first), before);
  EXPECT_EQ(in_one_order(gather(first)), in_one_order(set));

  SignedInUser second;
  hold_the_book(second);
  // A second, separate user stores the gathered set, not the original.
  EXPECT_EQ(second.ok("sync_save_series", data(gathered).dump()), true);
  EXPECT_EQ(in_one_order(gather(second)), in_one_order(set));

  // Texts stored encrypted (the empty ones too), hashes and colours as sent.
  const auto series = second.rows("SELECT name, hashed_name, description, cover_image FROM book_series")[0];
  EXPECT_TRUE(is_field_cipher(series[0]));
  EXPECT_EQ(second.decrypt(series[0]), "La Saga");
  EXPECT_EQ(series[1], hash('s'));
  EXPECT_EQ(series[3], nullptr);
  const auto age = second.rows("SELECT age, nickname FROM series_characters WHERE character_id='sc1'")[0];
  EXPECT_EQ(second.decrypt(age[0]), "42");
  // The empty nickname is stored encrypted as an empty text, not as NULL.
  EXPECT_EQ(second.decrypt(age[1]), "");
  // A null age stays NULL.
  EXPECT_EQ(second.rows("SELECT age FROM series_characters WHERE character_id='sc2'")[0][0], nullptr);
  const auto spell = second.rows("SELECT description, power_level FROM series_spells")[0];
  EXPECT_TRUE(is_field_cipher(spell[0]));
  EXPECT_EQ(spell[1], nullptr);
  // The colours are stored as sent, NULL included, and not encrypted.
  EXPECT_EQ(second.rows("SELECT color FROM series_spell_tags ORDER BY tag_id"), (Json{{nullptr}, {"#aabbcc"}}));
}

TEST(SeriesExchange, OwnersBecomeTheUserAndLinksToAbsentBooksArePassedOver) {
  SignedInUser user;
  // Every row is sent as owned by "someone-else", and the user holds no b1.
  EXPECT_EQ(user.ok("sync_save_series", data(whole_series("someone-else")).dump()), true);
  EXPECT_EQ(user.rows("SELECT DISTINCT user_id FROM series_location_sub_elements"), (Json{{"user-1"}}));
  // The link to the absent b1 is skipped without refusing the set.
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM series_books"), (Json{{0}}));
  const Json gathered = gather(user);
  EXPECT_EQ(gathered["series"][0]["userId"], "user-1");
  EXPECT_EQ(gathered["seriesBooks"], Json::array());
}

// A stored age is answered as a number only when it is one.
TEST(SeriesExchange, StoredAgesAnsweredAsNumbers) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_series", data(whole_series()).dump()), true);
  // Only an optional sign followed by digits within the range of a 64-bit integer becomes a
  // number; "99999999999999999999" is too large and, like spaces, fractions, words, an empty text
  // or NULL, is answered as null.
  const std::pair<std::optional<std::string>, Json> cases[] = {
      {"42", 42},         {"-3", -3},        {"+7", 7},          {"12 ans", nullptr}, {"4.5", nullptr},
      {" 4", nullptr},    {"+-4", nullptr},  {"", nullptr},      {std::nullopt, nullptr},
      {"99999999999999999999", nullptr},
  };
  for (const auto& [stored, answered] : cases) {
    SCOPED_TRACE(stored.value_or("NULL"));
    // Each case writes its stored age encrypted, or writes NULL.
    user.run_sql("UPDATE series_characters SET age=" + (stored ? "'" + user.encrypt(*stored) + "'" : "NULL") +
                 " WHERE character_id='sc1'");
    EXPECT_EQ(gather(user)["seriesCharacters"][0]["age"], answered);
  }
  // Stored without encryption as the empty text: never decrypted.
  user.run_sql("UPDATE series_characters SET age='' WHERE character_id='sc1'");
  EXPECT_EQ(gather(user)["seriesCharacters"][0]["age"], nullptr);
  // Spell texts stored as NULL or empty: "" for the three always present,
  // null for the others.
  user.run_sql("UPDATE series_spells SET description=NULL, appearance='', components=''");
  const Json spell = gather(user)["seriesSpells"][0];
  EXPECT_EQ(spell["description"], "");
  EXPECT_EQ(spell["appearance"], "");
  // description and appearance answer "" when NULL or empty; components answers null.
  EXPECT_EQ(spell["components"], nullptr);
}

TEST(SeriesExchange, RefusedSetsChangeNothing) {
  const std::string prefix = "invalid args `data` for command `sync_save_series`: ";
  struct Case {
    const char* what;
    void (*change)(Json&);
    std::string refusal;
  };
  // Each case breaks the set in one way. Every row must belong to s1, either by its series id or
  // through its parent row in the set. Ages must be integers. Fields and tables must be present. A
  // positional link must have exactly four values.
  const Case cases[] = {
      {"no series", [](Json& s) { s["series"] = Json::array(); }, "Aucune série à télécharger."},
      {"a character of another series", [](Json& s) { s["seriesCharacters"][1]["seriesId"] = "s2"; },
       "Un élément de l'ensemble appartient à une autre série."},
      {"an attribute of a character outside the set",
       [](Json& s) { s["seriesCharacterAttributes"][0]["characterId"] = "x"; },
       "Un élément de l'ensemble appartient à une autre série."},
      {"a sub-element of an element outside the set",
       [](Json& s) { s["seriesLocationSubElements"][0]["elementId"] = "x"; },
       "Un élément de l'ensemble appartient à une autre série."},
      {"a link of another series", [](Json& s) { s["seriesBooks"][0]["seriesId"] = "s2"; },
       "Un élément de l'ensemble appartient à une autre série."},
      {"an age given as text", [](Json& s) { s["seriesCharacters"][0]["age"] = "42"; },
       prefix + "invalid type: string \"42\", expected i64"},
      {"an age with a fraction", [](Json& s) { s["seriesCharacters"][0]["age"] = 4.5; },
       prefix + "invalid type: floating point `4.5`, expected i64"},
      {"a spell without its description", [](Json& s) { s["seriesSpells"][0].erase("description"); },
       prefix + "missing field `description`"},
      {"a set without its spell tags", [](Json& s) { s.erase("seriesSpellTags"); },
       prefix + "missing field `seriesSpellTags`"},
      {"a link of three values", [](Json& s) { s["seriesBooks"][0] = Json::array({"s1", "b1", 1}); },
       prefix + "invalid length 3, expected struct SeriesBooksTable with 4 elements"},
      {"a link of five values", [](Json& s) { s["seriesBooks"][0] = Json::array({"s1", "b1", 1, 2, 3}); },
       prefix + "invalid length 5, expected fewer elements in array"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // Each case uses a fresh user, so a total of zero rows means the refused set stored nothing.
    SignedInUser user;
    hold_the_book(user);
    Json set = whole_series();
    each.change(set);
    EXPECT_EQ(user.refused("sync_save_series", data(set).dump()), each.refusal);
    EXPECT_EQ(stored_rows(user), 0);
  }

  // Another account's series under the same id is never rewritten.
  SignedInUser user;
  add_second_account(user);
  // The positional VALUES follow book_series' seven columns: id, owner, name, hash, description,
  // cover, last_update.
  user.run_sql("INSERT INTO book_series VALUES ('s1', 'user-2', 'x', 'h', NULL, NULL, 1)");
  EXPECT_EQ(user.refused("sync_save_series", data(whole_series()).dump()), "Cette série appartient à un autre compte.");
  // The one row counted is user-2's series, unchanged.
  EXPECT_EQ(stored_rows(user), 1);
  // Gathering skips the series owned by user-2.
  EXPECT_EQ(gather(user)["series"], Json::array());
}

// A positional record reads like its object form; an extra key is skipped.
TEST(SeriesExchange, PositionalRecordsAndExtraKeys) {
  SignedInUser user;
  hold_the_book(user);
  Json set = whole_series();
  // A positional link in field order, with order 4, and an extra key on a location that the store
  // skips.
  set["seriesBooks"][0] = Json::array({"s1", "b1", 4, 1700000101});
  set["seriesLocations"][0]["notes"] = "ignored";
  ASSERT_EQ(user.ok("sync_save_series", data(set).dump()), true);
  EXPECT_EQ(gather(user)["seriesBooks"][0],
            (Json{{"seriesId", "s1"}, {"bookId", "b1"}, {"bookOrder", 4}, {"lastUpdate", 1700000101}}));
}

// An insert that fails halfway through the series (a trigger refusing the
// spells, stored after everything but the tags) leaves nothing stored; once
// it is gone the same set is stored whole.
TEST(SeriesExchange, AStoreThatFailsHalfwayLeavesNothing) {
  SignedInUser user;
  hold_the_book(user);
  user.run_sql(
      "CREATE TRIGGER refuse_spells BEFORE INSERT ON series_spells BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  const Json set = whole_series();
  // The refusal names the spell insert, and every row stored before it in the same call is gone.
  EXPECT_EQ(user.refused("sync_save_series", data(set).dump()), "Impossible d'insérer le sort pour sync.");
  EXPECT_EQ(stored_rows(user), 0);
  user.run_sql("DROP TRIGGER refuse_spells;");
  EXPECT_EQ(user.ok("sync_save_series", data(set).dump()), true);
  EXPECT_EQ(in_one_order(gather(user)), in_one_order(set));
}

TEST(SeriesExchange, GatheringOnlyTheUsersSeriesAndStrictly) {
  SignedInUser user;
  hold_the_book(user);
  ASSERT_EQ(user.ok("sync_save_series", data(whole_series()).dump()), true);
  // Another account's series: nothing of it, not even its book links.
  add_second_account(user);
  // Every table except series_books moves to user-2; the links stay, but are not gathered either.
  for (const char* table : {"book_series", "series_characters", "series_characters_attributes", "series_worlds",
                            "series_world_elements", "series_locations", "series_location_elements",
                            "series_location_sub_elements", "series_spells", "series_spell_tags"}) {
    user.run_sql(std::string("UPDATE ") + table + " SET user_id='user-2'");
  }
  // "nothing" names no series at all; it answers empty lists too, not a refusal.
  for (const std::string series : {"s1", "nothing"}) {
    const Json gathered = gather(user, series);  // kept: the loop reads into it
    for (const auto& [key, list] : gathered.items()) EXPECT_EQ(list, Json::array()) << series << " " << key;
  }
  // The series is back with user-1, and one world text is now plain text instead of cipher, so
  // gathering fails on decrypting it instead of skipping it.
  user.run_sql("UPDATE book_series SET user_id='user-1'; UPDATE series_worlds SET user_id='user-1', history='abîmé'");
  EXPECT_EQ(user.refused("upload_series_to_server", R"({"seriesId":"s1"})"),
            "Invalid encrypted data format, expected 'iv:data'");
}

}  // namespace series_exchange_test
