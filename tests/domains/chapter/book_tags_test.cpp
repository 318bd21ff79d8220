// The book tags through the command road: the four lists gathered from the
// characters, locations, spells and worlds of a book, whatever its tool
// switches; one failing or unreadable source fails the whole answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "domains/character/character_fixture.hpp"
#include "support/signed_in_user.hpp"

namespace book_tags_test {

using test_support::Json;

// Commands that take a structure expect it under a "data" key; this wraps the fields that way.
Json data(Json fields) { return Json{{"data", std::move(fields)}}; }
// Every list entry has this shape: the entry's display text as label and its id as value.
Json tag(const std::string& label, const std::string& value) { return Json{{"label", label}, {"value", value}}; }

class BookTagsTest : public ::testing::Test {
 protected:
  // Two books for the same user, so entries added to b2 can show that they stay out of b1's tags.
  BookTagsTest() {
    user.run_sql(
        "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b1','user-1','t','h'),"
        "('b2','user-1','t2','h2');");
  }

  // Starts from the minimal sheet with the given first name, overrides the last name and answers
  // the new character's id. Only the first name becomes the tag label.
  std::string character(const std::string& name, const std::string& last_name, const std::string& book = "b1") {
    Json sheet = character_test::minimal_sheet(name);
    sheet["lastName"] = last_name;
    return user.ok("create_character", data({{"character", sheet}, {"bookId", book}}).dump()).get<std::string>();
  }
  std::string add(const char* command, Json fields) {
    return user.ok(command, data(std::move(fields)).dump()).get<std::string>();
  }
  // create_spell answers an object and the new id is read from its "id" key, while the other
  // create commands used here answer the id string itself.
  std::string spell(const std::string& name, const std::string& book = "b1") {
    return user
        .ok("create_spell", data({{"bookId", book},
                                  {"spell", {{"name", name}, {"description", "d"}, {"appearance", ""}, {"tags", Json::array()}}}})
                                .dump())["id"]
        .get<std::string>();
  }
  // elementType names the world's section, such as laws, arts or wildlife.
  std::string world_element(const std::string& world, const std::string& section, const std::string& name) {
    return add("add_world_element", {{"worldId", world}, {"elementName", name}, {"elementType", section}});
  }
  // The answer's text, its keys in the order they are written.
  std::string tags_text(const std::string& book = "b1") {
    // Comparing this dumped text checks the key order as well as the values.
    return user.call("get_book_tags", Json{{"bookId", book}}.dump()).value.dump();
  }

