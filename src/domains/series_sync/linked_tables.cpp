/*
 * Maps a book element kind to the fixed names of its book table, its series table and the columns
 * linking them, and maps a received field name to the one column it may write. Both lookups
 * compare strings against constant data, so an unknown kind or field yields no value rather than
 * an error. The push service turns the first into an empty answer and the second into a validation
 * failure. Callers splice every name returned here straight into SQL text, so each entry must be a
 * real identifier of the schema.
 */
#include "domains/series_sync/linked_tables.hpp"

#include <utility>

namespace domains::series_sync {
namespace {

using Names = std::pair<std::string_view, std::string_view>;  // field as received, column

// Several received spellings share one column: "name", "firstName" and "first_name" all give
// first_name. A character push of "name" therefore writes first_name, and no hash follows it
// because the character kind has an empty hash column.
constexpr Names character_fields[] = {
    {"name", "first_name"},   {"firstName", "first_name"},  {"first_name", "first_name"},
    {"lastName", "last_name"}, {"last_name", "last_name"},   {"speechPattern", "speech_pattern"},
    {"speech_pattern", "speech_pattern"}, {"nickname", "nickname"}, {"age", "age"},
    {"gender", "gender"},     {"species", "species"},       {"nationality", "nationality"},
    {"status", "status"},     {"category", "category"},     {"title", "title"},
    {"role", "role"},         {"biography", "biography"},   {"history", "history"},
    {"catchphrase", "catchphrase"}, {"residence", "residence"}, {"notes", "notes"},
    {"color", "color"}};
// Only the column spellings are accepted here. "name" gives name, which is the world's name
// column, so a pushed world name also rewrites hashed_name.
constexpr Names world_fields[] = {{"name", "name"},         {"history", "history"},   {"politics", "politics"},
                                  {"economy", "economy"},   {"religion", "religion"}, {"languages", "languages"}};
// "name" gives name, the spell's name column, so pushing it also rewrites name_hash.
constexpr Names spell_fields[] = {{"powerLevel", "power_level"}, {"power_level", "power_level"},
                                  {"name", "name"},               {"description", "description"},
                                  {"appearance", "appearance"},   {"components", "components"},
                                  {"limitations", "limitations"}, {"notes", "notes"}};
// All three spellings give loc_name, the location's name column, so each of them also makes the
// service write the name hash into loc_original_name.
constexpr Names location_fields[] = {{"name", "loc_name"}, {"locName", "loc_name"}, {"loc_name", "loc_name"}};

// A linear scan that returns the first exact, case-sensitive match, so "Name" matches nothing.
// Received names are distinct within each array, so entry order does not change the result. The
// returned view points into static storage and outlives the call.
template <std::size_t N>
std::optional<std::string_view> find(const Names (&names)[N], std::string_view field) {
  for (const auto& [received, column] : names) {
    if (received == field) return column;
  }
  return std::nullopt;
}

}  // namespace

// Each initialiser is positional and must follow LinkedTables' field order: book table, book key,
// owner, link, series table, series key, name column and hash column, then three English/French
// message pairs.
std::optional<LinkedTables> linked_tables(std::string_view type) {
  // book_world names its owner author_id; the other book tables user_id.
  if (type == "character") {
    // The hash column is empty, so the service never writes a name hash for a character.
    return LinkedTables{"book_characters", "character_id", "user_id", "series_character_id",
                        "series_characters", "character_id", "first_name", "",
                        {"Unable to retrieve character series link.", "Impossible de récupérer le lien série du personnage."},
                        {"Unable to update series character.", "Impossible de mettre à jour le personnage série."},
                        {"Unable to update linked characters.", "Impossible de mettre à jour les personnages liés."}};
  }
  if (type == "world") {
    return LinkedTables{"book_world", "world_id", "author_id", "series_world_id",
                        "series_worlds", "world_id", "name", "hashed_name",
                        {"Unable to retrieve world series link.", "Impossible de récupérer le lien série du monde."},
                        {"Unable to update series world.", "Impossible de mettre à jour le monde série."},
                        {"Unable to update linked worlds.", "Impossible de mettre à jour les mondes liés."}};
  }
  if (type == "spell") {
    return LinkedTables{"book_spells", "spell_id", "user_id", "series_spell_id",
                        "series_spells", "spell_id", "name", "name_hash",
                        {"Unable to retrieve spell series link.", "Impossible de récupérer le lien série du sort."},
                        {"Unable to update series spell.", "Impossible de mettre à jour le sort série."},
                        {"Unable to update linked spells.", "Impossible de mettre à jour les sorts liés."}};
  }
  if (type == "location") {
    return LinkedTables{"book_location", "loc_id", "user_id", "series_location_id",
                        "series_locations", "loc_id", "loc_name", "loc_original_name",
                        {"Unable to retrieve location series link.", "Impossible de récupérer le lien série du lieu."},
                        {"Unable to update series location.", "Impossible de mettre à jour le lieu série."},
                        {"Unable to update linked locations.", "Impossible de mettre à jour les lieux liés."}};
  }
  // Any other string, including an empty one or one cased differently, gives no tables.
  return std::nullopt;
}

// This dispatches on the same four kinds as linked_tables, and a field allowed for one kind can be
// refused for another: "politics" passes for "world" but not for "character".
std::optional<std::string_view> pushed_column(std::string_view type, std::string_view field) {
  if (type == "character") return find(character_fields, field);
  if (type == "world") return find(world_fields, field);
  if (type == "spell") return find(spell_fields, field);
  if (type == "location") return find(location_fields, field);
  return std::nullopt;
}

}  // namespace domains::series_sync
