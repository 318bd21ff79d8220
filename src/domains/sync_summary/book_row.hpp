// The book columns a summary reads (texts as stored).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "db/declared_table.hpp"

namespace domains::sync_summary {

struct SyncedBookRow {
  std::string book_id;
  std::string title;
  std::optional<std::string> sub_title;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "velk_books";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedBookRow, book_id, title, sub_title, last_update);
};

}  // namespace domains::sync_summary
