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
  static constexpr auto columns() {
    return std::tuple{db::column("book_id", &SyncedBookRow::book_id), db::column("title", &SyncedBookRow::title),
                      db::column("sub_title", &SyncedBookRow::sub_title),
                      db::column("last_update", &SyncedBookRow::last_update)};
  }
};

}  // namespace domains::sync_summary
