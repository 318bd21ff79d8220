// The rows of `book_spell_tags` as stored: the name is cipher, the colour
// plain.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "db/declared_table.hpp"

namespace domains::spell_tag::repo {

using db::column;

// A tag as the lists read it.
struct SpellTagResult {
  std::string tag_id;
  std::string book_id;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view stored_in = "book_spell_tags";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("tag_id", &SpellTagResult::tag_id), column("book_id", &SpellTagResult::book_id),
                      column("name", &SpellTagResult::name), column("color", &SpellTagResult::color)};
  }
};

// A whole row, as exchanged with the server.
struct BookSpellTagsTable {
  std::string tag_id;
  std::string book_id;
  std::string user_id;
  std::string name;
  std::string name_hash;
  std::optional<std::string> color;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookSpellTagsTable";
  static constexpr std::string_view stored_in = "book_spell_tags";
  static constexpr auto columns() {
    using T = BookSpellTagsTable;
    return std::tuple{column("tag_id", &T::tag_id),       column("book_id", &T::book_id),
                      column("user_id", &T::user_id),     column("name", &T::name),
                      column("name_hash", &T::name_hash), column("color", &T::color),
                      column("last_update", &T::last_update)};
  }
  static constexpr auto fields() { return columns(); }
};

// What an edit of a tag rewrites (an absent colour clears the stored one).
struct SpellTagUpdate {
  std::string name;
  std::string name_hash;
  std::optional<std::string> color;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_spell_tags";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("name", &SpellTagUpdate::name), column("name_hash", &SpellTagUpdate::name_hash),
                      column("color", &SpellTagUpdate::color), column("last_update", &SpellTagUpdate::last_update)};
  }
};

// A tag as the synchronisation summary lists it (the name as stored).
struct SyncedSpellTagResult {
  std::string tag_id;
  std::string book_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_spell_tags";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("tag_id", &SyncedSpellTagResult::tag_id),
                      column("book_id", &SyncedSpellTagResult::book_id), column("name", &SyncedSpellTagResult::name),
                      column("last_update", &SyncedSpellTagResult::last_update)};
  }
};

}  // namespace domains::spell_tag::repo
