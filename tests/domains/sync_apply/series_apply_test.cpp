// Applying the server's records of a series through the command road: the
// local series converges on what was sent, a second apply changes nothing
// and answers the same, and a refusal or a failure halfway leaves it as it
// was.
#include <gtest/gtest.h>

#include "domains/exchange/book_set_fixture.hpp"

namespace series_apply_test {

using exchange_test::data;
using exchange_test::hash;
using exchange_test::in_one_order;
using exchange_test::Json;
using test_support::SignedInUser;

// Builds a one-series set in the command's shape. The suffix is appended to every child id, so a
// second series built with ("s2", "-2") gets ids such as "sc1-2" and "ss1-2" that cannot collide
// with the first. Attributes point at their character through characterId. The books, world
// element, location element and sub-element lists stay empty.
Json small_series(const std::string& series = "s1", const std::string& suffix = "") {
  return {
      {"series",
       {{{"seriesId", series}, {"userId", "user-1"}, {"name", "La Saga"}, {"hashedName", hash('s')},
         {"description", "Trois tomes."}, {"coverImage", nullptr}, {"lastUpdate", 1700000100}}}},
      {"seriesBooks", Json::array()},
      {"seriesCharacters",
       {{{"characterId", "sc1" + suffix}, {"seriesId", series}, {"userId", "user-1"}, {"firstName", "Mira"},
         {"lastName", nullptr}, {"nickname", ""}, {"age", 42}, {"gender", nullptr}, {"species", "elfe"},
         {"nationality", nullptr}, {"status", nullptr}, {"title", "Dame"}, {"category", "principal"},
         {"image", nullptr}, {"role", "guide"}, {"biography", "Longue vie."}, {"history", nullptr},
         {"speechPattern", nullptr}, {"catchphrase", nullptr}, {"residence", nullptr}, {"notes", nullptr},
         {"color", "#112233"}, {"lastUpdate", 1700000102}}}},
      {"seriesCharacterAttributes",
       {{{"attrId", "sa1" + suffix}, {"characterId", "sc1" + suffix}, {"userId", "user-1"},
         {"attributeName", "qualities"}, {"attributeValue", "sage"}, {"lastUpdate", 1700000103}}}},
      {"seriesWorlds",
       {{{"worldId", "sw1" + suffix}, {"seriesId", series}, {"userId", "user-1"}, {"name", "Aerth"},
         {"hashedName", hash('w')}, {"history", "Jadis."}, {"politics", nullptr}, {"economy", ""},
         {"religion", nullptr}, {"languages", nullptr}, {"lastUpdate", 1700000104}}}},
      {"seriesWorldElements", Json::array()},
      {"seriesLocations",
       {{{"locId", "sl1" + suffix}, {"seriesId", series}, {"userId", "user-1"}, {"locName", "Port"},
         {"locOriginalName", "port"}, {"lastUpdate", 1700000106}}}},
      {"seriesLocationElements", Json::array()},
      {"seriesLocationSubElements", Json::array()},
      {"seriesSpells",
       {{{"spellId", "ss1" + suffix}, {"seriesId", series}, {"userId", "user-1"}, {"name", "Brume"},
         {"nameHash", hash('b')}, {"description", ""}, {"appearance", "Gris"}, {"tags", "[]"},
         {"powerLevel", nullptr}, {"components", "sel"}, {"limitations", nullptr}, {"notes", nullptr},
         {"lastUpdate", 1700000109}}}},
      {"seriesSpellTags",
       {{{"tagId", "st1" + suffix}, {"seriesId", series}, {"userId", "user-1"}, {"name", "Eau"},
         {"hashedName", hash('e')}, {"color", nullptr}, {"lastUpdate", 1700000110}}}},
  };
}

// The server's newer state: changed texts and hashes, a new character.
Json server_changes() {
  // Starts from the saved state and changes a field in every non-empty list, so a convergence
  // check covers each kind of record.
  Json set = small_series();
  set["series"][0]["name"] = "La Grande Saga";
  set["series"][0]["hashedName"] = hash('g');
  set["seriesCharacters"][0]["age"] = 43;
  // The copy is pushed after the age change, so the new character "sc2" also has age 43; only its
  // id and first name differ from "sc1".
  set["seriesCharacters"].push_back(set["seriesCharacters"][0]);
  set["seriesCharacters"][1]["characterId"] = "sc2";
  set["seriesCharacters"][1]["firstName"] = "Oren";
  set["seriesCharacterAttributes"][0]["attributeValue"] = "très sage";
  set["seriesWorlds"][0]["politics"] = "Un conseil.";
  set["seriesLocations"][0]["locName"] = "Vieux port";
  set["seriesSpells"][0]["powerLevel"] = "grand";
  set["seriesSpellTags"][0]["color"] = "#445566";
  return set;
}

// Reads the series back through the upload command. Callers compare through in_one_order, so the
// order of records within a list does not matter.
Json gathered(SignedInUser& user, const std::string& series = "s1") {
  return user.ok("upload_series_to_server", Json{{"seriesId", series}}.dump());
}

TEST(SeriesApply, TheLocalSeriesConvergesAndASecondApplyChangesNothing) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_series", data(small_series()).dump()), true);
  const Json changes = server_changes();
  EXPECT_EQ(user.ok("sync_series_to_client", data(changes).dump()), true);
  const Json first = gathered(user);
  // The gathered series must equal the sent set exactly: every changed field is written and
  // nothing extra appears.
  EXPECT_EQ(in_one_order(first), in_one_order(changes));
  // A second apply of the same set must still answer true and leave the gathered state identical
  // to the first.
  EXPECT_EQ(user.ok("sync_series_to_client", data(changes).dump()), true);
  EXPECT_EQ(in_one_order(gathered(user)), in_one_order(first));