  // Members are built before the constructor body runs, so the book rows can be inserted through
  // this user there.
  test_support::SignedInUser user;
};

TEST_F(BookTagsTest, EachListTakesItsSourceInOrderAndNothingElse) {
  // Two characters share the first name "Ana"; both are listed and both are labelled "Ana",
  // because the last name is not part of the label.
  const auto ana = character("Ana", "Vel");
  const auto ana_too = character("Ana", "Morr");
  const auto bo = character("Bo", "");
  // A character of b2, which must not appear in b1's tags.
  character("Other", "", "b2");

  // A section's element without sub-elements stands for itself; one with
  // sub-elements is stood for by each of them.
  const auto city = add("add_location_section", {{"locationName", "Cité"}, {"bookId", "b1"}});
  const auto port = add("add_location_element", {{"locationId", city}, {"elementName", "Port"}});
  // Port gets a sub-element, so the list holds Quai in Port's place; Marché has none and stands
  // for itself; the section Cité is never an entry.
  const auto dock = add("add_location_sub_element", {{"elementId", port}, {"subElementName", "Quai"}});
  const auto market = add("add_location_element", {{"locationId", city}, {"elementName", "Marché"}});

  const auto staff = spell("Bâton de feu");
  const auto ward = spell("Garde");
  // Spells are listed under the key "objects"; this b2 spell must not be among them.
  spell("Elsewhere", "b2");

  // Laws come before arts whatever the order of addition; the second world
  // follows all of the first; a world without elements adds nothing.
  const auto first = add("add_world", {{"bookId", "b1"}, {"worldName", "Aerth"}});
  const auto painting = world_element(first, "arts", "Fresques");
  const auto law = world_element(first, "laws", "Loi du sel");
  // A world with no elements, which must add nothing between the first and third worlds.
  add("add_world", {{"bookId", "b1"}, {"worldName", "Vide"}});
  const auto second = add("add_world", {{"bookId", "b1"}, {"worldName", "Nox"}});
  const auto beast = world_element(second, "wildlife", "Loups");

  // Every tool switched off: the entries are offered all the same.
  for (const char* tool : {"characters", "locations", "spells", "worlds"}) {
    // Each switch is set off through the same command a user would use, before the tags are asked
    // for.
    user.ok("update_book_tool_setting", data({{"bookId", "b1"}, {"toolName", tool}, {"enabled", false}}).dump());
  }

  // For the first world the law comes before the art even though the art was added first; the
  // second world's wildlife follows both.
  const Json expected = {
      {"characters", {tag("Ana", ana), tag("Ana", ana_too), tag("Bo", bo)}},
      {"locations", {tag("Quai", dock), tag("Marché", market)}},
      {"objects", {tag("Bâton de feu", staff), tag("Garde", ward)}},
      {"worldElements", {tag("Loi du sel", law), tag("Fresques", painting), tag("Loups", beast)}},
  };
  const auto answer = user.ok("get_book_tags", Json{{"bookId", "b1"}}.dump());
  // The characters' own order is the list service's: compare as sets there.
  auto sorted = [](Json list) {
    // Ordering by dumped text gives a total order, so two lists with the same entries compare
    // equal whatever their order.
    std::sort(list.begin(), list.end(), [](const Json& a, const Json& b) { return a.dump() < b.dump(); });
    return list;
  };
  EXPECT_EQ(sorted(answer["characters"]), sorted(expected["characters"]));
  // The other three lists are compared in exact order.
  for (const char* list : {"locations", "objects", "worldElements"}) EXPECT_EQ(answer[list], expected[list]) << list;
}

TEST_F(BookTagsTest, ABookWithoutEntriesOrNoBookAtAllAnswersFourEmptyLists) {
  // The exact text: four keys in this order, each an empty array.
  const std::string empty = R"({"characters":[],"locations":[],"objects":[],"worldElements":[]})";
  EXPECT_EQ(tags_text("b2"), empty);
  // An unknown book id is not refused; it simply has no entries.
  EXPECT_EQ(tags_text("no-such-book"), empty);
}

// Each source fails in its turn, the others readable: its own message is the
// answer, with no partial tags.
TEST_F(BookTagsTest, AFailingSourceFailsTheWholeAnswer) {
  // One entry per source, so each source has something to read while another is the one failing.
  character("Ana", "");
  const auto city = add("add_location_section", {{"locationName", "Cité"}, {"bookId", "b1"}});
  add("add_location_element", {{"locationId", city}, {"elementName", "Port"}});
  spell("Garde");
  const auto world = add("add_world", {{"bookId", "b1"}, {"worldName", "Aerth"}});
  world_element(world, "laws", "Loi");

  struct Case {
    const char* fault;
    const char* undo;
    const char* refusal;
  };
  // Each fault renames one table that a single source reads, so only that source's query fails;
  // the undo restores the name before the next case.
  const Case cases[] = {
      {"ALTER TABLE book_characters RENAME TO gone", "ALTER TABLE gone RENAME TO book_characters",
       "Impossible de récupérer les personnages."},
      {"ALTER TABLE location_element RENAME TO gone", "ALTER TABLE gone RENAME TO location_element",
       "Impossible de récupérer les tags d'emplacement."},
      {"ALTER TABLE book_spells RENAME TO gone", "ALTER TABLE gone RENAME TO book_spells",
       "Impossible de récupérer les sorts."},
      {"ALTER TABLE book_world RENAME TO gone", "ALTER TABLE gone RENAME TO book_world",
       "Impossible de récupérer les mondes."},
  };
  for (const auto& c : cases) {
    user.run_sql(c.fault);
    // The whole command is refused with the failing source's own message, never an answer with the
    // other three lists.
    EXPECT_EQ(user.refused("get_book_tags", Json{{"bookId", "b1"}}.dump()), c.refusal) << c.fault;
    user.run_sql(c.undo);
  }
  // With every table back, all four sources read again and the world list has its one element.
  EXPECT_EQ(user.ok("get_book_tags", Json{{"bookId", "b1"}}.dump())["worldElements"].size(), 1u);
}

TEST_F(BookTagsTest, OneUnreadableNameFailsTheWholeAnswer) {
  character("Ana", "");
  const auto world = add("add_world", {{"bookId", "b1"}, {"worldName", "Aerth"}});
  world_element(world, "laws", "Loi");
  // The answer before any corruption, to compare with after both columns are restored.
  const auto readable = tags_text();
  struct Case {
    std::string corrupt;
    const char* refusal;
  };
  // '00:00' is refused by the IV length check, 'not a cipher' by the format check; either
  // unreadable name refuses the whole answer.
  const Case cases[] = {
      {"UPDATE book_characters SET first_name = '00:00'", "Invalid IV length"},
      {"UPDATE book_world_elements SET name = 'not a cipher'", "Invalid encrypted data format, expected 'iv:data'"},
  };
  // The stored ciphertexts are kept so each case can put the exact original values back.
  const auto name = user.rows("SELECT first_name FROM book_characters")[0][0].get<std::string>();
  const auto element = user.rows("SELECT name FROM book_world_elements")[0][0].get<std::string>();
  for (const auto& c : cases) {
    user.run_sql(c.corrupt);
    EXPECT_EQ(user.refused("get_book_tags", Json{{"bookId", "b1"}}.dump()), c.refusal) << c.corrupt;
    // Both columns are restored after every case, so the next case fails only through its own
    // corruption.
    user.run_sql("UPDATE book_characters SET first_name = '" + name + "'; UPDATE book_world_elements SET name = '" +
                 element + "'");
  }
  // After restoring, the answer is identical, text and key order included, to the one taken
  // before.
  EXPECT_EQ(tags_text(), readable);
  // Without bookId the argument reader refuses before any source is read, and its text names both
  // the command and the key.
  EXPECT_EQ(user.refused("get_book_tags", "{}"),
            "invalid args `bookId` for command `get_book_tags`: command get_book_tags missing required key bookId");
}

}  // namespace book_tags_test
