// The book location commands through the real command road: a tree of
// sections, elements and sub-elements built, saved and read back; the link
// to a series location; the deletions with their tombstones; the refusals.
#include <gtest/gtest.h>

#include <map>

#include "domains/location/service.hpp"
#include "support/signed_in_user.hpp"

namespace location_commands_test {

using test_support::is_field_cipher;
using test_support::Json;

// Puts the command arguments under a "data" key, the shape every command call in this file sends.
Json data(Json fields) { return Json{{"data", std::move(fields)}}; }

// Fixture with one signed-in user, whose book b1 and series s1 are already stored. Its helpers run
// commands through that user and return the id of each new row.
class Tree {
 public:
  Tree() {
    user.run_sql(
        "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b1','user-1','t','h');"
        "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s1','user-1','n','h');");
  }
  // The extra fields are merged over the name and book, so a caller can add keys such as id or
  // seriesLocationId. The command answers with the section's id as a string.
  std::string section(const std::string& name, Json extra = Json::object()) {
    Json fields = {{"locationName", name}, {"bookId", "b1"}};
    fields.update(extra);
    return user.ok("add_location_section", data(fields).dump()).get<std::string>();
  }
  std::string element(const std::string& section_id, const std::string& name) {
    return user.ok("add_location_element", data({{"locationId", section_id}, {"elementName", name}}).dump())
        .get<std::string>();
  }
  std::string sub(const std::string& element_id, const std::string& name) {
    return user.ok("add_location_sub_element", data({{"elementId", element_id}, {"subElementName", name}}).dump())
        .get<std::string>();
  }
  // Returns the answer as parsed JSON, for reading fields by key.
  Json list() { return user.ok("get_all_locations", data({{"bookId", "b1"}, {"enabled", true}}).dump()); }
  // The answer's text, its keys in the order they are written.
  std::string list_text() { return user.call("get_all_locations", data({{"bookId", "b1"}}).dump()).value.dump(); }
  // Builds count(*) over a whole table by pasting the table name into the SQL, and returns the
  // count as a JSON value.
  Json count(const char* table) { return user.rows(std::string("SELECT count(*) FROM ") + table)[0][0]; }

  test_support::SignedInUser user;
};

TEST(LocationCommands, TreeBuiltSavedAndReadBack) {
  Tree t;
  auto& user = t.user;
  // No section: an empty list, the switch off without a tools row.
  EXPECT_EQ(t.list_text(), R"({"locations":[],"enabled":false})");

  const auto city = t.section("Cité");
  // A section created without an id gets a generated id of 36 characters; one created with an id
  // keeps it as given.
  ASSERT_EQ(city.size(), 36u);
  const auto port = t.element(city, "Port");
  const auto dock = t.sub(port, "Quai");
  const auto tower = t.sub(port, "Phare");
  const auto empty = t.section("Désert", {{"id", "given-id"}});
  EXPECT_EQ(empty, "given-id");

  // Stored: names encrypted with their hashes, descriptions empty until saved.
  auto row = user.rows("SELECT element_name, original_name, element_description, user_id FROM location_element")[0];
  EXPECT_TRUE(is_field_cipher(row[0]));
  // original_name holds a 64-character hash text instead of the name itself.
  EXPECT_EQ(row[1].get<std::string>().size(), 64u);
  EXPECT_EQ(row[2], "");
  EXPECT_EQ(row[3], "user-1");

  // Sections come in creation order, with elements nested inside them and sub-elements inside the
  // elements. An unlinked section has seriesLocationId null, and enabled stays false while no
  // tools row exists.
  const std::string first_read = R"({"locations":[{"id":")" + city + R"(","name":"Cité","elements":[{"id":")" + port +
                                 R"(","name":"Port","description":"","subElements":[{"id":")" + dock +
                                 R"(","name":"Quai","description":""},{"id":")" + tower +
                                 R"(","name":"Phare","description":""}]}],"seriesLocationId":null},)"
                                 R"({"id":"given-id","name":"Désert","elements":[],"seriesLocationId":null}],)"
                                 R"("enabled":false})";
  EXPECT_EQ(t.list_text(), first_read);

  // The whole tree saved: names and descriptions; an unknown id changes nothing.
  Json tree = t.list()["locations"];
  // The tree read back is edited in place and sent whole to update_locations.
  tree[0]["name"] = "Grande cité";
  tree[0]["elements"][0]["description"] = "Bruyant";
  tree[0]["elements"][0]["subElements"][1]["name"] = "Vieux phare";
  tree[0]["elements"][0]["subElements"][1]["description"] = "Éteint";
  tree[1]["id"] = "nobody";
  // English is switched on so the success message can be compared as English text.
  user.use_english(true);
  EXPECT_EQ(user.ok("update_locations", data({{"locations", tree}}).dump()).dump(),
            R"({"message":"Sections have been updated.","success":true})");
  auto saved = t.list()["locations"];
  EXPECT_EQ(saved[0]["name"], "Grande cité");
  EXPECT_EQ(saved[0]["elements"][0]["description"], "Bruyant");
  EXPECT_EQ(saved[0]["elements"][0]["subElements"][1], (Json{{"id", tower}, {"name", "Vieux phare"}, {"description", "Éteint"}}));
  // The Désert entry carried the unknown id, so the stored section keeps its old name.
  EXPECT_EQ(saved[1]["name"], "Désert");
  // A non-empty saved description is stored encrypted, while the empty one checked next is stored
  // as plain empty text.
  EXPECT_TRUE(is_field_cipher(user.rows("SELECT element_description FROM location_element")[0][0]));
  // An empty description is stored as the empty text.
  tree[0]["elements"][0]["description"] = "";
  user.ok("update_locations", data({{"locations", tree}}).dump());
  EXPECT_EQ(user.rows("SELECT element_description FROM location_element")[0][0], "");

  // The switch on: the same tree, enabled.
  user.ok("update_book_tool_setting", data({{"bookId", "b1"}, {"toolName", "locations"}, {"enabled", true}}).dump());
  // Setting the locations tool for b1 turns the enabled flag on in the listing and leaves the tree
  // as it was.
  EXPECT_TRUE(t.list()["enabled"].get<bool>());

  // Two sections of the same name are both kept, with equal hashes.
  t.section("Désert");
  // Leaving out city keeps the two Désert rows. Their single distinct hash shows that two sections
  // with the same name get the same hash.
  EXPECT_EQ(user.rows("SELECT count(DISTINCT loc_original_name) FROM book_location WHERE loc_id != '" + city + "'")[0][0], 1);
}

