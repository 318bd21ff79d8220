/*
 * Builds a book's tag lists by calling the character, location, spell and world services in turn.
 * Each entry's name and id are moved into a Tag. register_commands exposes this as the
 * get_book_tags command, which takes a bookId.
 */
#include "domains/chapter/book_tags.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/character/service.hpp"
#include "domains/command_registrations.hpp"
#include "domains/location/service.hpp"
#include "domains/spell/service.hpp"
#include "domains/world/service.hpp"

namespace domains::chapter::book_tags {

Result<BookTags> get_book_tags(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                               bool is_english) {
  BookTags tags;
  auto characters = character::service::get_character_list(conn, user_id, book_id, is_english);
  if (!characters) return fail(characters.error());
  // Entries are moved out because each service answer is dropped once its tags are built.
  for (auto& each : characters->characters) tags.characters.push_back(Tag{std::move(each.name), std::move(each.id)});

  auto locations = location::service::get_location_tags(conn, user_id, book_id, is_english);
  if (!locations) return fail(locations.error());
  for (auto& each : *locations) tags.locations.push_back(Tag{std::move(each.name), std::move(each.id)});

  auto spells = spell::service::get_spell_list(conn, user_id, book_id, is_english);
  if (!spells) return fail(spells.error());
  for (auto& each : spells->spells) tags.objects.push_back(Tag{std::move(each.name), std::move(each.id)});

  auto worlds = world::service::get_worlds(conn, user_id, book_id, is_english);
  if (!worlds) return fail(worlds.error());
  for (auto& each : worlds->worlds) {
    // Walks every section index of every world, flattening all of them into one worldElements list
    // ordered first by world, then by section.
    for (std::size_t section = 0; section < world::section_keys.size(); ++section) {
      for (auto& element : each.section(section)) {
        tags.worldElements.push_back(Tag{std::move(element.name), std::move(element.id)});
      }
    }
  }
  return tags;
}

void register_commands(app::CommandTable& table) {
  // The bookId parameter name is the key the command reads from its arguments.
  table.add(app::user_command("get_book_tags", get_book_tags, app::param<std::string>("bookId")));
}

}  // namespace domains::chapter::book_tags
