/*
 * Moves note tags between the store and the whole-book record set. gather_tags reads the tags
 * owned by the context's book, opens their names with the context's cipher and carries the owner
 * as a book or series id. store_tag maps a record back to a stored owner, seals the name and
 * inserts or refreshes the row.
 */
#include "domains/note_tag/exchange.hpp"

namespace domains::note_tag::exchange {

Result<std::vector<NoteTagRecord>> gather_tags(const ex::Context& context) {
  // Only tags owned by the book itself are read, not its series' tags.
  auto rows = repo::fetch_note_tags_table_by_owner(context.conn, context.user_id, "book", context.book_id,
                                                   context.is_english);
  if (!rows) return fail(rows.error());
  std::vector<NoteTagRecord> records;
  records.reserve(rows->size());
  for (auto& row : *rows) {
    ex::open_texts<&repo::NoteTagTable::name>(context.cipher, row);
    auto owner = note::exchange::carried_owner(row.owner_type, row.owner_id);
    records.push_back({std::move(row.tag_id), std::move(owner.book_id), std::move(owner.series_id),
                       std::move(row.user_id), std::move(row.name), std::move(row.name_hash), std::move(row.color),
                       row.last_update});
  }
  // The records are answered unless the cipher failed on any name.
  return ex::unless_cipher_failed(context, std::move(records));
}

Result<repo::NoteTagTable> tag_row(const ex::Context& context, const NoteTagRecord& record) {
  auto owner = note::exchange::stored_owner(context, {record.book_id, record.series_id});
  if (!owner) return fail(owner.error());
  // The row belongs to the context's user, whatever user the record names.
  return repo::NoteTagTable{record.tag_id, std::move(owner->owner_type), std::move(owner->owner_id),
                            context.user_id, record.name, record.name_hash, record.color, record.last_update};
}

Result<bool> store_tag(const ex::Context& context, NoteTagRecord& record) {
  auto row = tag_row(context, record);
  if (!row) return fail(row.error());
  ex::seal_texts<&repo::NoteTagTable::name>(context.cipher, *row);
  // Checked before the write, so a name that failed to seal is never stored.
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return repo::insert_sync_note_tag(context.conn, *row, context.is_english);
}

}  // namespace domains::note_tag::exchange