// A trigger aborts every sub-element update. The section and element changes sent in the same save
// must not remain either, so the save is all or nothing.
TEST(LocationCommands, ATreeSaveThatFailsWritesNothing) {
  Tree t;
  const auto city = t.section("Cité");
  const auto port = t.element(city, "Port");
  t.sub(port, "Quai");
  Json tree = t.list()["locations"];
  tree[0]["name"] = "Autre";
  tree[0]["elements"][0]["description"] = "Neuf";
  t.user.run_sql(
      "CREATE TRIGGER no_sub_update BEFORE UPDATE ON location_sub_element BEGIN SELECT RAISE(ABORT, 'no'); END;");
  // The refusal is the sub-element step's message, in French because use_english is not set in
  // this test.
  EXPECT_EQ(t.user.refused("update_locations", data({{"locations", tree}}).dump()),
            "Impossible de mettre à jour le sous-élément d'emplacement.");
  auto kept = t.list()["locations"][0];
  EXPECT_EQ(kept["name"], "Cité");
  EXPECT_EQ(kept["elements"][0]["description"], "");
}

// A book section can be linked to a location of series s1, which is created through the series
// command.
TEST(LocationCommands, LinkToASeriesLocation) {
  Tree t;
  auto& user = t.user;
  const auto series_location = user.ok("add_series_location_section", data({{"seriesId", "s1"}, {"name", "Mer"}}).dump())
                                   .get<std::string>();
  const auto linked = t.section("Mer", {{"seriesLocationId", series_location}});
  EXPECT_EQ(t.list()["locations"][0]["seriesLocationId"], series_location);

  const auto plain = t.section("Cité");
  // Only the id: the time alone changes; a name and a link: both.
  EXPECT_TRUE(user.ok("update_location_section_with_series_link", data({{"sectionId", plain}}).dump()).get<bool>());
  // An unknown section id gets the answer false, not a refusal.
  EXPECT_FALSE(user.ok("update_location_section_with_series_link", data({{"sectionId", "nobody"}}).dump()).get<bool>());
  EXPECT_TRUE(user.ok("update_location_section_with_series_link",
                      data({{"sectionId", plain}, {"sectionName", "Cité neuve"}, {"seriesLocationId", series_location}}).dump())
                  .get<bool>());
  auto sections = t.list()["locations"];
  // Sections are listed in creation order, so index 1 is the plain section.
  EXPECT_EQ(sections[1]["name"], "Cité neuve");
  EXPECT_EQ(sections[1]["seriesLocationId"], series_location);

  // The series location deleted: the book sections stay, unlinked.
  EXPECT_TRUE(user.ok("delete_series_location", data({{"locationId", series_location}, {"deletedAt", 1700000000}}).dump())
                  .get<bool>());
  // Both sections, the linked one and the plain one, now have a NULL link, and neither section was
  // deleted.
  EXPECT_EQ(user.rows("SELECT count(*) FROM book_location WHERE series_location_id IS NULL")[0][0], 2);
  EXPECT_EQ(t.count("book_location"), 2);
  (void)linked;
}

