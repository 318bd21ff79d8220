#include "domains/sync_apply/row_apply.hpp"

namespace domains::sync_apply {
Result<Located> locate_by_id(const ex::Context& context, const Place& place, const std::string& id) {
  auto here = db::select_any(context.conn, place.in_book, locate_failed, context.is_english, id, context.book_id,
                             context.user_id);
  if (!here) return fail(here.error());
  if (*here) return Located::here(id);
  auto anywhere = db::select_any(context.conn, place.anywhere, locate_failed, context.is_english, id,
                                 context.user_id);
  if (!anywhere) return fail(anywhere.error());
  return *anywhere ? Located::elsewhere() : Located::absent();
}

}  // namespace domains::sync_apply
