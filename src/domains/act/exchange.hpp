// The act summaries of the story plan in the whole-book record set.
#pragma once

#include "domains/act/repo.hpp"
#include "domains/exchange/row_exchange.hpp"

namespace domains::act::exchange {

using Row = repo::BookActSummariesTable;

// A summary that decrypts to the empty text travels as null.
Result<std::vector<Row>> gather_rows(const domains::exchange::Context& context);

inline constexpr domains::exchange::RowExchange<Row> act_summaries{
    gather_rows, domains::exchange::store_sealed<Row, repo::insert_sync_act_summary, &Row::user_id, &Row::summary>};

}  // namespace domains::act::exchange