// Makes three deletions at three depths of the tree, each of which must leave one tombstone row in
// removed_items.
TEST(LocationCommands, DeletionsRecordTheirTombstones) {
  Tree t;
  auto& user = t.user;
  const auto city = t.section("Cité");
  const auto port = t.element(city, "Port");
  const auto dock = t.sub(port, "Quai");
  t.sub(port, "Phare");
  const auto market = t.element(city, "Marché");
  const auto desert = t.section("Désert");
  t.sub(t.element(desert, "Oasis"), "Source");

  struct Case {
    const char* command;
    const char* key;
    std::string id;
    const char* table;
    // sent is the deletedAt value passed to the command, and stored is the value the tombstone
    // holds. The element case sends 1700000002000 and expects 1700000002, so a millisecond value
    // ends up as seconds. The other two cases are sent in seconds and stored unchanged.
    std::int64_t sent;
    std::int64_t stored;
  };
  // The order matters: dock is deleted before its parent port, and deleting port then removes
  // Phare along with it.
  const Case cases[] = {
      {"delete_location_sub_element", "subElementId", dock, "location_sub_element", 1700000001, 1700000001},
      {"delete_location_element", "elementId", port, "location_element", 1700000002000, 1700000002},
      {"delete_location_section", "locationId", desert, "book_location", 1700000003, 1700000003},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(user.ok(c.command, data({{c.key, c.id}, {"bookId", "b1"}, {"deletedAt", c.sent}}).dump()).get<bool>());
    // removal_id equals the deleted entity's id, table_name names its table, and book_id comes
    // from the bookId argument.
    EXPECT_EQ(user.rows("SELECT removal_id, table_name, book_id, deleted_at FROM removed_items WHERE entity_id='" + c.id + "'"),
              Json::array({Json::array({c.id, c.table, "b1", c.stored})}))
        << c.command;
    // Again: nothing left to delete, no second tombstone.
    EXPECT_FALSE(user.ok(c.command, data({{c.key, c.id}, {"bookId", "b1"}, {"deletedAt", c.sent}}).dump()).get<bool>());
  }
  // The children went with their parents, without tombstones of their own.
  EXPECT_EQ(t.count("removed_items"), 3);
  // Phare went with port, and Source went with Oasis when desert was deleted.
  EXPECT_EQ(t.count("location_sub_element"), 0);
  Json left = t.list()["locations"];
  ASSERT_EQ(left.size(), 1u);
  // Only city is left, holding only market with no sub-elements.
  EXPECT_EQ(left[0]["elements"], Json::array({{{"id", market}, {"name", "Marché"}, {"description", ""}, {"subElements", Json::array()}}}));

  // A tombstone that cannot be recorded keeps the row.
  user.run_sql("CREATE TRIGGER no_tombstone BEFORE INSERT ON removed_items BEGIN SELECT RAISE(ABORT, 'no'); END;");
  // With tombstone inserts aborted, deleting city is refused, and the section and its element both
  // stay. The row removal and its tombstone succeed or fail together.
  EXPECT_EQ(user.refused("delete_location_section", data({{"locationId", city}, {"bookId", "b1"}, {"deletedAt", 1}}).dump()),
            "Impossible d'enregistrer la suppression.");
  EXPECT_EQ(t.count("book_location"), 1);
  EXPECT_EQ(t.count("location_element"), 1);
}

