#include "domains/sync_apply/series_rows.hpp"

#include <optional>
#include <tuple>
#include <vector>

#include "domains/sync_apply/row_apply.hpp"

namespace domains::sync_apply {
namespace {

namespace se = series_exchange;
using se::CompleteSeries;
using se::SeriesContext;

constexpr error::MessagePair other_series{"A record of the set belongs to another series.",
                                          "Un élément de l'ensemble appartient à une autre série."};

// Where each series table's rows stand: ?1 the id, ?2 the series, ?3 the
// user / ?1 the id, ?2 the user.
constexpr Place characters{"SELECT 1 FROM series_characters WHERE character_id=?1 AND series_id=?2 AND user_id=?3",
                           "SELECT 1 FROM series_characters WHERE character_id=?1 AND user_id=?2"};
constexpr Place attributes{
    "SELECT 1 FROM series_characters_attributes a JOIN series_characters c ON c.character_id = a.character_id "
    "WHERE a.attr_id=?1 AND c.series_id=?2 AND a.user_id=?3",
    "SELECT 1 FROM series_characters_attributes WHERE attr_id=?1 AND user_id=?2"};
constexpr Place worlds{"SELECT 1 FROM series_worlds WHERE world_id=?1 AND series_id=?2 AND user_id=?3",
                       "SELECT 1 FROM series_worlds WHERE world_id=?1 AND user_id=?2"};
constexpr Place world_elements{
    "SELECT 1 FROM series_world_elements e JOIN series_worlds w ON w.world_id = e.world_id "
    "WHERE e.element_id=?1 AND w.series_id=?2 AND e.user_id=?3",
    "SELECT 1 FROM series_world_elements WHERE element_id=?1 AND user_id=?2"};
constexpr Place locations{"SELECT 1 FROM series_locations WHERE loc_id=?1 AND series_id=?2 AND user_id=?3",
                          "SELECT 1 FROM series_locations WHERE loc_id=?1 AND user_id=?2"};
constexpr Place location_elements{
    "SELECT 1 FROM series_location_elements e JOIN series_locations l ON l.loc_id = e.location_id "
    "WHERE e.element_id=?1 AND l.series_id=?2 AND e.user_id=?3",
    "SELECT 1 FROM series_location_elements WHERE element_id=?1 AND user_id=?2"};
constexpr Place sub_elements{
    "SELECT 1 FROM series_location_sub_elements s JOIN series_location_elements e ON e.element_id = s.element_id "
    "JOIN series_locations l ON l.loc_id = e.location_id "
    "WHERE s.sub_element_id=?1 AND l.series_id=?2 AND s.user_id=?3",
    "SELECT 1 FROM series_location_sub_elements WHERE sub_element_id=?1 AND user_id=?2"};
constexpr Place spells{"SELECT 1 FROM series_spells WHERE spell_id=?1 AND series_id=?2 AND user_id=?3",
                       "SELECT 1 FROM series_spells WHERE spell_id=?1 AND user_id=?2"};
constexpr Place spell_tags{"SELECT 1 FROM series_spell_tags WHERE tag_id=?1 AND series_id=?2 AND user_id=?3",
                           "SELECT 1 FROM series_spell_tags WHERE tag_id=?1 AND user_id=?2"};

template <typename Row>
struct SeriesApplyList {
  std::vector<Row> CompleteSeries::*list;
  const se::SeriesRowExchange<Row>& exchange;
  // Where the record's id stands, for the tables whose ids could be held by
  // another series; none for the series row and its book links, whose store
  // guards them.
  std::optional<Place> place = std::nullopt;
  const std::string& (*id)(const Row&) = nullptr;
};

template <auto Member>
const std::string& id_of(const auto& row) {
  return row.*Member;
}

auto series_apply_lists() {
  using C = CompleteSeries;
  return std::tuple{
      SeriesApplyList<se::SeriesTable>{&C::series, se::series_rows},
      SeriesApplyList<se::SeriesBooksTable>{&C::seriesBooks, se::books},
      SeriesApplyList<se::SeriesCharactersTable>{&C::seriesCharacters, se::characters, characters,
                                                 id_of<&se::SeriesCharactersTable::characterId>},
      SeriesApplyList<se::A>{&C::seriesCharacterAttributes, se::attributes, attributes, id_of<&se::A::attr_id>},
      SeriesApplyList<se::W>{&C::seriesWorlds, se::worlds, worlds, id_of<&se::W::world_id>},
      SeriesApplyList<se::WE>{&C::seriesWorldElements, se::world_elements, world_elements,
                              id_of<&se::WE::element_id>},
      SeriesApplyList<se::L>{&C::seriesLocations, se::locations, locations, id_of<&se::L::loc_id>},
      SeriesApplyList<se::LE>{&C::seriesLocationElements, se::location_elements, location_elements,
                              id_of<&se::LE::element_id>},
      SeriesApplyList<se::LS>{&C::seriesLocationSubElements, se::sub_elements, sub_elements,
                              id_of<&se::LS::sub_element_id>},
      SeriesApplyList<se::SeriesSpellsTable>{&C::seriesSpells, se::spells, spells,
                                             id_of<&se::SeriesSpellsTable::spellId>},
      SeriesApplyList<se::T>{&C::seriesSpellTags, se::spell_tags, spell_tags, id_of<&se::T::tag_id>}};
}

template <typename Row>
Result<bool> apply_record(const SeriesContext& context, const SeriesApplyList<Row>& each, Row& row) {
  if (each.place) {
    auto located = locate_in(context.conn, context.user_id, context.series_id, context.is_english, *each.place,
                             each.id(row));
    if (!located) return fail(located.error());
    if (located->where == Located::Where::elsewhere) {
      return fail(error::AppError::validation(
          error::pick(context.is_english, other_series.english, other_series.french)));
    }
  }
  return each.exchange.store(context, row);
}

}  // namespace

Result<bool> apply_series_lists(const SeriesContext& context, CompleteSeries& set) {
  return apply_lists(set, series_apply_lists(), [&](const auto& each, auto& row) { return apply_record(context, each, row); });
}

}  // namespace domains::sync_apply
