/*
 * Registers the seven book character commands with the command table. Each command takes a single
 * argument named "data", decoded into its argument record. Each handler receives the user's
 * connection, the user id and the language flag. It spreads the record's fields over the matching
 * service call and returns that call's result unchanged.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/character/service.hpp"

namespace domains::character::commands {
namespace {

using Conn = db::Connection;
using User = const std::string&;

// The argument records spread over the services' own parameters.
Result<std::string> create_character(Conn& conn, User user_id, const CreateCharacterData& data, bool is_english) {
  // data.id is optional and is passed through as is, after the language flag.
  return service::add_new_character(conn, user_id, data.character, data.bookId, is_english, data.id);
}

Result<bool> update_character(Conn& conn, User user_id, const UpdateCharacterData& data, bool is_english) {
  return service::update_character(conn, user_id, data.character, is_english);
}

Result<CharacterListResponse> get_character_list(Conn& conn, User user_id, const GetCharacterListData& data,
                                                 bool is_english) {
  return service::get_character_list(conn, user_id, data.bookId, is_english);
}

Result<bool> delete_character(Conn& conn, User user_id, const DeleteCharacterData& data, bool is_english) {
  // Only the seconds of the deletion time reach the service. The book id is passed before the
  // character id.
  return service::delete_character(conn, user_id, data.bookId, data.characterId, data.deletedAt.seconds, is_english);
}

Result<std::vector<CharacterAttribute>> get_character_attributes(Conn& conn, User user_id,
                                                                 const GetCharacterAttributesData& data,
                                                                 bool is_english) {
  // The attribute services take the character id before the user id, the reverse of the character
  // services. Both are strings, so swapping them would still compile.
  return service::get_attributes(conn, data.characterId, user_id, is_english);
}

Result<std::string> add_character_attribute(Conn& conn, User user_id, const AddCharacterAttributeData& data,
                                            bool is_english) {
  return service::add_new_attribute(conn, data.characterId, user_id, data.type, data.name, is_english, data.id);
}

Result<bool> delete_character_attribute(Conn& conn, User user_id, const DeleteCharacterAttributeData& data,
                                        bool is_english) {
  // Unlike adding or listing, deleting an attribute is addressed by book and attribute id, with no
  // character id in the record.
  return service::delete_attribute(conn, user_id, data.bookId, data.attributeId, data.deletedAt.seconds, is_english);
}

}  // namespace

// Each name is the string a caller sends. It is paired with one handler above and with the "data"
// key of its argument.
void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  table.add(user_command("create_character", create_character, param<CreateCharacterData>("data")));
  table.add(user_command("update_character", update_character, param<UpdateCharacterData>("data")));
  table.add(user_command("get_character_list", get_character_list, param<GetCharacterListData>("data")));
  table.add(user_command("delete_character", delete_character, param<DeleteCharacterData>("data")));
  table.add(user_command("get_character_attributes", get_character_attributes, param<GetCharacterAttributesData>("data")));
  table.add(user_command("add_character_attribute", add_character_attribute, param<AddCharacterAttributeData>("data")));
  table.add(user_command("delete_character_attribute", delete_character_attribute,
                         param<DeleteCharacterAttributeData>("data")));
}

}  // namespace domains::character::commands
