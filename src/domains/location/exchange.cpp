/*
 * Stores one received row at each level of the location tree. Each function runs a check against
 * the context, seals the row's text fields in place with the context's cipher, stops on any
 * failure the cipher records, and only then passes the row to the matching plain sync insert in
 * the repo.
 */
#include "domains/location/exchange.hpp"

namespace domains::location::exchange {
Result<bool> store_location(const ex::Context& context, L& row) {
  // A refusal returns before sealing, so the row is neither changed nor written.
  if (auto refused = ex::refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  ex::seal_texts<&L::loc_name>(context.cipher, row);
  // The cipher reports failure through its own state rather than a return value, so this check
  // must come between the seal and the insert.
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  // The owner written is context.user_id; any user_id carried in the received row is not used.
  return repo::insert_sync_location(context.conn, row.loc_id, row.book_id, context.user_id, row.loc_name,
                                    row.loc_original_name, row.last_update, context.is_english);
}

Result<bool> store_element(const ex::Context& context, E& row) {
  if (auto refused = ex::refuse_parent_outside_book(context, "book_location", "loc_id", "user_id", row.location);
      !refused) {
    return fail(refused.error());
  }
  ex::seal_texts<&E::element_name, &E::element_description>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return repo::insert_sync_location_element(context.conn, row.element_id, row.location, context.user_id,
                                            row.element_name, row.original_name, row.element_description,
                                            row.last_update, context.is_english);
}

Result<bool> store_sub_element(const ex::Context& context, S& row) {
  if (auto refused = ex::refuse_unless_in_book(context, element_in_book, row.element_id); !refused) {
    return fail(refused.error());
  }
  ex::seal_texts<&S::sub_elem_name, &S::sub_elem_description>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return repo::insert_sync_location_sub_element(context.conn, row.sub_element_id, row.element_id, context.user_id,
                                                row.sub_elem_name, row.original_name, row.sub_elem_description,
                                                row.last_update, context.is_english);
}

}  // namespace domains::location::exchange
