#include "domains/sync_apply/row_apply.hpp"

namespace domains::sync_apply {
Result<Located> locate_by_id(const ex::Context& context, const Place& place, const std::string& id) {
  return locate_in(context.conn, context.user_id, context.book_id, context.is_english, place, id);
}

Result<Located> locate_in(db::Connection& conn, const std::string& user_id, const std::string& whole_id,
                          bool is_english, const Place& place, const std::string& id) {
  auto here = db::select_any(conn, place.in_book, locate_failed, is_english, id, whole_id, user_id);
  if (!here) return fail(here.error());
  if (*here) return Located::here(id);
  auto anywhere = db::select_any(conn, place.anywhere, locate_failed, is_english, id, user_id);
  if (!anywhere) return fail(anywhere.error());
  return *anywhere ? Located::elsewhere() : Located::absent();
}

}  // namespace domains::sync_apply
