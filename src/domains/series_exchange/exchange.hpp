// How each series table travels in the whole-series record set: the same
// shape as a book's tables (domains::exchange::RowExchange), in the call of a
// series. The gatherer and the storer only walk series_set_lists().
#pragma once

#include <tuple>
#include <vector>

#include "domains/exchange/row_exchange.hpp"
#include "domains/series/repo.hpp"
#include "domains/series_character/repo.hpp"
#include "domains/series_exchange/records.hpp"
#include "domains/series_exchange/scope.hpp"
#include "domains/series_location/repo.hpp"
#include "domains/series_spell/repo.hpp"
#include "domains/series_world/repo.hpp"

namespace domains::series_exchange {

namespace ex = domains::exchange;

template <typename Row>
using SeriesRowExchange = ex::RowExchange<Row, SeriesContext>;

// The gather of a table read by `Fetch` (connection, user, series,
// language) into its exchange records, `Members` opened.
template <typename Record, auto Fetch, auto... Members>
Result<std::vector<Record>> gather_opened(const SeriesContext& context) {
  auto rows = Fetch(context.conn, context.user_id, context.series_id, context.is_english);
  if (!rows) return fail(rows.error());
  std::vector<Record> records;
  records.reserve(rows->size());
  for (auto& row : *rows) {
    Record record{std::move(row)};
    ex::open_texts<Members...>(context.cipher, record);
    records.push_back(std::move(record));
  }
  return ex::unless_cipher_failed(context, std::move(records));
}

// The store of a row that names its series: refused for another series, the
// owner set to the user, `Members` sealed, then `Insert` (connection, row,
// language).
template <typename Record, auto Insert, auto... Members>
Result<bool> store_sealed(const SeriesContext& context, Record& row) {
  if (auto refused = refuse_other_series(context, row.series_id); !refused) return fail(refused.error());
  row.user_id = context.user_id;
  ex::seal_texts<Members...>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return Insert(context.conn, row, context.is_english);
}

// The series row: refused when its id is another user's series.
Result<bool> store_series(const SeriesContext& context, SeriesTable& row);
// The links of the user's series, in book order.
Result<std::vector<SeriesBooksTable>> gather_books(const SeriesContext& context);
// A link to a book the user does not have here is passed over (true).
Result<bool> store_book(const SeriesContext& context, SeriesBooksTable& row);
// The age travels as a number: a stored text that is no whole number is null.
Result<std::vector<SeriesCharactersTable>> gather_characters(const SeriesContext& context);
Result<bool> store_character(const SeriesContext& context, SeriesCharactersTable& row);
// Children are stored only under a parent of the series.
Result<bool> store_attribute(const SeriesContext& context, SeriesCharacterAttributesTable& row);
Result<bool> store_world_element(const SeriesContext& context, SeriesWorldElementsTable& row);
Result<bool> store_location(const SeriesContext& context, SeriesLocationsTable& row);
Result<bool> store_location_element(const SeriesContext& context, SeriesLocationElementsTable& row);
Result<bool> store_sub_element(const SeriesContext& context, SeriesLocationSubElementsTable& row);
// Description, appearance and tags travel as "" when none is stored, the
// four other texts as null when none or empty.
Result<std::vector<SeriesSpellsTable>> gather_spells(const SeriesContext& context);
Result<bool> store_spell(const SeriesContext& context, SeriesSpellsTable& row);

using S = SeriesTable;
using A = SeriesCharacterAttributesTable;
using W = SeriesWorldsTable;
using WE = SeriesWorldElementsTable;
using L = SeriesLocationsTable;
using LE = SeriesLocationElementsTable;
using LS = SeriesLocationSubElementsTable;
using T = SeriesSpellTagsTable;

inline constexpr SeriesRowExchange<S> series_rows{
    gather_opened<S, series::repo::fetch_series_table_for_sync, &S::name, &S::description, &S::cover_image>,
    store_series};
inline constexpr SeriesRowExchange<SeriesBooksTable> books{gather_books, store_book};
inline constexpr SeriesRowExchange<SeriesCharactersTable> characters{gather_characters, store_character};
inline constexpr SeriesRowExchange<A> attributes{
    gather_opened<A, series_character::repo::fetch_series_character_attributes_by_series_id, &A::attribute_name,
                  &A::attribute_value>,
    store_attribute};
inline constexpr SeriesRowExchange<W> worlds{
    gather_opened<W, series_world::repo::fetch_series_worlds_table, &W::name, &W::history, &W::politics,
                  &W::economy, &W::religion, &W::languages>,
    store_sealed<W, series_world::repo::insert_sync_series_world, &W::name, &W::history, &W::politics, &W::economy,
                 &W::religion, &W::languages>};
inline constexpr SeriesRowExchange<WE> world_elements{
    gather_opened<WE, series_world::repo::fetch_series_world_elements_by_series_id, &WE::name, &WE::description>,
    store_world_element};
inline constexpr SeriesRowExchange<L> locations{
    gather_opened<L, series_location::repo::fetch_series_locations_table, &L::loc_name>, store_location};
inline constexpr SeriesRowExchange<LE> location_elements{
    gather_opened<LE, series_location::repo::fetch_series_location_elements_by_series_id, &LE::element_name,
                  &LE::element_description>,
    store_location_element};
inline constexpr SeriesRowExchange<LS> sub_elements{
    gather_opened<LS, series_location::repo::fetch_series_location_sub_elements_by_series_id, &LS::sub_elem_name,
                  &LS::sub_elem_description>,
    store_sub_element};
inline constexpr SeriesRowExchange<SeriesSpellsTable> spells{gather_spells, store_spell};
inline constexpr SeriesRowExchange<T> spell_tags{
    gather_opened<T, series_spell::repo::fetch_series_spell_tags_table, &T::name>,
    store_sealed<T, series_spell::repo::insert_sync_series_spell_tag, &T::name>};

// One list of the set with the exchange of its table.
template <typename Row>
struct SeriesSetList {
  std::vector<Row> CompleteSeries::*list;
  const SeriesRowExchange<Row>& exchange;
};

// Every list, parents before their children: the order of gathering and of
// storing.
inline auto series_set_lists() {
  using C = CompleteSeries;
  return std::tuple{SeriesSetList{&C::series, series_rows},
                    SeriesSetList{&C::seriesBooks, books},
                    SeriesSetList{&C::seriesCharacters, characters},
                    SeriesSetList{&C::seriesCharacterAttributes, attributes},
                    SeriesSetList{&C::seriesWorlds, worlds},
                    SeriesSetList{&C::seriesWorldElements, world_elements},
                    SeriesSetList{&C::seriesLocations, locations},
                    SeriesSetList{&C::seriesLocationElements, location_elements},
                    SeriesSetList{&C::seriesLocationSubElements, sub_elements},
                    SeriesSetList{&C::seriesSpells, spells},
                    SeriesSetList{&C::seriesSpellTags, spell_tags}};
}

}  // namespace domains::series_exchange
