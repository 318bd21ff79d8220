// Chapters and their links to the story plan in the whole-book record set.
#pragma once

#include "domains/chapter/link_repo.hpp"
#include "domains/chapter/records.hpp"
#include "domains/chapter/repo.hpp"
#include "domains/exchange/row_exchange.hpp"

namespace domains::chapter::exchange {

namespace ex = domains::exchange;
using Info = repo::BookChapterInfosTable;

// The word count is kept as received: a downloaded chapter shows its count
// before its text is opened.
Result<bool> store_chapter(const ex::Context& context, BookChaptersTable& row);

inline constexpr ex::RowExchange<BookChaptersTable> chapters{
    ex::gather_opened<BookChaptersTable, repo::fetch_book_chapters_table, &BookChaptersTable::title>,
    store_chapter};
inline constexpr ex::RowExchange<Info> infos{
    ex::gather_opened<Info, repo::fetch_all_chapter_infos_by_book, &Info::summary, &Info::goal>,
    ex::store_sealed<Info, repo::insert_sync_chapter_info, &Info::author_id, &Info::summary, &Info::goal>};

}  // namespace domains::chapter::exchange
