// A signed-in user with two local books and two series, and world sheets to
// send through the command road.
#pragma once

#include <string>

#include "support/signed_in_user.hpp"

namespace world_test {

using test_support::Json;

// The twelve section keys, each a list of elements on a world sheet; empty_sheet and the tests
// iterate over them, and add_element passes one as elementType.
inline constexpr const char* sections[] = {"laws",     "biomes",    "issues",   "customs",
                                           "kingdoms", "climate",   "resources", "wildlife",
                                           "arts",     "ethnicGroups", "socialClasses", "importantCharacters"};

// Wraps the fields in the {"data": ...} object that these commands take as their argument.
inline Json data(Json fields) { return Json{{"data", std::move(fields)}}; }

// A sheet with every required key: empty texts and empty sections.
inline Json empty_sheet(const std::string& id, const std::string& name) {
  // Seven text keys plus the twelve section arrays below; no seriesWorldId.
  Json sheet = {{"id", id},         {"name", name},     {"history", ""},  {"politics", ""},
                {"economy", ""},    {"religion", ""},   {"languages", ""}};
  for (const char* section : sections) sheet[section] = Json::array();
  return sheet;
}

// Holds the signed-in user plus helpers that send world commands and return their answers.
class Library {
 public:
  // Seeds books b1 and b2 and series s1 and s2, all for user-1, so worlds and series worlds have
  // parents to refer to.
  Library() {
    user.run_sql(
        "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b1','user-1','t','h'),"
        "('b2','user-1','t2','h2');"
        "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s1','user-1','n','h'),"
        "('s2','user-1','n2','h2');");
  }

  // Returns the new world id answered by add_world; the book is b1 unless one is given.
  std::string add_world(const std::string& name, const std::string& book_id = "b1") {
    return user.ok("add_world", data({{"bookId", book_id}, {"worldName", name}}).dump()).get<std::string>();
  }

  std::string add_element(const std::string& world_id, const std::string& section, const std::string& name) {
    return user
        .ok("add_world_element", data({{"worldId", world_id}, {"elementName", name}, {"elementType", section}}).dump())
        .get<std::string>();
  }

  Json worlds(const std::string& book_id = "b1") {
    return user.ok("get_worlds", data({{"bookId", book_id}}).dump());
  }

  std::string add_series_world(const std::string& name, const std::string& series_id = "s1") {
    return user.ok("add_series_world", data({{"seriesId", series_id}, {"name", name}}).dump()).get<std::string>();
  }

  Json series_worlds(const std::string& series_id = "s1") {
    return user.ok("get_series_world_list", data({{"seriesId", series_id}}).dump());
  }

  // Constructed before the constructor body runs, so run_sql there already has a signed-in user.
  test_support::SignedInUser user;
};

}  // namespace world_test
