/*
 * Registers the eight series spell commands, each as a user command whose single argument, named
 * "data", is decoded into its argument record. Each wrapper in the anonymous namespace picks
 * fields out of that record and passes them to the series spell service along with the connection,
 * the user and the language flag, returning the service's result unchanged. The adds answer the
 * new id; the others answer a bool.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/series_spell/service.hpp"

namespace domains::series_spell::commands {
namespace {

using Conn = db::Connection;
using User = const std::string&;

// The argument records spread over the services' own parameters.
Result<SeriesSpellListResponse> get_series_spell_list(Conn& conn, User user_id, const GetSeriesSpellListData& data,
                                                      bool is_english) {
  return service::get_spell_list(conn, user_id, data.seriesId, is_english);
}

Result<SeriesSpellDetailProps> get_series_spell_detail(Conn& conn, User user_id,
                                                       const GetSeriesSpellDetailData& data, bool is_english) {
  return service::get_spell_detail(conn, user_id, data.spellId, is_english);
}

Result<std::string> add_series_spell(Conn& conn, User user_id, const AddSeriesSpellData& data, bool is_english) {
  // The whole record is passed too, since AddSeriesSpellData carries the SeriesSpellValues fields
  // the service stores.
  return service::add_spell(conn, user_id, data.seriesId, data, is_english);
}

Result<bool> update_series_spell(Conn& conn, User user_id, const UpdateSeriesSpellData& data, bool is_english) {
  // As with the add, the record supplies the values and spellId picks the row.
  return service::update_spell(conn, user_id, data.spellId, data, is_english);
}

Result<bool> delete_series_spell(Conn& conn, User user_id, const DeleteSeriesSpellData& data, bool is_english) {
  // Only the seconds of deletedAt reach the service.
  return service::delete_spell(conn, user_id, data.spellId, data.deletedAt.seconds, is_english);
}

Result<std::string> add_series_spell_tag(Conn& conn, User user_id, const AddSeriesSpellTagData& data,
                                         bool is_english) {
  // The optional color is passed as is, so an absent color stays absent.
  return service::add_tag(conn, user_id, data.seriesId, data.name, data.color, is_english);
}

Result<bool> update_series_spell_tag(Conn& conn, User user_id, const UpdateSeriesSpellTagData& data,
                                     bool is_english) {
  return service::update_tag(conn, user_id, data.tagId, data.name, data.color, is_english);
}

Result<bool> delete_series_spell_tag(Conn& conn, User user_id, const DeleteSeriesSpellTagData& data,
                                     bool is_english) {
  return service::delete_tag(conn, user_id, data.tagId, data.deletedAt.seconds, is_english);
}

}  // namespace

// Each command name is paired with its wrapper and its record type; all eight read their argument
// under the same parameter name "data".
void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  table.add(user_command("get_series_spell_list", get_series_spell_list, param<GetSeriesSpellListData>("data")));
  table.add(user_command("get_series_spell_detail", get_series_spell_detail, param<GetSeriesSpellDetailData>("data")));
  table.add(user_command("add_series_spell", add_series_spell, param<AddSeriesSpellData>("data")));
  table.add(user_command("update_series_spell", update_series_spell, param<UpdateSeriesSpellData>("data")));
  table.add(user_command("delete_series_spell", delete_series_spell, param<DeleteSeriesSpellData>("data")));
  table.add(user_command("add_series_spell_tag", add_series_spell_tag, param<AddSeriesSpellTagData>("data")));
  table.add(user_command("update_series_spell_tag", update_series_spell_tag, param<UpdateSeriesSpellTagData>("data")));
  table.add(user_command("delete_series_spell_tag", delete_series_spell_tag, param<DeleteSeriesSpellTagData>("data")));
}

}  // namespace domains::series_spell::commands
