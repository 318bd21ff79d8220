// The SQL text of every table and index of a user's database. The schema
// is a file format: databases written by earlier builds are upgraded, never
// recreated, so none of these texts may change.
#pragma once

#include <string>
#include <string_view>

namespace db::schema::statements {

// The whole schema: 43 tables and 43 indexes, every statement guarded by
// IF NOT EXISTS, in the order the batch has always run them.
const std::string& schema_batch();

// The pieces that the migration steps create on older databases.
// Tables of the step-0 and legacy layouts: `book_tools` without
// `notes_enabled`, `book_spells` without `series_spell_id`; later steps add
// both columns.
const std::string& book_tools_without_notes_batch();
const std::string& book_spell_tags_batch();
const std::string& book_spells_without_series_link_batch();
// `note_tags` and `notes` with their four indexes.
const std::string& notes_batch();
// The eleven series tables, each followed by its indexes.
const std::string& series_batch();
// `removed_items` with its four indexes.
const std::string& removed_items_batch();

}  // namespace db::schema::statements