  // An empty set writes nothing and answers true; records naming no series
  // answer false.
  Json empty = changes;
  // Every list is emptied, the series row included, so nothing names a series.
  for (auto& [key, list] : empty.items()) list = Json::array();
  EXPECT_EQ(user.ok("sync_series_to_client", data(empty).dump()), true);
  Json orphans = empty;
  orphans["seriesCharacterAttributes"] = changes["seriesCharacterAttributes"];
  EXPECT_EQ(user.ok("sync_series_to_client", data(orphans).dump()), false);
  EXPECT_EQ(in_one_order(gathered(user)), in_one_order(first));
}

// Each case edits a record so that it points into, or reuses an id of, series "s2". The whole set
// must be refused and neither series may change.
TEST(SeriesApply, RecordsOfAnotherSeriesAreRefusedAndNothingChanges) {
  struct Case {
    const char* what;
    void (*change)(Json&);
  };
  const Case cases[] = {
      {"a character naming another series", [](Json& s) { s["seriesCharacters"][0]["seriesId"] = "s2"; }},
      {"a character whose id another series holds", [](Json& s) { s["seriesCharacters"][1]["characterId"] = "sc1-2"; }},
      {"a spell whose id another series holds", [](Json& s) { s["seriesSpells"][0]["spellId"] = "ss1-2"; }},
      {"an attribute under a character of another series",
       [](Json& s) { s["seriesCharacterAttributes"][0]["characterId"] = "sc1-2"; }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    SignedInUser user;
    ASSERT_EQ(user.ok("sync_save_series", data(small_series()).dump()), true);
    // The second series gives the cases real records of another series to point at.
    ASSERT_EQ(user.ok("sync_save_series", data(small_series("s2", "-2")).dump()), true);
    const Json before = gathered(user);
    // Both series are captured so the test can show that neither the target nor the other series
    // was touched.
    const Json before_other = gathered(user, "s2");
    Json set = server_changes();
    each.change(set);
    EXPECT_EQ(user.refused("sync_series_to_client", data(set).dump()),
              "Un élément de l'ensemble appartient à une autre série.");
    EXPECT_EQ(in_one_order(gathered(user)), in_one_order(before));
    EXPECT_EQ(in_one_order(gathered(user, "s2")), in_one_order(before_other));
  }
}

TEST(SeriesApply, AnApplyThatFailsHalfwayLeavesNothing) {
  SignedInUser user;
  ASSERT_EQ(user.ok("sync_save_series", data(small_series()).dump()), true);
  const Json before = gathered(user);
  // Tag writes are refused for both UPDATE and INSERT, so the tag step fails whether the existing
  // tag st1 is updated or re-inserted.
  user.run_sql("CREATE TRIGGER refuse_tags BEFORE UPDATE ON series_spell_tags BEGIN SELECT RAISE(ABORT, 'no'); END;"
               "CREATE TRIGGER refuse_new_tags BEFORE INSERT ON series_spell_tags BEGIN SELECT RAISE(ABORT, 'no'); END;");
  // Only checks that the call does not resolve; unlike refused, no message is compared.
  EXPECT_FALSE(user.call("sync_series_to_client", data(server_changes()).dump()).resolved);
  // The series name, characters and other records written before the tags must also be absent, so
  // the whole apply is undone.
  EXPECT_EQ(in_one_order(gathered(user)), in_one_order(before));
  user.run_sql("DROP TRIGGER refuse_tags; DROP TRIGGER refuse_new_tags;");
  // Once the triggers are gone, the same set applies in full and the gathered state equals what
  // was sent.
  EXPECT_EQ(user.ok("sync_series_to_client", data(server_changes()).dump()), true);
  EXPECT_EQ(in_one_order(gathered(user)), in_one_order(server_changes()));
}

}  // namespace series_apply_test
