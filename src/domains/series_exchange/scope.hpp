// One gathering or storing call of a whole series: the same members as a
// book's call (domains::exchange::Context), naming the series instead.
#pragma once

#include <string>
#include <string_view>

#include "crypto/field_cipher.hpp"
#include "db/sqlite.hpp"
#include "error/app_error.hpp"

namespace domains::series_exchange {

struct SeriesContext {
  db::Connection& conn;
  const std::string& user_id;
  const std::string& series_id;
  crypto::FieldCipher& cipher;
  const std::string& key_text;
  bool is_english = false;
};

// Refuses a received row naming another series than the one stored: a set
// must never write into a second series of the user.
Result<void> refuse_other_series(const SeriesContext& context, const std::string& row_series_id);

// The parents a received child may name, each a row of the user in the
// series (stored earlier in the same call: parents go first).
enum class SeriesParent { character, world, location, location_element };

// Refuses a child whose parent `parent_id` is not a row of the user in the
// series.
Result<void> refuse_parent_outside_series(const SeriesContext& context, SeriesParent parent,
                                          const std::string& parent_id);

}  // namespace domains::series_exchange
