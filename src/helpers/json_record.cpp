#include "helpers/json_record.hpp"

#include <algorithm>

namespace helpers::json_record {

std::string describe_unexpected(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case Json::value_t::number_integer: return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    case Json::value_t::number_unsigned: return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case Json::value_t::number_float: return "floating point `" + value.dump() + "`";
    case Json::value_t::string: return "string " + value.dump(-1, ' ', false, Json::error_handler_t::replace);
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    case Json::value_t::binary: return "byte array";
    case Json::value_t::discarded: break;
  }
  return "unknown";
}

namespace {

// Where a reader stops in `text` after taking its first `read` bytes: the
// line (from 1) and the count of bytes taken on that line, so the column
// names the last byte read, and 0 right after a line feed or before any byte.
std::pair<std::size_t, std::size_t> line_and_column(const std::string& text, std::size_t read) {
  std::size_t line = 1;
  std::size_t column = 0;
  for (std::size_t i = 0; i < read && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 0;
    } else {
      ++column;
    }
  }
  return {line, column};
}

// The library's description of a parse failure without its own prefix
// ("[json.exception.parse_error.101] parse error at line 1, column 2: ").
std::string description_of(const Json::parse_error& failure) {
  std::string_view text = failure.what();
  const auto colon = text.find(": ");
  if (colon != std::string_view::npos) text.remove_prefix(colon + 2);
  return std::string(text);
}

}  // namespace

std::expected<Json, std::string> parse_json(const std::string& text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& failure) {
    // `byte` is the count of bytes read, the failing one included; at the
    // end of the input the library counts one byte past the text, which was
    // never there to read.
    const auto [line, column] = line_and_column(text, std::min<std::size_t>(failure.byte, text.size()));
    return std::unexpected(description_of(failure) + " at line " + std::to_string(line) + " column " +
                           std::to_string(column));
  } catch (const Json::exception& failure) {
    return std::unexpected(std::string(failure.what()));
  }
}

}  // namespace helpers::json_record
