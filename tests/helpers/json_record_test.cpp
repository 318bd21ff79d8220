/*
 * Tests helpers::json_record, which fills a struct from JSON through a field list given either by
 * a macro or by a static fields() tuple with a record_name. read_record accepts an object or an
 * array, and on failure it returns one complaint string naming the first problem. to_json writes
 * the fields back, and parse_json turns unreadable text into a message that ends with the line and
 * column. The cases cover the complaint wording, object and array forms, null and absent values,
 * required Json fields and the output key order.
 */
#include "helpers/json_record.hpp"

#include <gtest/gtest.h>

namespace {

using helpers::json_record::field;
using helpers::json_record::Json;
using helpers::json_record::read_record;

// A nested record, so that list elements exercise reading a struct inside a vector in both object
// and array form.
struct ChapterRow {
  std::string id;
  std::int64_t chapter_order = 0;
  VELKORA_RECORD(ChapterRow, id, chapter_order);
};

// Eight declared fields. That count shows up in the short-array complaint, and the declaration
// order decides which missing field is named first and the key order written by to_json.
struct BookRecord {
  std::string title;
  std::optional<std::string> subTitle;
  std::int64_t lastUpdate = 0;
  std::optional<std::int64_t> deletedAt;
  bool isPublic = false;
  Json extra;
  std::vector<std::string> tags;
  std::vector<ChapterRow> chapters;
  VELKORA_RECORD(BookRecord, title, subTitle, lastUpdate, deletedAt, isPublic, extra, tags, chapters);
};

// Declares its name and field tuple by hand instead of through the macro. record_name supplies the
// "struct OneField" in complaints.
struct OneField {
  std::string bookId;
  static constexpr std::string_view record_name = "OneField";
  static constexpr auto fields() { return std::tuple{field("bookId", &OneField::bookId)}; }
};

// A minimal object that reads without error. deletedAt and extra are absent and subTitle is null,
// so each helper below changes one key to provoke one complaint.
Json valid_book() {
  return Json::parse(R"({"title":"T","subTitle":null,"lastUpdate":-1,"isPublic":true,"tags":["a"],
                         "chapters":[{"id":"c","chapter_order":1}]})");
}

Json with(const char* key, const Json& value) {
  Json book = valid_book();
  book[key] = value;
  return book;
}

Json without(const char* key) {
  Json book = valid_book();
  book.erase(key);
  return book;
}

