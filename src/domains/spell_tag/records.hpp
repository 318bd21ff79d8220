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

// A tag as the lists read it.
struct SpellTagResult {
  std::string tag_id;
  std::string book_id;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view stored_in = "book_spell_tags";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SpellTagResult, tag_id, book_id, name, color);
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
  VELKORA_COLUMNS(BookSpellTagsTable, tag_id, book_id, user_id, name, name_hash, color, last_update);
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
  VELKORA_COLUMNS(SpellTagUpdate, name, name_hash, color, last_update);
};

// A tag as the synchronisation summary lists it (the name as stored).
struct SyncedSpellTagResult {
  std::string tag_id;
  std::string book_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_spell_tags";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedSpellTagResult, tag_id, book_id, name, last_update);
};

}  // namespace domains::spell_tag::repo