// The city section has three kinds of element: one with no sub-element (Port), one with a single
// sub-element (Marché with Étal) and one with two (Remparts with Nord and Sud). An empty section,
// Vide, is also added.
TEST(LocationCommands, TagsOfTheChapterPicker) {
  Tree t;
  const auto city = t.section("Cité");
  const auto port = t.element(city, "Port");
  const auto market = t.element(city, "Marché");
  const auto stall = t.sub(market, "Étal");
  const auto walls = t.element(city, "Remparts");
  const auto north = t.sub(walls, "Nord");
  const auto south = t.sub(walls, "Sud");
  t.section("Vide");
  // Only Port gets a description, so one tag carries a non-empty one. The save sends only the city
  // entry.
  t.user.ok("update_locations", data({{"locations", Json::array({{{"id", city}, {"name", "Cité"},
      {"elements", Json::array({{{"id", port}, {"name", "Port"}, {"description", "Salé"}, {"subElements", Json::array()}}})}}})}}).dump());

  // Calls the service directly rather than through a command. The last argument is false, as in
  // the other calls with the same flag.
  auto tags = domains::location::service::get_location_tags(t.user.conn(), t.user.user_id(), "b1", false);
  ASSERT_TRUE(tags.has_value());
  // An element alone stands for itself; an element with sub-elements (one
  // or more) is stood for by each of them; the empty section gives nothing.
  std::map<std::string, std::pair<std::string, std::string>> by_id;
  for (const auto& tag : *tags) by_id[tag.id] = {tag.name, tag.description};
  // The four tags are Port, Étal, Nord and Sud. Marché and Remparts never appear as tags
  // themselves.
  EXPECT_EQ(tags->size(), 4u);
  EXPECT_EQ(by_id, (std::map<std::string, std::pair<std::string, std::string>>{
                       {port, {"Port", "Salé"}}, {stall, {"Étal", ""}}, {north, {"Nord", ""}}, {south, {"Sud", ""}}}));

  // An unknown book gives an empty list, not an error.
  auto none = domains::location::service::get_location_tags(t.user.conn(), t.user.user_id(), "no-book", false);
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
}

TEST(LocationCommands, Refusals) {
  Tree t;
  auto& user = t.user;
  const auto city = t.section("Cité");
  struct Case {
    const char* command;
    Json arguments;
    const char* refusal;
  };
  // Some refusals come from the store: an unknown book, a duplicate id, an unknown series location
  // or parent. The store's messages are French. Others come from reading the arguments: a wrong
  // shape, a missing field, or a number of the wrong type.
  const Case cases[] = {
      {"add_location_section", data({{"locationName", "x"}, {"bookId", "no-book"}}), "Impossible d'ajouter la section d'emplacement."},
      {"add_location_section", data({{"locationName", "x"}, {"bookId", "b1"}, {"id", city}}), "Impossible d'ajouter la section d'emplacement."},
      {"add_location_section", data({{"locationName", "x"}, {"bookId", "b1"}, {"seriesLocationId", "nobody"}}), "Impossible d'ajouter la section d'emplacement."},
      {"add_location_section", data(Json::array({"x", "b1"})), "struct AddLocationSectionData with 4 elements"},
      {"add_location_element", data({{"locationId", "nobody"}, {"elementName", "x"}}), "Impossible d'ajouter l'élément d'emplacement."},
      {"add_location_sub_element", data({{"elementId", "nobody"}, {"subElementName", "x"}}), "Impossible d'ajouter le sous-élément d'emplacement."},
      {"update_locations", data({{"locations", Json::array({{{"id", city}, {"name", "x"}, {"elements", Json::array({{{"id", "e"}, {"name", "e"}, {"subElements", Json::array()}}})}}})}}), "missing field `description`"},
      {"update_locations", data({{"locations", Json::array({{{"id", city}, {"name", "x"}}})}}), "missing field `elements`"},
      {"delete_location_section", data({{"locationId", city}, {"bookId", "b1"}, {"deletedAt", 1.5}}), "floating point"},
      {"delete_location_element", data({{"elementId", "e"}, {"bookId", "b1"}, {"deletedAt", "1"}}), "invalid type: string"},
      {"delete_location_sub_element", data("text"), "struct DeleteLocationSubElementData"},
      {"get_all_locations", data(Json::object()), "missing field `bookId`"},
  };
  // Each expected refusal only needs to appear somewhere in the message.
  for (const auto& c : cases) {
    EXPECT_NE(user.refused(c.command, c.arguments.dump()).find(c.refusal), std::string::npos)
        << c.command << " " << c.arguments.dump();
  }
  // After every refusal, only the section made before the loop exists, keeping its name, and no
  // tombstone was written.
  EXPECT_EQ(t.count("book_location"), 1);
  EXPECT_EQ(t.list()["locations"][0]["name"], "Cité");
  EXPECT_EQ(t.count("removed_items"), 0);
  // An unknown element under an update, without a key: the key store's refusal.
  user.sign_in_without_key("user-2");
  // Even an empty list is refused once user-2 is signed in without a key, and the refusal names
  // that user.
  EXPECT_NE(user.refused("update_locations", data({{"locations", Json::array()}}).dump()).find("user-2"), std::string::npos);
  // A listing of a book without sections needs no key.
  EXPECT_EQ(user.ok("get_all_locations", data({{"bookId", "b1"}}).dump())["locations"], Json::array());
}

}  // namespace location_commands_test
