/*
 * Binds and reads the 19 character columns using one table of member pointers for each column
 * order. first_name is handled outside the tables, so each table holds the 18 members after it.
 * bind and read walk the chosen table with a running index, so a member's position in the table
 * decides its placeholder or result column. The two tables differ only in where title and category
 * sit.
 */
#include "domains/character/columns.hpp"

#include <array>

namespace domains::character::columns {
namespace {

using Member = std::optional<std::string> CharacterColumns::*;

// Columns 2 to 19 (after first_name) in each order.
constexpr std::array<Member, 18> category_first{
    &CharacterColumns::last_name,   &CharacterColumns::nickname,    &CharacterColumns::age,
    &CharacterColumns::gender,      &CharacterColumns::species,     &CharacterColumns::nationality,
    &CharacterColumns::status,      &CharacterColumns::category,    &CharacterColumns::title,
    &CharacterColumns::image,       &CharacterColumns::role,        &CharacterColumns::biography,
    &CharacterColumns::history,     &CharacterColumns::speech_pattern, &CharacterColumns::catchphrase,
    &CharacterColumns::residence,   &CharacterColumns::notes,       &CharacterColumns::color};

// The same as category_first except that title and category are swapped at the eighth and ninth
// places, which is the order the local update statements name them.
constexpr std::array<Member, 18> title_first{
    &CharacterColumns::last_name,   &CharacterColumns::nickname,    &CharacterColumns::age,
    &CharacterColumns::gender,      &CharacterColumns::species,     &CharacterColumns::nationality,
    &CharacterColumns::status,      &CharacterColumns::title,       &CharacterColumns::category,
    &CharacterColumns::image,       &CharacterColumns::role,        &CharacterColumns::biography,
    &CharacterColumns::history,     &CharacterColumns::speech_pattern, &CharacterColumns::catchphrase,
    &CharacterColumns::residence,   &CharacterColumns::notes,       &CharacterColumns::color};

const std::array<Member, 18>& members(Order order) {
  return order == Order::CategoryBeforeTitle ? category_first : title_first;
}

}  // namespace

// first_name takes ?first and the table fills the next 18 placeholders, so with first = 3 color
// binds to ?21. The statement must list its columns in the same order as `order`, because nothing
// here checks the column names.
void bind(db::Statement& statement, int first, const CharacterColumns& values, Order order) {
  statement.bind(first, values.first_name);
  int index = first + 1;
  for (const Member member : members(order)) statement.bind(index++, values.*member);
}

CharacterColumns read(db::RowReader& row, int first, Order order) {
  CharacterColumns values;
  values.first_name = row.text(first);
  int column = first + 1;
  for (const Member member : members(order)) {
    // category is wrapped as an engaged optional, so a NULL there reads as the empty text, just
    // like first_name. Every other member keeps a NULL as an absent value.
    values.*member = member == &CharacterColumns::category ? std::optional(row.text(column)) : row.optional_text(column);
    ++column;
  }
  return values;
}

}  // namespace domains::character::columns
