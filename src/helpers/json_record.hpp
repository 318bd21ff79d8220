// The one reader of records from JSON and the one writer of answers.
//
// A record declares its fields once, next to its type. Where each key is the
// member's name (the common case) one line names the record and its members:
//
//   struct CreateBookData {
//     std::string title;
//     std::optional<std::string> subTitle;
//     VELKORA_RECORD(CreateBookData, title, subTitle);
//   };
//
// VELKORA_RECORD(T, ...) declares `record_name` ("T") and `fields()`;
// VELKORA_FIELDS(T, ...) declares `fields()` alone (the record_name is
// declared by hand: a template's parameter, another text). A key that is not
// its member's name, a defaulted or a required field is declared explicitly:
//
//     static constexpr std::string_view record_name = "CreateBookData";
//     static constexpr auto fields() {
//       return std::tuple{field("title", &CreateBookData::title),
//                         field_or_default("sub_title", &CreateBookData::subTitle)};
//     }
//
// VELKORA_FIELD_TUPLE(T, ...) is the tuple of such plain fields, to join
// others with std::tuple_cat in declaration order.
//
// Reading takes the object form (keys visited in ascending byte order,
// unknown keys skipped, the first bad value ends the reading, then the first
// missing required field in declaration order) or the array form (values in
// declaration order). The complaint texts are fixed: callers and the
// interface's tests rely on them. Writing puts the keys in declaration order.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <expected>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "helpers/member_list.hpp"

#define VELKORA_DETAIL_FIELD(Type, member) ::helpers::json_record::field(#member, &Type::member)
#define VELKORA_FIELD_TUPLE(Type, ...) std::tuple{VELKORA_FOR_EACH_MEMBER(VELKORA_DETAIL_FIELD, Type, __VA_ARGS__)}
#define VELKORA_FIELDS(Type, ...) \
  static constexpr auto fields() { return VELKORA_FIELD_TUPLE(Type, __VA_ARGS__); }
#define VELKORA_RECORD(Type, ...)                          \
  static constexpr std::string_view record_name = #Type; \
  VELKORA_FIELDS(Type, __VA_ARGS__)

namespace helpers::json_record {

// Parsed input: objects keep one value per key (the last) in byte order.
using Json = nlohmann::json;
// Written output: keys in the order they were inserted.
using OrderedJson = nlohmann::ordered_json;

template <typename C, typename M>
struct Field {
  std::string_view key;
  M C::*member;
  // An absent key reads as the member's default value instead of a complaint.
  bool defaulted = false;
  // The key must be present even though its kind accepts null (a JSON value
  // that may be anything, null included, but may not be left out).
  bool required = false;
};

template <typename C, typename M>
constexpr Field<C, M> field(std::string_view key, M C::*member) {
  return {key, member, false};
}

template <typename C, typename M>
constexpr Field<C, M> field_or_default(std::string_view key, M C::*member) {
  return {key, member, true};
}

template <typename C, typename M>
constexpr Field<C, M> required_field(std::string_view key, M C::*member) {
  return {key, member, false, true};
}

template <typename T>
concept Record = requires {
  { T::record_name } -> std::convertible_to<std::string_view>;
  T::fields();
};

template <typename T>
struct is_optional : std::false_type {};
template <typename T>
struct is_optional<std::optional<T>> : std::true_type {};

template <typename T>
struct is_vector : std::false_type {};
template <typename T>
struct is_vector<std::vector<T>> : std::true_type {};

using Complaint = std::optional<std::string>;

// A JSON value read where it stands in a call's arguments instead of being
// copied: for documents of hundreds of kilobytes that are only written out
// again. Valid only while the arguments it was read from live (one call).
class JsonInPlace {
 public:
  JsonInPlace() = default;
  explicit JsonInPlace(const Json& value) : value_(&value) {}
  // Null when the field was left out.
  const Json& get() const {
    static const Json none;
    return value_ != nullptr ? *value_ : none;
  }

