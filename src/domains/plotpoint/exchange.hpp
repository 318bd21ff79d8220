// The plot points of the story plan in the whole-book record set.
#pragma once

#include "domains/exchange/row_exchange.hpp"
#include "domains/plotpoint/repo.hpp"

namespace domains::plotpoint::exchange {

using Row = repo::BookPlotPointsTable;

inline constexpr domains::exchange::RowExchange<Row> plot_points{
    domains::exchange::gather_opened<Row, repo::fetch_book_plot_points, &Row::title, &Row::summary>,
    domains::exchange::store_sealed<Row, repo::insert_sync_plot_point, &Row::author_id, &Row::title, &Row::summary>};

}  // namespace domains::plotpoint::exchange
