// The series location commands through the real command road: a tree
// built and listed, descriptions given or not, deletions with their
// tombstones (no book), the refusals of the readers and of the store.
#include <gtest/gtest.h>

#include "support/signed_in_user.hpp"

namespace series_location_commands_test {

using test_support::Json;

// Wraps the fields under a "data" member, the shape every command here receives; the fields may be
// an object or, as in some cases below, an array giving the values in order.
Json data(Json fields) { return Json{{"data", std::move(fields)}}; }

// Gives each test a fresh signed-in user whose store already holds series "s1", the parent every
// section below is added to.
class SeriesTree {
 public:
  // The series is inserted by SQL because no command used here creates one, and a section needs an
  // existing series.
  SeriesTree() { user.run_sql("INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s1','user-1','n','h');"); }
  // Sends the command and reads its result as a string, the new row's id; get<std::string> throws
  // if the result is of another type.
  std::string add(const char* command, Json fields) { return user.ok(command, data(std::move(fields)).dump()).get<std::string>(); }
  Json list() { return user.ok("get_series_location_list", data({{"seriesId", "s1"}}).dump()); }
  // The table name is pasted into the SQL, so only the fixed names used below are passed; the
  // result is the first cell of the count row.
  Json count(const char* table) { return user.rows(std::string("SELECT count(*) FROM ") + table)[0][0]; }
  test_support::SignedInUser user;
};

TEST(SeriesLocationCommands, TreeBuiltAndListed) {
  SeriesTree t;
  // A series with no sections lists as an empty array.
  EXPECT_EQ(t.list(), Json::array());
  const auto sea = t.add("add_series_location_section", {{"seriesId", "s1"}, {"name", "Mer"}});
  const auto twin = t.add("add_series_location_section", {{"seriesId", "s1"}, {"name", "Mer"}});
  // Two sections of one name are both kept, each with its own id.
  EXPECT_NE(sea, twin);
  // 36 characters is the length of a hyphenated UUID text.
  EXPECT_EQ(sea.size(), 36u);
  const auto isle = t.add("add_series_location_element", {{"locationId", sea}, {"name", "Île"}, {"description", "Ronde"}});
  const auto reef = t.add("add_series_location_element", {{"locationId", sea}, {"name", "Récif"}});
  // The array form with the optional value as null.
  const auto cove = t.add("add_series_location_sub_element", Json::array({isle, "Crique", nullptr}));
  // An empty description is passed explicitly here, as opposed to the reef's absent one.
  const auto bay = t.add("add_series_location_sub_element", {{"elementId", isle}, {"name", "Baie"}, {"description", ""}});

  // No description is NULL; an empty one is stored encrypted; both list as "".
  EXPECT_TRUE(t.user.rows("SELECT element_description FROM series_location_elements WHERE element_id='" + reef + "'")[0][0].is_null());
  EXPECT_TRUE(test_support::is_field_cipher(t.user.rows("SELECT sub_elem_description FROM series_location_sub_elements WHERE sub_element_id='" + bay + "'")[0][0]));
  // The two "Mer" sections hold the same original name value, so equal names give equal values
  // there.
  EXPECT_EQ(t.user.rows("SELECT count(DISTINCT loc_original_name) FROM series_locations")[0][0], 1);

  Json listed = t.list();
  ASSERT_EQ(listed.size(), 2u);
  // The listing order of sections is not assumed, so "Mer" is picked out by its id.
  const Json& first = listed[0]["id"] == sea ? listed[0] : listed[1];
  EXPECT_EQ(first["name"], "Mer");
  ASSERT_EQ(first["elements"].size(), 2u);
  for (const auto& element : first["elements"]) {
    if (element["id"] == isle) {
      EXPECT_EQ(element["description"], "Ronde");
      EXPECT_EQ(element["subElements"].size(), 2u);
      for (const auto& sub : element["subElements"]) {
        // Both sub-elements list as "": the cove was given null and the bay an empty text.
        EXPECT_EQ(sub["description"], "");
        EXPECT_TRUE(sub["id"] == cove || sub["id"] == bay);
      }
    } else {
      // An element without description or sub-elements lists with "" and an empty array.
      EXPECT_EQ(element, (Json{{"id", reef}, {"name", "Récif"}, {"description", ""}, {"subElements", Json::array()}}));
    }
  }
}

TEST(SeriesLocationCommands, DeletionsRecordTombstonesWithoutABook) {
  SeriesTree t;
  const auto sea = t.add("add_series_location_section", {{"seriesId", "s1"}, {"name", "Mer"}});
  const auto isle = t.add("add_series_location_element", {{"locationId", sea}, {"name", "Île"}});
  const auto cove = t.add("add_series_location_sub_element", {{"elementId", isle}, {"name", "Crique"}});
  t.add("add_series_location_sub_element", {{"elementId", isle}, {"name", "Baie"}});
  const auto lake = t.add("add_series_location_section", {{"seriesId", "s1"}, {"name", "Lac"}});
  t.add("add_series_location_element", {{"locationId", lake}, {"name", "Rive"}});

  // Each case names the delete command, the argument key for the id, the id, and the table its
  // tombstone must name.
  struct Case {
    const char* command;
    const char* key;
    std::string id;
    const char* table;
  };
  // The cove is deleted before its element and the lake section still has its element "Rive", so
  // each deletion that removes a parent also removes its remaining children.
  const Case cases[] = {{"delete_series_location_sub_element", "subElementId", cove, "series_location_sub_elements"},
                        {"delete_series_location_element", "elementId", isle, "series_location_elements"},
                        {"delete_series_location", "locationId", lake, "series_locations"}};
  for (const auto& c : cases) {
    // deletedAt is in milliseconds: 1700000000123 is stored below as 1700000000 seconds, the 123
    // ms dropped.
    EXPECT_TRUE(t.user.ok(c.command, data({{c.key, c.id}, {"deletedAt", 1700000000123}}).dump()).get<bool>());
    EXPECT_EQ(t.user.rows("SELECT removal_id, table_name, book_id, deleted_at FROM removed_items WHERE entity_id='" + c.id + "'"),
              Json::array({Json::array({c.id, c.table, nullptr, 1700000000})}));
    // Deleting the same id again answers false, and the final count shows it records no second
    // tombstone.
    EXPECT_FALSE(t.user.ok(c.command, data({{c.key, c.id}, {"deletedAt", 1}}).dump()).get<bool>());
  }
  // Three tombstones for three deletions: children removed with a parent ("Baie", "Rive") get
  // none.
  EXPECT_EQ(t.count("removed_items"), 3);
  EXPECT_EQ(t.count("series_location_elements"), 0);
  EXPECT_EQ(t.count("series_location_sub_elements"), 0);
  // Only "Mer" remains, now with no elements.
  EXPECT_EQ(t.list(), Json::array({{{"id", sea}, {"name", "Mer"}, {"elements", Json::array()}}}));
}

TEST(SeriesLocationCommands, Refusals) {
  SeriesTree t;
  const auto sea = t.add("add_series_location_section", {{"seriesId", "s1"}, {"name", "Mer"}});
  // Refusal texts are compared in English from here on.
  t.user.use_english(true);
  struct Case {
    const char* command;
    Json arguments;
    const char* refusal;
  };
  // The first three cases are refused by the store for an unknown parent, the rest while reading
  // the arguments: the array form needs all three slots, a missing name or seriesId is named, and
  // a fractional deletedAt is rejected.
  const Case cases[] = {
      {"add_series_location_section", data({{"seriesId", "nobody"}, {"name", "x"}}), "Unable to add location."},
      {"add_series_location_element", data({{"locationId", "nobody"}, {"name", "x"}}), "Unable to add element."},
      {"add_series_location_sub_element", data({{"elementId", "nobody"}, {"name", "x"}}), "Unable to add sub-element."},
      {"add_series_location_element", data(Json::array({sea, "x"})), "struct AddSeriesLocationElementData with 3 elements"},
      {"add_series_location_section", data({{"seriesId", "s1"}}), "missing field `name`"},
      {"delete_series_location", data("x"), "struct DeleteSeriesLocationData"},
      {"delete_series_location_element", data({{"elementId", "x"}, {"deletedAt", 2.5}}), "floating point"},
      {"get_series_location_list", data(Json::object()), "missing field `seriesId`"},
  };
  for (const auto& c : cases) {
    // Refusals are matched as substrings, and a failure prints the command and its arguments.
    EXPECT_NE(t.user.refused(c.command, c.arguments.dump()).find(c.refusal), std::string::npos)
        << c.command << " " << c.arguments.dump();
  }
  // The refused commands left nothing behind: only the section added above exists.
  EXPECT_EQ(t.count("series_locations"), 1);
  EXPECT_EQ(t.count("series_location_elements"), 0);
  // A stored name that is not field cipher fails the whole listing.
  t.user.run_sql("UPDATE series_locations SET loc_name = 'plain'");
  // One unreadable name refuses the whole listing instead of skipping that row.
  EXPECT_EQ(t.user.refused("get_series_location_list", data({{"seriesId", "s1"}}).dump()),
            "Invalid encrypted data format, expected 'iv:data'");
}

}  // namespace series_location_commands_test
