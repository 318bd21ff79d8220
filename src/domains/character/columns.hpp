// Reading and binding the 19 character columns (first_name to color), for
// the book and the series character stores. The statements name the columns
// in one of two orders: the inserts and reads put `status, category, title`,
// the local updates `status, title, category`.
#pragma once

#include "db/row_reader.hpp"
#include "db/sqlite.hpp"
#include "domains/character/records.hpp"

namespace domains::character::columns {

enum class Order { CategoryBeforeTitle, TitleBeforeCategory };

// Binds the 19 values to ?first .. ?first+18 in `order`; absent values bind NULL.
void bind(db::Statement& statement, int first, const CharacterColumns& values, Order order);

// Reads the 19 columns starting at `first`, in `order`. first_name and
// category are the columns a record needs as text: NULL reads as the empty
// text there, absent elsewhere.
CharacterColumns read(db::RowReader& row, int first, Order order);

}  // namespace domains::character::columns
