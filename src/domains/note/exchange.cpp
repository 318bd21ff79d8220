/*
 * Converts notes between stored rows and the records of the whole-book exchange. Gathering reads
 * the book's note rows, deciphers their texts through the context's cipher and turns the
 * (owner_type, owner_id) pair into a book or series id. Storing goes the other way: it chooses the
 * owner, seals the texts and writes the row. The cipher records a failure instead of stopping, so
 * each direction checks it once, after all its texts are handled.
 */
#include "domains/note/exchange.hpp"

namespace domains::note::exchange {

CarriedOwner carried_owner(const std::string& owner_type, const std::string& owner_id) {
  // Only the owner types "book" and "series" are carried; any other type gives a record with
  // neither id.
  if (owner_type == "book") return {owner_id, std::nullopt};
  if (owner_type == "series") return {std::nullopt, owner_id};
  return {};
}

Result<StoredOwner> stored_owner(const ex::Context& context, const CarriedOwner& carried) {
  // A series id wins over a book id when a record carries both.
  if (carried.series_id) return StoredOwner{"series", *carried.series_id};
  if (carried.book_id) {
    // refuse_other_book gives an error for a book other than the one being stored, and that error
    // is passed on.
    if (auto refused = ex::refuse_other_book(context, carried.book_id); !refused) return fail(refused.error());
  }
  // A record naming the current book, or no owner at all, is stored under the context's book.
  return StoredOwner{"book", context.book_id};
}

Result<std::vector<NoteRecord>> gather_notes(const ex::Context& context) {
  // Only notes owned by the book itself are gathered, so each record carries a book id and no
  // series id.
  auto rows = repo::fetch_notes_table_by_owner(context.conn, context.user_id, "book", context.book_id,
                                               context.is_english);
  if (!rows) return fail(rows.error());
  std::vector<NoteRecord> records;
  records.reserve(rows->size());
  for (auto& row : *rows) {
    ex::open_texts<&repo::NoteTable::title>(context.cipher, row);
    // Blank content and tags are left as they are rather than deciphered.
    ex::open_texts_unless_blank<&repo::NoteTable::content, &repo::NoteTable::tags>(context.cipher, row);
    auto owner = carried_owner(row.owner_type, row.owner_id);
    records.push_back({std::move(row.note_id), std::move(owner.book_id), std::move(owner.series_id),
                       std::move(row.user_id), std::move(row.title), std::move(row.title_hash),
                       std::move(row.content), std::move(row.tags), row.last_update});
  }
  // Texts that did not decipher make the whole gathering fail, so no cipher text is sent out.
  return ex::unless_cipher_failed(context, std::move(records));
}

Result<repo::NoteTable> note_row(const ex::Context& context, const NoteRecord& record) {
  auto owner = stored_owner(context, {record.book_id, record.series_id});
  if (!owner) return fail(owner.error());
  // The owner comes from stored_owner and the user from the context, so a record's own user_id is
  // not kept.
  return repo::NoteTable{record.note_id, std::move(owner->owner_type), std::move(owner->owner_id),
                         context.user_id, record.title, record.title_hash, record.content, record.tags,
                         record.last_update};
}

Result<bool> store_note(const ex::Context& context, NoteRecord& record) {
  auto row = note_row(context, record);
  if (!row) return fail(row.error());
  // All three texts are sealed before one check, and a single failure stops the write.
  ex::seal_texts<&repo::NoteTable::title, &repo::NoteTable::content, &repo::NoteTable::tags>(context.cipher, *row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  // An existing note of the same id but of another user or owner is not overwritten, and the
  // answer is then false.
  return repo::insert_sync_note(context.conn, *row, context.is_english);
}

}  // namespace domains::note::exchange
