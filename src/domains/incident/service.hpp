// The rules around the incident store: title encryption and hash, ids,
// times, the tombstone of a removal and the decrypted list of act 2.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/act/records.hpp"
#include "error/app_error.hpp"

namespace domains::incident::service {

// The supplied id (the empty text too) or a new one. Titles may repeat.
Result<std::string> add_new_incident(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                     const std::string& title, const std::optional<std::string>& incident_id,
                                     bool is_english);

// Deletes the user's incident of that book with its links and records its
// tombstone, both or neither; false when nothing matched.
Result<bool> remove_incident(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                             const std::string& incident_id, std::int64_t deleted_at, bool is_english);

// The book's incidents, each with the given links whose incidentId is its
// id, in the order given.
Result<std::vector<act::service::IncidentProps>> get_incitents_incidents(
    db::Connection& conn, const std::string& user_id, const std::string& book_id,
    const std::vector<act::service::ActChapter>& links, bool is_english);

}  // namespace domains::incident::service