// Each row spoils a valid book in one way and expects exactly that complaint from
// read_record<BookRecord>. The last row is read as OneField instead, in the loop.
TEST(JsonRecord, ComplaintTable) {
  struct Case {
    const char* label;
    Json input;
    const char* complaint;
  };
  // 9223372036854775808 fits an unsigned 64-bit number but not i64, so it gives "invalid value".
  // 18446744073709551616 is parsed as a double, so it gives "invalid type: floating point". Any
  // double is refused for i64, even 3.0 or 1e3, and is printed with a decimal point. When one
  // value has the wrong type and another key is missing, the type complaint comes first. Arrays
  // name their length against the eight fields.
  const Case cases[] = {
      {"missing text", without("title"), "missing field `title`"},
      {"missing first in declaration order", [] { auto b = without("title"); b.erase("tags"); return b; }(),
       "missing field `title`"},
      {"null required text", with("title", nullptr), "invalid type: null, expected a string"},
      {"number for text", with("title", 5), "invalid type: integer `5`, expected a string"},
      {"negative number for text", with("title", -5), "invalid type: integer `-5`, expected a string"},
      {"bool for text", with("title", true), "invalid type: boolean `true`, expected a string"},
      {"array for text", with("title", Json::array()), "invalid type: sequence, expected a string"},
      {"object for text", with("title", Json::object()), "invalid type: map, expected a string"},
      {"fraction for i64", with("lastUpdate", 1.5), "invalid type: floating point `1.5`, expected i64"},
      {"3.0 for i64", with("lastUpdate", Json::parse("3.0")), "invalid type: floating point `3.0`, expected i64"},
      {"exponent for i64", with("lastUpdate", Json::parse("1e3")), "invalid type: floating point `1000.0`, expected i64"},
      {"string of digits for i64", with("lastUpdate", "12"), "invalid type: string \"12\", expected i64"},
      {"bool for i64", with("lastUpdate", true), "invalid type: boolean `true`, expected i64"},
      {"above i64", with("lastUpdate", Json::parse("9223372036854775808")),
       "invalid value: integer `9223372036854775808`, expected i64"},
      {"above u64", with("lastUpdate", Json::parse("18446744073709551616")),
       "invalid type: floating point `1.8446744073709552e+19`, expected i64"},
      {"1 for bool", with("isPublic", 1), "invalid type: integer `1`, expected a boolean"},
      {"string for bool", with("isPublic", "true"), "invalid type: string \"true\", expected a boolean"},
      {"null for bool", with("isPublic", nullptr), "invalid type: null, expected a boolean"},
      {"null list", with("tags", nullptr), "invalid type: null, expected a sequence"},
      {"non-string in list", with("tags", Json::array({1})), "invalid type: integer `1`, expected a string"},
      {"string as list element record", with("chapters", Json::array({"x"})),
       "invalid type: string \"x\", expected struct ChapterRow"},
      {"nested missing field", with("chapters", Json::parse(R"([{"id":"c"}])")), "missing field `chapter_order`"},
      {"quotes escaped in the complaint", with("isPublic", "a\"b"),
       "invalid type: string \"a\\\"b\", expected a boolean"},
      {"wrong value reported before missing key", [] { auto b = without("title"); b["tags"] = 1; return b; }(),
       "invalid type: integer `1`, expected a sequence"},
      {"first wrong key in byte order", [] { auto b = valid_book(); b["tags"] = 1; b["chapters"] = 1; return b; }(),
       "invalid type: integer `1`, expected a sequence"},
      {"string for record", Json("x"), "invalid type: string \"x\", expected struct BookRecord"},
      {"null for record", Json(nullptr), "invalid type: null, expected struct BookRecord"},
      {"short array", Json::parse(R"(["T", null, 1])"), "invalid length 3, expected struct BookRecord with 8 elements"},
      {"long array", Json::parse(R"(["T", null, 1, null, true, null, [], [], 0])"),
       "invalid length 9, expected fewer elements in array"},
      {"empty array of a one-field record", Json::array(), ""},
  };
  for (const auto& c : cases) {
    // This row targets another record type, so it is picked out by label and checked with its
    // singular "1 element" wording.
    if (std::string(c.label) == "empty array of a one-field record") {
      auto one = read_record<OneField>(c.input);
      ASSERT_FALSE(one.has_value());
      EXPECT_EQ(one.error(), "invalid length 0, expected struct OneField with 1 element");
      continue;
    }
    auto read = read_record<BookRecord>(c.input);
    ASSERT_FALSE(read.has_value()) << c.label;
    EXPECT_EQ(read.error(), c.complaint) << c.label;
  }
}

// "title" appears twice and the last value wins. "Title" differs in case and is ignored like
// "unknown". The i64 maximum reads exactly, and extra keeps its object, which dumps with sorted
// keys.
TEST(JsonRecord, ReadsTheObjectFormIgnoringUnknownKeysAndKeepingTheLastRepeatedValue) {
  const Json input = Json::parse(
      R"({"title":"first","Title":"case differs","title":"last","lastUpdate":9223372036854775807,"isPublic":false,
          "tags":[],"chapters":[],"extra":{"b":1,"a":[2]},"unknown":{"deep":[1,2,3]}})");
  auto book = read_record<BookRecord>(input);
  ASSERT_TRUE(book.has_value()) << book.error();
  EXPECT_EQ(book->title, "last");
  EXPECT_FALSE(book->subTitle.has_value());
  EXPECT_FALSE(book->deletedAt.has_value());
  EXPECT_EQ(book->lastUpdate, 9223372036854775807);
  EXPECT_EQ(book->extra.dump(), R"({"a":[2],"b":1})");
}

