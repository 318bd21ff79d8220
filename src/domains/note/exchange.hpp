// Notes in the whole-book record set. A note travels with its owner as
// `book_id` or `series_id` in place of the stored (owner_type, owner_id).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "domains/exchange/row_exchange.hpp"
#include "domains/note/records.hpp"
#include "domains/note/repo.hpp"
#include "helpers/json_record.hpp"

namespace domains::note::exchange {

namespace ex = domains::exchange;

// A stored owner as the exchange records carry it.
struct CarriedOwner {
  std::optional<std::string> book_id;
  std::optional<std::string> series_id;
};
CarriedOwner carried_owner(const std::string& owner_type, const std::string& owner_id);

// The owner a received record is stored under: its series when it names
// one, else its book, else the book being stored (a note of neither owner
// is never left without one). Refused when it names another book.
struct StoredOwner {
  std::string owner_type;
  std::string owner_id;
};
Result<StoredOwner> stored_owner(const ex::Context& context, const CarriedOwner& carried);

struct NoteRecord {
  std::string note_id;
  std::optional<std::string> book_id;
  std::optional<std::string> series_id;
  std::string user_id;
  std::string title;
  std::string title_hash;
  std::optional<std::string> content;
  std::optional<std::string> tags;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "NoteTable";
  VELKORA_FIELDS(NoteRecord, note_id, book_id, series_id, user_id, title, title_hash, content, tags, last_update);
};

// The book's own notes; content and tag list travel as null when nothing,
// or the empty text, is stored.
Result<std::vector<NoteRecord>> gather_notes(const ex::Context& context);
Result<bool> store_note(const ex::Context& context, NoteRecord& record);

// The stored row of a received note (texts still plain, the user as owner).
Result<repo::NoteTable> note_row(const ex::Context& context, const NoteRecord& record);

inline constexpr ex::RowExchange<NoteRecord> notes{gather_notes, store_note};

}  // namespace domains::note::exchange
