// The book tags: the names of a book's story-bible entries offered to the
// AI writing tools as pickable tags (its characters, locations, spells as
// objects, and world elements), each reduced to a label and the entry's id.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "db/sqlite.hpp"
#include "error/app_error.hpp"
#include "helpers/json_record.hpp"

namespace domains::chapter::book_tags {

struct Tag {
  std::string label;
  std::string value;

  VELKORA_RECORD(Tag, label, value);
};

struct BookTags {
  std::vector<Tag> characters;
  std::vector<Tag> locations;
  std::vector<Tag> objects;
  std::vector<Tag> worldElements;

  VELKORA_RECORD(BookTags, characters, locations, objects, worldElements);
};

// Reads the characters, locations, spells and worlds of the book, in that
// order, whatever its tool switches say; the first failing list fails the
// whole answer (no partial tags). A book id naming no book answers four
// empty lists.
Result<BookTags> get_book_tags(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                               bool is_english);

}  // namespace domains::chapter::book_tags
