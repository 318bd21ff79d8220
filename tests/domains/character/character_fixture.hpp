// A signed-in user with one local book and one series, and sheets to send.
#pragma once

#include <string>

#include "support/signed_in_user.hpp"

namespace character_test {

using test_support::Json;

// Eighteen section keys; minimal_sheet gives each of them an empty array, and the short array in
// the commands test repeats that count of 18.
inline constexpr const char* sections[] = {"physical", "psychological", "relations", "skills", "weaknesses",
                                           "strengths", "goals", "motivations", "arc", "secrets", "fears", "flaws",
                                           "beliefs", "conflicts", "quotes", "distinguishingMarks", "items",
                                           "affiliations"};

// A sheet with every required key, all sections empty, no optional key.
inline Json minimal_sheet(const std::string& name = "Ana") {
  // Eleven scalar keys. name and category are the only non-empty ones, and category is set to
  // "main".
  Json sheet = {{"name", name},         {"lastName", ""}, {"nickname", ""}, {"gender", ""},
                {"species", ""},        {"nationality", ""}, {"status", ""}, {"category", "main"},
                {"title", ""},          {"image", ""},    {"role", ""}};
  for (const char* section : sections) sheet[section] = Json::array();
  return sheet;
}

// Each text becomes an object with a "name" key; empty texts are kept as items.
inline Json items(std::initializer_list<const char*> texts) {
  Json list = Json::array();
  for (const char* text : texts) list.push_back({{"name", text}});
  return list;
}

// Each World has its own signed-in user. The constructor adds book b1 and series s1, owned by
// user-1, which the tests refer to by those ids.
class World {
 public:
  World() {
    user.run_sql(
        "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b1','user-1','t','h');"
        "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s1','user-1','n','h');");
  }

  std::string create(const Json& sheet, const std::string& book_id = "b1") {
    return user.ok("create_character", Json{{"data", {{"character", sheet}, {"bookId", book_id}}}}.dump())
        .get<std::string>();
  }

  Json list(const std::string& book_id = "b1") {
    return user.ok("get_character_list", Json{{"data", {{"bookId", book_id}}}}.dump());
  }

  Json attributes(const std::string& character_id) {
    return user.ok("get_character_attributes", Json{{"data", {{"characterId", character_id}}}}.dump());
  }

  // Section key -> item texts, from the grouped answer.
  Json items_by_section(const std::string& character_id) {
    Json by_section = Json::object();
    for (const auto& group : attributes(character_id)) {
      // The first item of a type meets a null entry, and push_back turns it into an array.
      for (const auto& item : group["values"]) by_section[group["type"].get<std::string>()].push_back(item["name"]);
    }
    return by_section;
  }

  std::string add_series_character(const Json& sheet, const std::string& series_id = "s1") {
    return user.ok("add_series_character", Json{{"data", {{"seriesId", series_id}, {"character", sheet}}}}.dump())
        .get<std::string>();
  }

  // Members are built before the constructor body runs, so `user` already exists when the body
  // inserts the book and series.
  test_support::SignedInUser user;
};

}  // namespace character_test
