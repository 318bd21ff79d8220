// The store of deletion tombstones (removed_items). Every delete of a
// synchronised entity records through `insert`, inside the transaction of
// its delete, so that a failed recording leaves the entity in place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/tombstone/records.hpp"
#include "error/app_error.hpp"

namespace domains::tombstone::repo {

// Records one deletion. A tombstone of the same (table name, entity id)
// already present only takes the new time, and only when it is later; its
// removal id, book id and user stay. Answers whether a row was written or updated. Any failure (a removal
// id held by another entity's tombstone included): Internal "Unable to
// record deletion." / "Impossible d'enregistrer la suppression.".
Result<bool> insert(db::Connection& conn, const std::string& removal_id, const std::string& table_name,
                    const std::string& entity_id, const std::optional<std::string>& book_id,
                    const std::string& user_id, std::int64_t deleted_at, bool is_english);

// The user's tombstones with deleted_at strictly greater than `since`, in
// the database's order. Any failure: Internal "Unable to retrieve
// deletions." / "Impossible de récupérer les suppressions.".
Result<std::vector<RemovedItemRecord>> get_deletions_since(db::Connection& conn, const std::string& user_id,
                                                           std::int64_t since, bool is_english);

}  // namespace domains::tombstone::repo
