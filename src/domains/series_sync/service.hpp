// Series field propagation: one field of a book element linked to a series
// element written, encrypted, into the series element and into every book
// element of the user linked to it.
#pragma once

#include <string>

#include "db/sqlite.hpp"
#include "domains/series_sync/records.hpp"
#include "error/app_error.hpp"

namespace domains::series_sync::service {

// Not linked (unknown type, no such element, no link, no such series
// element): false and 0, nothing written. A field that may not be pushed:
// Validation "Field not allowed: {}". Otherwise true and the number of book
// rows changed. The series row and the book rows take one encrypted value
// and one time, a pushed name its new name hash too; all in one transaction.
Result<SeriesSyncUploadResponse> upload_field_to_series(db::Connection& conn, const std::string& user_id,
                                                        const SeriesSyncUploadPayload& payload, bool is_english);

}  // namespace domains::series_sync::service
