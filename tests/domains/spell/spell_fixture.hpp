// A signed-in user with two local books and one series, and the spell
// records the interface sends.
#pragma once

#include <string>

#include "support/signed_in_user.hpp"

namespace spell_test {

using test_support::Json;

inline Json data(Json fields) { return Json{{"data", std::move(fields)}}; }

// A spell with every required key and no optional one.
inline Json spell(const std::string& name, const std::string& description = "", Json tags = Json::array()) {
  return Json{{"name", name}, {"description", description}, {"appearance", ""}, {"tags", std::move(tags)}};
}

class World {
 public:
  World() {
    user.run_sql(
        "INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('b1','user-1','t','h'), "
        "('b2','user-1','t','h');"
        "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s1','user-1','n','h');");
  }

  // The new spell's record.
  Json create(const Json& spell_record, const std::string& book_id = "b1") {
    return user.ok("create_spell", data({{"bookId", book_id}, {"spell", spell_record}}).dump());
  }

  std::string tag(const std::string& name, const std::string& book_id = "b1", Json color = "#51AE84") {
    return user.ok("create_spell_tag", data({{"bookId", book_id}, {"name", name}, {"color", color}}).dump())["id"]
        .get<std::string>();
  }

  Json list(const std::string& book_id = "b1") { return user.ok("get_spell_list", data({{"bookId", book_id}}).dump()); }

  Json detail(const std::string& spell_id) {
    return user.ok("get_spell_detail", data({{"spellId", spell_id}}).dump());
  }

  std::string add_series_spell(const std::string& name) {
    return user.ok("add_series_spell", data({{"seriesId", "s1"}, {"name", name}}).dump()).get<std::string>();
  }

  test_support::SignedInUser user;
};

}  // namespace spell_test