 private:
  const Json* value_ = nullptr;
};

// Parses a whole text as JSON (nothing may follow the value); the failure is
// the reader's own text, which names the line and the column.
std::expected<Json, std::string> parse_json(const std::string& text);

// "null", "boolean `true`", "integer `5`", "floating point `1.5`",
// "string \"x\"", "sequence", "map".
std::string describe_unexpected(const Json& value);

inline std::string invalid_type(const Json& value, std::string_view expected) {
  return "invalid type: " + describe_unexpected(value) + ", expected " + std::string(expected);
}

template <typename T>
Complaint read_value(const Json& value, T& out);

template <typename T>
constexpr bool is_required_kind() {
  return !is_optional<T>::value && !std::is_same_v<T, Json> && !std::is_same_v<T, JsonInPlace>;
}

template <Record T>
std::expected<T, std::string> read_record(const Json& value);

namespace detail {

template <std::size_t... I, typename F>
constexpr void for_each_index(std::index_sequence<I...>, F&& f) {
  (f(std::integral_constant<std::size_t, I>{}), ...);
}

template <std::size_t N, typename F>
constexpr void for_each_index(F&& f) {
  for_each_index(std::make_index_sequence<N>{}, std::forward<F>(f));
}

template <std::integral Int>
Complaint read_integer(const Json& value, Int& out, std::string_view expected) {
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    const auto wide = value.get<std::int64_t>();
    if (wide < std::numeric_limits<Int>::min() || wide > std::numeric_limits<Int>::max()) {
      return "invalid value: integer `" + std::to_string(wide) + "`, expected " + std::string(expected);
    }
    out = static_cast<Int>(wide);
    return std::nullopt;
  }
  if (value.is_number_unsigned()) {
    const auto wide = value.get<std::uint64_t>();
    if (wide > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
      return "invalid value: integer `" + std::to_string(wide) + "`, expected " + std::string(expected);
    }
    out = static_cast<Int>(wide);
    return std::nullopt;
  }
  return invalid_type(value, expected);
}

template <typename T>
constexpr std::string_view integer_expectation() {
  if constexpr (std::is_same_v<T, std::int64_t>) return "i64";
  if constexpr (std::is_same_v<T, std::int32_t>) return "i32";
  if constexpr (std::is_same_v<T, std::uint32_t>) return "u32";
  if constexpr (std::is_same_v<T, std::uint64_t>) return "u64";
  return "an integer";
}

}  // namespace detail

template <typename T>
Complaint read_value(const Json& value, T& out) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return invalid_type(value, "a string");
    out = value.get_ref<const std::string&>();
    return std::nullopt;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return invalid_type(value, "a boolean");
    out = value.get<bool>();
    return std::nullopt;
  } else if constexpr (std::is_integral_v<T>) {
    return detail::read_integer(value, out, detail::integer_expectation<T>());
  } else if constexpr (std::is_same_v<T, double>) {
    if (!value.is_number()) return invalid_type(value, "f64");
    out = value.get<double>();
    return std::nullopt;
  } else if constexpr (std::is_same_v<T, Json>) {
    out = value;
    return std::nullopt;
  } else if constexpr (std::is_same_v<T, JsonInPlace>) {
    out = JsonInPlace(value);
    return std::nullopt;
  } else if constexpr (is_optional<T>::value) {
    if (value.is_null()) {
      out.reset();
      return std::nullopt;
    }
    typename T::value_type inner{};
    if (auto complaint = read_value(value, inner)) return complaint;
    out = std::move(inner);
    return std::nullopt;
  } else if constexpr (is_vector<T>::value) {
    if (!value.is_array()) return invalid_type(value, "a sequence");
    T list;
    list.reserve(value.size());
    for (const auto& element : value) {
      typename T::value_type item{};
      if (auto complaint = read_value(element, item)) return complaint;
      list.push_back(std::move(item));
    }
    out = std::move(list);
    return std::nullopt;
  } else if constexpr (requires(T& target) { { T::read_json(value, target) } -> std::same_as<Complaint>; }) {
    // A field type that reads itself (e.g. helpers::DeletionTime).
    return T::read_json(value, out);
  } else if constexpr (Record<T>) {
    auto record = read_record<T>(value);
    if (!record) return record.error();
    out = std::move(*record);
    return std::nullopt;
  } else {
    static_assert(sizeof(T) == 0, "no JSON reader for this field type");
  }
}

