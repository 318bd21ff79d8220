// The issues of the story plan in the whole-book record set.
#pragma once

#include "domains/exchange/row_exchange.hpp"
#include "domains/issue/repo.hpp"

namespace domains::issue::exchange {

using Row = repo::BookIssuesTable;

inline constexpr domains::exchange::RowExchange<Row> issues{
    domains::exchange::gather_opened<Row, repo::fetch_book_issues, &Row::name>,
    domains::exchange::store_sealed<Row, repo::insert_sync_issue, &Row::author_id, &Row::name>};

}  // namespace domains::issue::exchange
