#include "helpers/json_record.hpp"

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

// Line and column (both from 1) of the byte at `offset` in `text`.
std::pair<std::size_t, std::size_t> line_and_column(const std::string& text, std::size_t offset) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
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
    // `byte` counts from 1 and names the byte after the last one read.
    const std::size_t offset = failure.byte > 0 ? failure.byte - 1 : 0;
    const auto [line, column] = line_and_column(text, offset);
    return std::unexpected(description_of(failure) + " at line " + std::to_string(line) + " column " +
                           std::to_string(column));
  } catch (const Json::exception& failure) {
    return std::unexpected(std::string(failure.what()));
  }
}

}  // namespace helpers::json_record