template <Record T>
std::expected<T, std::string> read_record(const Json& value) {
  constexpr auto fields = T::fields();
  constexpr std::size_t count = std::tuple_size_v<decltype(fields)>;
  T record{};

  if (value.is_object()) {
    std::array<bool, count> seen{};
    for (const auto& [key, element] : value.items()) {
      Complaint complaint;
      detail::for_each_index<count>([&](auto index) {
        constexpr auto field = std::get<index.value>(fields);
        if (seen[index.value] || field.key != key) return;
        seen[index.value] = true;
        using Member = std::remove_cvref_t<decltype(record.*(field.member))>;
        if constexpr (std::is_same_v<Member, Json>) {
          if (element.is_null()) return;  // a JSON value given as null is none
        }
        complaint = read_value(element, record.*(field.member));
      });
      if (complaint) return std::unexpected(std::move(*complaint));
    }
    std::string missing;
    detail::for_each_index<count>([&](auto index) {
      constexpr auto field = std::get<index.value>(fields);
      using Member = std::remove_cvref_t<decltype(record.*(field.member))>;
      if (missing.empty() && !seen[index.value] && !field.defaulted &&
          (field.required || is_required_kind<Member>())) {
        missing = "missing field `" + std::string(field.key) + "`";
      }
    });
    if (!missing.empty()) return std::unexpected(std::move(missing));
    return record;
  }

  if (value.is_array()) {
    Complaint complaint;
    detail::for_each_index<count>([&](auto index) {
      if (complaint || index.value >= value.size()) return;
      constexpr auto field = std::get<index.value>(fields);
      const Json& element = value[index.value];
      using Member = std::remove_cvref_t<decltype(record.*(field.member))>;
      if (std::is_same_v<Member, Json> && element.is_null()) return;
      complaint = read_value(element, record.*(field.member));
    });
    if (complaint) return std::unexpected(std::move(*complaint));
    if (value.size() < count) {
      return std::unexpected("invalid length " + std::to_string(value.size()) + ", expected struct " +
                             std::string(T::record_name) + " with " + std::to_string(count) +
                             (count == 1 ? " element" : " elements"));
    }
    if (value.size() > count) {
      return std::unexpected("invalid length " + std::to_string(value.size()) + ", expected fewer elements in array");
    }
    return record;
  }

  return std::unexpected(invalid_type(value, "struct " + std::string(T::record_name)));
}

// ---- writing ----

template <typename T>
OrderedJson to_json(const T& value);

template <Record T>
OrderedJson record_to_json(const T& record) {
  OrderedJson object = OrderedJson::object();
  std::apply([&](const auto&... field) { ((object[std::string(field.key)] = to_json(record.*(field.member))), ...); },
             T::fields());
  return object;
}

template <typename T>
OrderedJson to_json(const T& value) {
  if constexpr (std::is_same_v<T, OrderedJson>) {
    return value;
  } else if constexpr (std::is_same_v<T, Json>) {
    return OrderedJson(value);
  } else if constexpr (std::is_same_v<T, JsonInPlace>) {
    return OrderedJson(value.get());
  } else if constexpr (is_optional<T>::value) {
    return value ? to_json(*value) : OrderedJson(nullptr);
  } else if constexpr (is_vector<T>::value) {
    OrderedJson list = OrderedJson::array();
    for (const auto& item : value) list.push_back(to_json(item));
    return list;
  } else if constexpr (requires { value.json_value(); }) {
    return to_json(value.json_value());
  } else if constexpr (Record<T>) {
    return record_to_json(value);
  } else if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, std::nullptr_t>) {
    return OrderedJson(nullptr);
  } else {
    return OrderedJson(value);
  }
}

}  // namespace helpers::json_record
