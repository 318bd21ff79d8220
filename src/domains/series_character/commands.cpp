#include "domains/series_character/commands.hpp"

#include "app/command.hpp"
#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/series_character/service.hpp"
#include "domains/tombstone/deletion_time.hpp"

namespace domains::series_character::commands {
namespace {

using app::AppState;
using app::UserContext;

Result<std::vector<service::SeriesCharacterListProps>> get_series_character_list(AppState& state,
                                                                                GetSeriesCharacterListData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::get_character_list(u.conn, u.user_id, data.seriesId, u.is_english);
  });
}

Result<service::CharacterAttributesResponse> get_series_character_attributes(AppState& state,
                                                                            GetSeriesCharacterAttributesData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::get_character_attributes(u.conn, u.user_id, data.characterId, u.is_english);
  });
}

Result<std::string> add_series_character(AppState& state, AddSeriesCharacterData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::add_new_character(u.conn, u.user_id, data.character, data.seriesId, u.is_english);
  });
}

Result<bool> update_series_character(AppState& state, UpdateSeriesCharacterData data) {
  return app::with_user_connection(
      state, [&](UserContext& u) { return service::update_character(u.conn, u.user_id, data.character, u.is_english); });
}

Result<bool> delete_series_character(AppState& state, DeleteSeriesCharacterData data) {
  const auto deleted_at = tombstone::deletion_time_in_seconds(data.deletedAt);
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::delete_character(u.conn, u.user_id, data.characterId, deleted_at, u.is_english);
  });
}

Result<std::string> add_series_character_attribute(AppState& state, AddSeriesCharacterAttributeData data) {
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::add_new_attribute(u.conn, data.characterId, u.user_id, data.type, data.name, u.is_english);
  });
}

Result<bool> delete_series_character_attribute(AppState& state, DeleteSeriesCharacterAttributeData data) {
  const auto deleted_at = tombstone::deletion_time_in_seconds(data.deletedAt);
  return app::with_user_connection(state, [&](UserContext& u) {
    return service::delete_attribute(u.conn, u.user_id, data.attributeId, deleted_at, u.is_english);
  });
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::command;
  using app::param;
  table.add(command("get_series_character_list", get_series_character_list, param<GetSeriesCharacterListData>("data")));
  table.add(command("get_series_character_attributes", get_series_character_attributes,
                    param<GetSeriesCharacterAttributesData>("data")));
  table.add(command("add_series_character", add_series_character, param<AddSeriesCharacterData>("data")));
  table.add(command("update_series_character", update_series_character, param<UpdateSeriesCharacterData>("data")));
  table.add(command("delete_series_character", delete_series_character, param<DeleteSeriesCharacterData>("data")));
  table.add(command("add_series_character_attribute", add_series_character_attribute,
                    param<AddSeriesCharacterAttributeData>("data")));
  table.add(command("delete_series_character_attribute", delete_series_character_attribute,
                    param<DeleteSeriesCharacterAttributeData>("data")));
}

}  // namespace domains::series_character::commands
