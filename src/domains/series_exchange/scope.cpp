/*
 * Keeps a received series set inside the one series it names. refuse_other_series compares a row's
 * series id with the context's. refuse_parent_outside_series chooses one fixed existence query by
 * the parent kind, binds the parent id, the series id and the user id, and refuses when no row
 * matches. Both refusals raise the same validation error, with its English or French text picked
 * by the context's flag. A query that fails to run returns its own check error instead.
 */
#include "domains/series_exchange/scope.hpp"

#include "db/statements.hpp"
#include "error/message_pair.hpp"

namespace domains::series_exchange {
namespace {

constexpr error::MessagePair other_series_pair{"A record of the set belongs to another series.",
                                          "Un élément de l'ensemble appartient à une autre série."};
constexpr error::MessagePair series_parent_check_pair{"Unable to check the series of a record.",
                                                 "Impossible de vérifier la série d'un élément."};

// Both checks share this failure, so a row of another series and a child whose parent is outside
// the series look the same to the caller.
std::unexpected<error::AppError> refused_for_series(const SeriesContext& context) {
  return fail(
      error::AppError::validation(error::pick(context.is_english, other_series_pair.english, other_series_pair.french)));
}

// Fixed statements only: ?1 the parent's id, ?2 the series, ?3 the user.
std::string_view parent_in_series_sql(SeriesParent parent) {
  switch (parent) {
    case SeriesParent::character:
      return "SELECT 1 FROM series_characters WHERE character_id=?1 AND series_id=?2 AND user_id=?3";
    case SeriesParent::world:
      return "SELECT 1 FROM series_worlds WHERE world_id=?1 AND series_id=?2 AND user_id=?3";
    case SeriesParent::location:
      return "SELECT 1 FROM series_locations WHERE loc_id=?1 AND series_id=?2 AND user_id=?3";
    case SeriesParent::location_element:
      // The element is tied to the series through the location it names. ?3 is bound on both rows,
      // so the element and its location must each belong to the user.
      return "SELECT 1 FROM series_location_elements e JOIN series_locations l ON l.loc_id = e.location_id "
             "WHERE e.element_id=?1 AND l.series_id=?2 AND l.user_id=?3 AND e.user_id=?3";
  }
  return {};
}

}  // namespace

Result<void> refuse_other_series(const SeriesContext& context, const std::string& row_series_id) {
  if (row_series_id != context.series_id) return refused_for_series(context);
  return {};
}

Result<void> refuse_parent_outside_series(const SeriesContext& context, SeriesParent parent,
                                          const std::string& parent_id) {
  auto found = db::select_any(context.conn, parent_in_series_sql(parent), series_parent_check_pair, context.is_english,
                              parent_id, context.series_id, context.user_id);
  if (!found) return fail(found.error());
  // A query that ran but matched nothing is a refusal, not an error of the check itself.
  if (!*found) return refused_for_series(context);
  return {};
}

}  // namespace domains::series_exchange
