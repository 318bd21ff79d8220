// The writing guideline and the AI guideline in the whole-book record set.
#pragma once

#include "domains/exchange/row_exchange.hpp"
#include "domains/guideline/repo.hpp"

namespace domains::guideline::exchange {

namespace ex = domains::exchange;
using G = BookGuideLineTable;
using A = BookAIGuideLineTable;

// Fetches through fetch_book_guide_line_table with the ten text columns listed. Stores through
// insert_sync_guide_line with user_id ahead of the same ten. book_id and last_update appear in
// neither list.
inline constexpr ex::RowExchange<G> guide_line{
    ex::gather_opened<G, repo::fetch_book_guide_line_table, &G::tone, &G::atmosphere, &G::writing_style, &G::themes,
                      &G::symbolism, &G::motifs, &G::narrative_voice, &G::pacing, &G::intended_audience,
                      &G::key_messages>,
    ex::store_sealed<G, repo::insert_sync_guide_line, &G::user_id, &G::tone, &G::atmosphere, &G::writing_style,
                     &G::themes, &G::symbolism, &G::motifs, &G::narrative_voice, &G::pacing, &G::intended_audience,
                     &G::key_messages>};

// The AI row lists only its five text columns on both sides, with user_id added on the store side.
// Its four integer columns are in neither list.
inline constexpr ex::RowExchange<A> ai_guide_line{
    ex::gather_opened<A, repo::fetch_book_ai_guide_line, &A::global_resume, &A::themes, &A::tone, &A::atmosphere,
                      &A::current_resume>,
    ex::store_sealed<A, repo::insert_sync_ai_guide_line, &A::user_id, &A::global_resume, &A::themes, &A::tone,
                     &A::atmosphere, &A::current_resume>};

}  // namespace domains::guideline::exchange
