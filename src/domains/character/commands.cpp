#include "domains/character/commands.hpp"

#include "app/command.hpp"
#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/character/service.hpp"
#include "domains/tombstone/deletion_time.hpp"

namespace domains::character::commands {
namespace {

using app::AppState;
using app::UserContext;

Result<std::string> create_character(AppState& state, CreateCharacterData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::add_new_character(u.conn, u.user_id, data.character, data.bookId, u.is_english, data.id);
  });
}

Result<bool> update_character(AppState& state, UpdateCharacterData data) {
  return app::with_user_connection(
      state, [&](UserContext& u) { return service::update_character(u.conn, u.user_id, data.character, u.is_english); });
}

Result<CharacterListResponse> get_character_list(AppState& state, GetCharacterListData data) {
  return app::with_user_connection(
      state, [&](UserContext& u) { return service::get_character_list(u.conn, u.user_id, data.bookId, u.is_english); });
}

Result<bool> delete_character(AppState& state, DeleteCharacterData data) {
  const auto deleted_at = tombstone::deletion_time_in_seconds(data.deletedAt);
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::delete_character(u.conn, u.user_id, data.bookId, data.characterId, deleted_at, u.is_english);
  });
}

Result<std::vector<CharacterAttribute>> get_character_attributes(AppState& state, GetCharacterAttributesData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::get_attributes(u.conn, data.characterId, u.user_id, u.is_english);
  });
}

Result<std::string> add_character_attribute(AppState& state, AddCharacterAttributeData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::add_new_attribute(u.conn, data.characterId, u.user_id, data.type, data.name, u.is_english,
                                      data.id);
  });
}

Result<bool> delete_character_attribute(AppState& state, DeleteCharacterAttributeData data) {
  const auto deleted_at = tombstone::deletion_time_in_seconds(data.deletedAt);
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::delete_attribute(u.conn, u.user_id, data.bookId, data.attributeId, deleted_at, u.is_english);
  });
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("create_character", create_character, param<CreateCharacterData>("data")));
  table.add(command("update_character", update_character, param<UpdateCharacterData>("data")));
  table.add(command("get_character_list", get_character_list, param<GetCharacterListData>("data")));
  table.add(command("delete_character", delete_character, param<DeleteCharacterData>("data")));
  table.add(command("get_character_attributes", get_character_attributes, param<GetCharacterAttributesData>("data")));
  table.add(command("add_character_attribute", add_character_attribute, param<AddCharacterAttributeData>("data")));
  table.add(
      command("delete_character_attribute", delete_character_attribute, param<DeleteCharacterAttributeData>("data")));
}

}  // namespace domains::character::commands
