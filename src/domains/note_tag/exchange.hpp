// Note tags in the whole-book record set, their owner carried as notes
// carry theirs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "domains/exchange/row_exchange.hpp"
#include "domains/note/exchange.hpp"
#include "domains/note_tag/records.hpp"
#include "domains/note_tag/repo.hpp"
#include "helpers/json_record.hpp"

namespace domains::note_tag::exchange {

namespace ex = domains::exchange;

struct NoteTagRecord {
  std::string tag_id;
  std::optional<std::string> book_id;
  std::optional<std::string> series_id;
  std::string user_id;
  std::string name;
  std::string name_hash;
  std::optional<std::string> color;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "NoteTagTable";
  VELKORA_FIELDS(NoteTagRecord, tag_id, book_id, series_id, user_id, name, name_hash, color, last_update);
};

Result<std::vector<NoteTagRecord>> gather_tags(const ex::Context& context);
Result<bool> store_tag(const ex::Context& context, NoteTagRecord& record);

// The stored row of a received tag (name still plain, the user as owner).
Result<repo::NoteTagTable> tag_row(const ex::Context& context, const NoteTagRecord& record);

inline constexpr ex::RowExchange<NoteTagRecord> tags{gather_tags, store_tag};

}  // namespace domains::note_tag::exchange
