// The book row and its tool switches in the whole-book record set.
#pragma once

#include "domains/book/records.hpp"
#include "domains/book/repo.hpp"
#include "domains/exchange/row_exchange.hpp"

namespace domains::book::exchange {

namespace ex = domains::exchange;
using B = VelkBooksTable;

// The book's one switches row, or none.
Result<std::vector<BookToolsTable>> gather_tools(const ex::Context& context);
// An existing row of the book takes the received switches.
Result<bool> store_tools(const ex::Context& context, BookToolsTable& row);

inline constexpr ex::RowExchange<B> books{
    ex::gather_opened<B, repo::fetch_velk_books_table, &B::title, &B::sub_title, &B::summary, &B::cover_image>,
    ex::store_sealed<B, repo::insert_sync_book, &B::author_id, &B::title, &B::sub_title, &B::summary,
                     &B::cover_image>};
inline constexpr ex::RowExchange<BookToolsTable> tools{gather_tools, store_tools};

}  // namespace domains::book::exchange
