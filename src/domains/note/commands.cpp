/*
 * Registers the nine note and note tag commands in the command table. Each registration pairs a
 * name with a wrapper and declares one argument, "data", decoded into that command's record. The
 * wrapper receives the connection, the user id, the record and the language flag. It spreads the
 * record's fields over the matching service call, or the repository call for a move, and hands
 * back that call's Result unchanged.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/note/repo.hpp"
#include "domains/note/service.hpp"
#include "helpers/ids.hpp"

namespace domains::note::commands {
namespace {

using Conn = db::Connection;
using User = const std::string&;

// The argument records spread over the services' own parameters.
Result<NoteListResponse> get_note_list(Conn& conn, User user_id, const GetNoteListData& data, bool is_english) {
  // The optional seriesId goes on untouched alongside the book id.
  return service::get_note_list(conn, user_id, data.bookId, data.seriesId, is_english);
}

Result<NoteProps> get_note_detail(Conn& conn, User user_id, const GetNoteDetailData& data, bool is_english) {
  return service::get_note_detail(conn, user_id, data.noteId, is_english);
}

Result<std::string> create_note(Conn& conn, User user_id, const CreateNoteData& data, bool is_english) {
  // The owner arrives as a type and id pair; the answer is the id text the service returns.
  return service::add_note(conn, user_id, data.ownerType, data.ownerId, data.title, data.content, data.tags,
                           is_english);
}

Result<bool> update_note(Conn& conn, User user_id, const UpdateNoteData& data, bool is_english) {
  return service::update_note(conn, user_id, data.noteId, data.title, data.content, data.tags, is_english);
}

// A move changes only the owner and the time: no service step.
Result<bool> move_note(Conn& conn, User user_id, const MoveNoteData& data, bool is_english) {
  // The time stamp is taken here, in seconds, so the move's last_update is the moment of the call.
  return repo::move_note(conn, user_id, data.noteId, data.ownerType, data.ownerId, helpers::timestamp_in_seconds(),
                         is_english);
}

Result<bool> delete_note(Conn& conn, User user_id, const DeleteNoteData& data, bool is_english) {
  // The service takes the book id before the note id, the reverse of the record's order, and only
  // the seconds of the deletion time.
  return service::delete_note(conn, user_id, data.bookId, data.noteId, data.deletedAt.seconds, is_english);
}

Result<NoteTagProps> create_note_tag(Conn& conn, User user_id, const CreateNoteTagData& data, bool is_english) {
  // The optional colour goes on as is, absent or not.
  return service::add_note_tag(conn, user_id, data.ownerType, data.ownerId, data.name, data.color, is_english);
}

Result<bool> update_note_tag(Conn& conn, User user_id, const UpdateNoteTagData& data, bool is_english) {
  return service::update_note_tag(conn, user_id, data.tagId, data.name, data.color, is_english);
}

Result<bool> delete_note_tag(Conn& conn, User user_id, const DeleteNoteTagData& data, bool is_english) {
  // Deleting a tag names its owner as well as the tag, with the deletion time as seconds.
  return service::delete_note_tag(conn, user_id, data.ownerType, data.ownerId, data.tagId, data.deletedAt.seconds,
                                  is_english);
}

}  // namespace

void register_commands(app::CommandTable& table) {
  using app::param;
  using app::user_command;
  // The first argument is the name the command is found under; param gives the single argument's
  // name and record type.
  table.add(user_command("get_note_list", get_note_list, param<GetNoteListData>("data")));
  table.add(user_command("get_note_detail", get_note_detail, param<GetNoteDetailData>("data")));
  table.add(user_command("create_note", create_note, param<CreateNoteData>("data")));
  table.add(user_command("update_note", update_note, param<UpdateNoteData>("data")));
  table.add(user_command("move_note", move_note, param<MoveNoteData>("data")));
  table.add(user_command("delete_note", delete_note, param<DeleteNoteData>("data")));
  table.add(user_command("create_note_tag", create_note_tag, param<CreateNoteTagData>("data")));
  table.add(user_command("update_note_tag", update_note_tag, param<UpdateNoteTagData>("data")));
  table.add(user_command("delete_note_tag", delete_note_tag, param<DeleteNoteTagData>("data")));
}

}  // namespace domains::note::commands
