/*
 * Registers the nine book spell commands on the command table. Seven of them go through local
 * wrappers that unpack the command's argument record into the spell service's own parameters,
 * passing the connection, user id and language flag through. The tag create and update commands
 * are registered with the service functions themselves, which take the record whole. Each command
 * reads its record from a parameter named "data".
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/spell/service.hpp"

namespace domains::spell::commands {
namespace {

using Conn = db::Connection;
using User = const std::string&;

// The argument records spread over the services' own parameters.
Result<SpellListResponse> get_spell_list(Conn& conn, User user_id, const GetSpellListData& data, bool is_english) {
  return service::get_spell_list(conn, user_id, data.bookId, is_english);
}

Result<SpellProps> get_spell_detail(Conn& conn, User user_id, const GetSpellDetailData& data, bool is_english) {
  return service::get_spell_detail(conn, user_id, data.spellId, is_english);
}

Result<SpellProps> create_spell(Conn& conn, User user_id, const CreateSpellData& data, bool is_english) {
  // The service's add_spell answers the created spell, which becomes the create_spell reply.
  return service::add_spell(conn, user_id, data.bookId, data.spell, is_english);
}

Result<bool> update_spell(Conn& conn, User user_id, const UpdateSpellData& data, bool is_english) {
  return service::update_spell(conn, user_id, data.spellId, data.spell, is_english);
}

Result<bool> delete_spell(Conn& conn, User user_id, const DeleteSpellData& data, bool is_english) {
  // The deletion time reaches the service as its seconds field, and the book id goes before the
  // spell id, the reverse of the record's order.
  return service::delete_spell(conn, user_id, data.bookId, data.spellId, data.deletedAt.seconds, is_english);
}

Result<std::vector<SpellTagProps>> get_spell_tags(Conn& conn, User user_id, const GetSpellTagsData& data,
                                                  bool is_english) {
  return service::get_spell_tags(conn, user_id, data.bookId, is_english);
}

Result<bool> delete_spell_tag(Conn& conn, User user_id, const DeleteSpellTagData& data, bool is_english) {
  return service::delete_spell_tag(conn, user_id, data.bookId, data.tagId, data.deletedAt.seconds, is_english);
}

}  // namespace

// Every handler has the same shape: connection, user id, record, language flag. The directly
// registered service functions follow that same shape.
void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  table.add(user_command("get_spell_list", get_spell_list, param<GetSpellListData>("data")));
  table.add(user_command("get_spell_detail", get_spell_detail, param<GetSpellDetailData>("data")));
  table.add(user_command("create_spell", create_spell, param<CreateSpellData>("data")));
  table.add(user_command("update_spell", update_spell, param<UpdateSpellData>("data")));
  table.add(user_command("delete_spell", delete_spell, param<DeleteSpellData>("data")));
  table.add(user_command("get_spell_tags", get_spell_tags, param<GetSpellTagsData>("data")));
  table.add(user_command("create_spell_tag", service::add_spell_tag, param<CreateSpellTagData>("data")));
  table.add(user_command("update_spell_tag", service::update_spell_tag, param<UpdateSpellTagData>("data")));
  table.add(user_command("delete_spell_tag", delete_spell_tag, param<DeleteSpellTagData>("data")));
}

}  // namespace domains::spell::commands
