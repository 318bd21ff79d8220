// The incidents of the story plan in the whole-book record set.
#pragma once

#include "domains/exchange/row_exchange.hpp"
#include "domains/incident/repo.hpp"

namespace domains::incident::exchange {

using Row = repo::BookIncidentsTable;

inline constexpr domains::exchange::RowExchange<Row> incidents{
    domains::exchange::gather_opened<Row, repo::fetch_book_incidents, &Row::title, &Row::summary>,
    domains::exchange::store_sealed<Row, repo::insert_sync_incident, &Row::author_id, &Row::title, &Row::summary>};

}  // namespace domains::incident::exchange
