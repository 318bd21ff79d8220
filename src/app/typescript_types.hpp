// The TypeScript form of the types a command reads and answers, written from
// the same field tables the record reader and the answer writer apply, so
// the interface's records follow the back end's by construction.
// tools/print_command_table.cpp writes the whole table out for the interface.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "helpers/json_record.hpp"

namespace app::typescript {

// The side of the boundary a record is seen from. The interface sends
// arguments, where a field the reader lets be absent may be left out; it
// reads answers, where the writer puts every field (null for an empty one).
enum class Direction { argument, answer };

struct FieldText {
  std::string key;
  std::string type;
  bool may_be_absent = false;
};

// The records met while describing types, by name and direction. A type
// refers to a record through a marker that names() turns into the record's
// final name once every record is known.
class RecordSet {
 public:
  // The marker of a record in a type text. `fields` is called once per
  // record name and direction (a record that contains itself is described
  // once, its inner use being only the marker).
  std::string reference(std::string_view name, Direction direction, const std::function<std::vector<FieldText>()>& fields);

  // The interface declarations of every record, sorted by name, and the
  // type texts resolved; a record seen with the same body from both sides
  // is declared once, otherwise its argument form is named "<name>Input".
  std::string declarations() const;
  std::string resolve(const std::string& type_text) const;

  // Two different records under one name: the table cannot be written.
  const std::vector<std::string>& conflicts() const { return conflicts_; }

 private:
  struct Key {
    std::string name;
    Direction direction;
    auto operator<=>(const Key&) const = default;
  };
  // The names whose argument and answer forms differ, themselves or
  // through a record they contain.
  std::set<std::string> split_names() const;
  std::map<Key, std::vector<FieldText>> records_;
  std::set<Key> in_progress_;
  std::vector<std::string> conflicts_;
};

template <typename T>
std::string describe(RecordSet& records, Direction direction);

namespace detail {

template <typename T>
inline constexpr bool always_false = false;

std::string list_of(const std::string& element);

template <typename T>
bool may_be_absent(const auto& field, Direction direction) {
  if (direction == Direction::answer) return false;
  return field.defaulted || (!field.required && !helpers::json_record::is_required_kind<T>());
}

template <helpers::json_record::Record T>
std::vector<FieldText> fields_of(RecordSet& records, Direction direction) {
  std::vector<FieldText> texts;
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              using Member = std::remove_cvref_t<decltype(std::declval<T&>().*(field.member))>;
              texts.push_back(
                  {std::string(field.key), describe<Member>(records, direction), may_be_absent<Member>(field, direction)});
            }(),
            ...);
      },
      T::fields());
  return texts;
}

}  // namespace detail

// The TypeScript type of values of T as the reader takes them (argument) or
// the writer gives them (answer). A type with neither rule fails to compile:
// describe it here next to its reading rule.
template <typename T>
std::string describe(RecordSet& records, Direction direction) {
  namespace jr = helpers::json_record;
  if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else if constexpr (std::is_same_v<T, bool>) {
    return "boolean";
  } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
    return "number";
  } else if constexpr (std::is_same_v<T, jr::Json> || std::is_same_v<T, jr::OrderedJson> ||
                       std::is_same_v<T, jr::JsonInPlace>) {
    return "unknown";
  } else if constexpr (std::is_void_v<T> || std::is_same_v<T, std::monostate> || std::is_same_v<T, std::nullptr_t>) {
    return "null";
  } else if constexpr (jr::is_optional<T>::value) {
    return describe<typename T::value_type>(records, direction) + " | null";
  } else if constexpr (jr::is_vector<T>::value) {
    return detail::list_of(describe<typename T::value_type>(records, direction));
  } else if constexpr (requires(const T& value) { value.json_value(); }) {
    // A field type that reads and writes itself (helpers::DeletionTime)
    // stands in the JSON as its value.
    return describe<std::remove_cvref_t<decltype(std::declval<const T&>().json_value())>>(records, direction);
  } else if constexpr (jr::Record<T>) {
    return records.reference(T::record_name, direction, [&] { return detail::fields_of<T>(records, direction); });
  } else {
    static_assert(detail::always_false<T>, "no TypeScript form for this field type");
  }
}

}  // namespace app::typescript