// Array elements are taken by position in declaration order. A nested record may itself be an
// array, as ["c", 2] for ChapterRow, and the i64 minimum reads exactly.
TEST(JsonRecord, ArrayFormReadsLikeTheObjectForm) {
  auto from_array = read_record<BookRecord>(
      Json::parse(R"(["T", "S", -9223372036854775808, 4, true, "x", ["a"], [["c", 2]]])"));
  ASSERT_TRUE(from_array.has_value()) << from_array.error();
  EXPECT_EQ(from_array->subTitle, "S");
  EXPECT_EQ(from_array->lastUpdate, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(from_array->deletedAt, 4);
  EXPECT_EQ(from_array->extra, Json("x"));
  ASSERT_EQ(from_array->chapters.size(), 1u);
  EXPECT_EQ(from_array->chapters[0].chapter_order, 2);
}

// A plain Json field reads null as a null value, and an optional field reads null as empty.
TEST(JsonRecord, JsonValueAndOptionalFieldsAcceptNullAndAbsence) {
  auto book = read_record<BookRecord>(with("extra", nullptr));
  ASSERT_TRUE(book.has_value());
  EXPECT_TRUE(book->extra.is_null());
  auto dated = read_record<BookRecord>(with("deletedAt", nullptr));
  ASSERT_TRUE(dated.has_value());
  EXPECT_FALSE(dated->deletedAt.has_value());
}

struct SavedDocument {
  std::string id;
  Json document;
  static constexpr std::string_view record_name = "SavedDocument";
  static constexpr auto fields() {
    return std::tuple{field("id", &SavedDocument::id),
                      helpers::json_record::required_field("document", &SavedDocument::document)};
  }
};

// required_field makes a Json field mandatory: null is accepted but absence is not, unlike extra
// declared with field(), which valid_book omits.
TEST(JsonRecord, ARequiredJsonValueTakesNullButNotAbsence) {
  auto with_null = read_record<SavedDocument>(Json::parse(R"({"id":"x","document":null})"));
  ASSERT_TRUE(with_null.has_value());
  EXPECT_TRUE(with_null->document.is_null());
  auto without = read_record<SavedDocument>(Json::parse(R"({"id":"x"})"));
  ASSERT_FALSE(without.has_value());
  EXPECT_EQ(without.error(), "missing field `document`");
}

// Every declared field is written, even those absent from the input, and empty optionals and null
// Json are written as null.
TEST(JsonRecord, WritesKeysInDeclarationOrderWithNullForNone) {
  auto book = read_record<BookRecord>(valid_book());
  ASSERT_TRUE(book.has_value());
  EXPECT_EQ(helpers::json_record::to_json(*book).dump(),
            R"({"title":"T","subTitle":null,"lastUpdate":-1,"deletedAt":null,"isPublic":true,"extra":null,)"
            R"("tags":["a"],"chapters":[{"id":"c","chapter_order":1}]})");
}

// An unreadable text is answered with where the reader stopped: the line and
// the count of bytes read on it, so the end of a cut text names its last byte.
TEST(JsonRecord, UnreadableTextNamesTheLineAndColumnWhereReadingStopped) {
  const std::pair<std::string, std::string> cases[] = {
      {"{broken", " at line 1 column 2"},
      {"{\"version\": 1,\n \"user_id\": \"m", " at line 2 column 14"},
      {"[1,\n", " at line 2 column 0"},
      {"", " at line 1 column 0"},
  };
  for (const auto& [text, position] : cases) {
    auto parsed = helpers::json_record::parse_json(text);
    ASSERT_FALSE(parsed.has_value()) << text;
    EXPECT_TRUE(parsed.error().ends_with(position)) << text << " -> " << parsed.error();
    // The message must not carry the JSON library's own exception prefix.
    EXPECT_FALSE(parsed.error().starts_with("[json.exception")) << parsed.error();
  }
}

}  // namespace
