// Book locations, their elements and sub-elements in the whole-book record
// set (no series link travels with them).
#pragma once

#include "domains/exchange/row_exchange.hpp"
#include "domains/location/records.hpp"
#include "domains/location/repo.hpp"

namespace domains::location::exchange {

namespace ex = domains::exchange;
using L = BookLocationTable;
using E = LocationElementTable;
using S = LocationSubElementTable;

// An element of a location of the book: ?1 the element, ?2 the book, ?3 the user.
inline constexpr std::string_view element_in_book =
    "SELECT 1 FROM location_element e JOIN book_location l ON l.loc_id = e.location "
    "WHERE e.element_id=?1 AND l.book_id=?2 AND e.user_id=?3 AND l.user_id=?3";

Result<bool> store_location(const ex::Context& context, L& row);
// Stored only under a location of the book.
Result<bool> store_element(const ex::Context& context, E& row);
// Stored only under an element of a location of the book.
Result<bool> store_sub_element(const ex::Context& context, S& row);

inline constexpr ex::RowExchange<L> locations{ex::gather_opened<L, repo::fetch_book_locations, &L::loc_name>,
                                              store_location};
inline constexpr ex::RowExchange<E> elements{
    ex::gather_opened<E, repo::fetch_all_location_elements_by_book, &E::element_name, &E::element_description>,
    store_element};
inline constexpr ex::RowExchange<S> sub_elements{
    ex::gather_opened<S, repo::fetch_all_location_sub_elements_by_book, &S::sub_elem_name,
                      &S::sub_elem_description>,
    store_sub_element};

}  // namespace domains::location::exchange
