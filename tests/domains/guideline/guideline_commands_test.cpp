// The writing guideline and AI guideline commands through the real
// command road.
#include <gtest/gtest.h>

#include "support/signed_in_user.hpp"

namespace {

using test_support::is_field_cipher;
using test_support::Json;
using test_support::SignedInUser;

// Lists the ten text columns in the order the tests read them; in the first test, column 2 + i of
// the row holds plain[i].
const char* const guideline_columns =
    "tone, atmosphere, writing_style, themes, symbolism, motifs, narrative_voice, pacing, intended_audience, "
    "key_messages";

class GuidelineCommands : public ::testing::Test {
 protected:
  // Each test has one signed-in user and a fresh book titled "Dune"; book_ holds its id.
  void SetUp() override { book_ = user_.ok("create_book", R"({"data":{"title":"Dune"}})").get<std::string>(); }

  // Reads a guideline through the object form of the read record, {"id": book}.
  Json get(const char* command) { return user_.ok(command, Json{{"data", {{"id", book_}}}}.dump()); }

  SignedInUser user_;
  std::string book_;
};

TEST_F(GuidelineCommands, WritingGuidelineRoundTripsEveryKeyToItsColumn) {
  // Before any update there is no row, and the read answers null.
  EXPECT_TRUE(get("get_guideline").is_null());

  // The camelCase keys of the record map to the snake-case columns, writingStyle to writing_style
  // and so on.
  const Json data = {{"bookId", book_},           {"tone", "dark"},          {"atmosphere", "dusty"},
                     {"writingStyle", "terse"},   {"themes", "power"},       {"symbolism", "spice"},
                     {"motifs", "water"},         {"narrativeVoice", "third"}, {"pacing", "slow"},
                     {"intendedAudience", "adults"}, {"keyMessages", "ecology"}};
  EXPECT_EQ(user_.ok("update_guideline", Json{{"data", data}}.dump()), true);

  // The raw reply is dumped so the expected string also fixes the order of the keys.
  auto reply = user_.call("get_guideline", Json{{"data", {{"id", book_}}}}.dump());
  EXPECT_EQ(reply.value.dump(),
            R"({"tone":"dark","atmosphere":"dusty","writingStyle":"terse","themes":"power","symbolism":"spice",)"
            R"("motifs":"water","narrativeVoice":"third","pacing":"slow","intendedAudience":"adults",)"
            R"("keyMessages":"ecology"})");

  // Row layout: 0 is the user id, 1 the book id, 2–11 the ten guideline texts, 12 last_update.
  auto row = user_.rows(std::string("SELECT user_id, book_id, ") + guideline_columns + ", last_update FROM book_guide_line")[0];
  EXPECT_EQ(row[0], "user-1");
  EXPECT_EQ(row[1], book_);
  const char* plain[] = {"dark", "dusty", "terse", "power", "spice", "water", "third", "slow", "adults", "ecology"};
  for (int i = 0; i < 10; ++i) {
    // Each stored text is a field cipher, and decrypting it gives back the plain text that was
    // sent.
    EXPECT_TRUE(is_field_cipher(row[2 + i])) << i;
    EXPECT_EQ(user_.decrypt(row[2 + i]), plain[i]) << i;
  }
  EXPECT_GT(row[12].get<std::int64_t>(), 0);
}

TEST_F(GuidelineCommands, WritingGuidelineIsOneRowWrittenByUpdateThenInsert) {
  // Only the book id: ten empty texts, stored as they are.
  EXPECT_EQ(user_.ok("update_guideline", Json{{"data", {{"bookId", book_}}}}.dump()), true);
  // Keys left out are stored as empty strings, not encrypted.
  EXPECT_EQ(user_.rows(std::string("SELECT ") + guideline_columns + " FROM book_guide_line"),
            Json::parse(R"([["","","","","","","","","",""]])"));
  const auto empty = get("get_guideline");
  // The read answers all ten keys, each an empty string.
  EXPECT_EQ(empty.size(), 10u);
  for (const auto& [key, value] : empty.items()) EXPECT_EQ(value, "") << key;

  // A given empty text is encrypted and reads back empty; the second write
  // updates the one row.
  EXPECT_EQ(user_.ok("update_guideline", Json{{"data", {{"bookId", book_}, {"tone", ""}, {"pacing", nullptr}}}}.dump()),
            true);
  auto rows = user_.rows("SELECT tone, pacing FROM book_guide_line");
  // The second update changed the existing row and added no other.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(is_field_cipher(rows[0][0]));
  EXPECT_EQ(rows[0][1], "");
  EXPECT_EQ(get("get_guideline")["tone"], "");

  // The array form of the read argument.
  EXPECT_EQ(user_.ok("get_guideline", Json{{"data", {book_}}}.dump())["tone"], "");
}

TEST_F(GuidelineCommands, RowsStoredWithNullsReadAsEmptyTexts) {
  // The row is written directly with SQL: tone holds a real cipher and themes holds NULL.
  user_.run_sql("INSERT INTO book_guide_line (user_id, book_id, tone, themes) VALUES ('user-1', '" + book_ + "', '" +
                user_.encrypt("bright") + "', NULL)");
  auto guideline = get("get_guideline");
  EXPECT_EQ(guideline["tone"], "bright");
  // A NULL text column and an unset one both read as "".
  EXPECT_EQ(guideline["themes"], "");
  EXPECT_EQ(guideline["keyMessages"], "");
}

TEST_F(GuidelineCommands, TheKeyIsReadOnlyWhenThereIsSomethingToDecrypt) {
  // user-9 has no key, and book "b9" has no guideline row.
  user_.sign_in_without_key("user-9");
  // With no row to decrypt, get_guideline answers null without needing the key. The AI read and
  // the update are refused for the missing key.
  EXPECT_TRUE(user_.ok("get_guideline", R"({"data":{"id":"b9"}})").is_null());
  EXPECT_EQ(user_.refused("get_ai_guideline", R"({"data":{"id":"b9"}})"), "No encryption key for user user-9");
  EXPECT_EQ(user_.refused("update_guideline", R"({"data":{"bookId":"b9"}})"), "No encryption key for user user-9");
}

TEST_F(GuidelineCommands, AIGuidelineDefaultsWhenMissing) {
  auto reply = user_.call("get_ai_guideline", Json{{"data", {{"id", book_}}}}.dump());
  EXPECT_TRUE(reply.resolved);
  // With no row, the integers are 0 and the texts "". The reply uses its own key names, verbeTense
  // and langue, not the update's verbTense and language.
  EXPECT_EQ(reply.value.dump(),
            R"({"narrativeType":0,"dialogueType":0,"globalResume":"","atmosphere":"","verbeTense":0,"langue":0,)"
            R"("currentResume":"","themes":""})");
}

TEST_F(GuidelineCommands, AIGuidelineKeepsTheFirstSummaryAndToneFromItsInsert) {
  auto update = [&](const char* summary, const char* tone, std::int64_t narrative) {
    return user_.ok("update_ai_guideline", Json{{"data",
                                                 {{"bookId", book_},
                                                  {"narrativeType", narrative},
                                                  {"dialogueType", 2},
                                                  {"plotSummary", summary},
                                                  {"toneAtmosphere", tone},
                                                  {"verbTense", 3},
                                                  {"language", 4},
                                                  {"themes", ""}}}}
                                               .dump());
  };
  // Two updates: the first inserts the row and the second changes the same row.
  EXPECT_EQ(update("Summary A", "Tone A", 1), true);
  EXPECT_EQ(update("Summary B", "Tone B", -7), true);

  auto guideline = get("get_ai_guideline");
  // The second update sets narrativeType, the global summary and the atmosphere. currentResume
  // keeps the first summary, and a negative narrativeType is stored as sent.
  EXPECT_EQ(guideline, Json::parse(R"({"narrativeType":-7,"dialogueType":2,"globalResume":"Summary B",)"
                                   R"("atmosphere":"Tone B","verbeTense":3,"langue":4,"currentResume":"Summary A",)"
                                   R"("themes":""})"));
  // Columns: 0 tone, 1 atmosphere, 2 global_resume, 3 current_resume, 4 themes, 5 narrative_type,
  // 6 dialogue_type, 7 verbe_tense, 8 langue.
  auto row = user_.rows("SELECT tone, atmosphere, global_resume, current_resume, themes, narrative_type, "
                        "dialogue_type, verbe_tense, langue FROM book_ai_guide_line");
  ASSERT_EQ(row.size(), 1u);
  // The tone column still holds the first update's tone.
  EXPECT_EQ(user_.decrypt(row[0][0]), "Tone A");
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(is_field_cipher(row[0][i])) << i;
  EXPECT_EQ(row[0][4], "");  // an empty text is stored as it is
  EXPECT_EQ(row[0][5], -7);
  EXPECT_EQ(row[0][8], 4);
}

TEST_F(GuidelineCommands, AIGuidelineReadsNullIntegersAsNullAndOddRowsAsAnUnknownError) {
  // NULL integer columns read as null, not 0, and a NULL text reads as "".
  user_.run_sql("INSERT INTO book_ai_guide_line (user_id, book_id, narrative_type, langue, global_resume) "
                "VALUES ('user-1', '" + book_ + "', NULL, 2, NULL)");
  auto guideline = get("get_ai_guideline");
  EXPECT_TRUE(guideline["narrativeType"].is_null());
  EXPECT_TRUE(guideline["dialogueType"].is_null());
  EXPECT_EQ(guideline["langue"], 2);
  EXPECT_EQ(guideline["globalResume"], "");

  // A text in an integer column makes the whole read fail with the localized unknown-error
  // message.
  user_.run_sql("UPDATE book_ai_guide_line SET verbe_tense = 'present'");
  EXPECT_EQ(user_.refused("get_ai_guideline", Json{{"data", {{"id", book_}}}}.dump()),
            "Erreur inconnue lors de la recuperation de la ligne directrice de l'IA.");
  user_.use_english(true);
  EXPECT_EQ(user_.refused("get_ai_guideline", Json{{"data", {{"id", book_}}}}.dump()),
            "Unknown error while fetching AI guideline.");
}

TEST_F(GuidelineCommands, WritesForABookThatIsNotThereFailOnTheForeignKey) {
  // Book "absent" has no row, so the foreign key makes each write fail. The AI update uses the
  // array form, eight values by position.
  EXPECT_EQ(user_.refused("update_guideline", R"({"data":{"bookId":"absent","tone":"x"}})"),
            "Impossible de mettre à jour la ligne directrice.");
  EXPECT_EQ(user_.refused("update_ai_guideline",
                          R"({"data":["absent",0,0,"summary","tone",0,0,"themes"]})"),
            "Impossible d'insérer la ligne directrice IA.");
  // One query adds both tables' counts, showing the failed writes left no row anywhere.
  EXPECT_EQ(user_.rows("SELECT (SELECT COUNT(*) FROM book_guide_line) + (SELECT COUNT(*) FROM book_ai_guide_line)"),
            Json::parse("[[0]]"));
}

TEST_F(GuidelineCommands, ArgumentRecordsAreReadByTheirTables) {
  struct Case {
    const char* command;
    std::string data;
    const char* complaint;
  };
  // Every field of the AI update record except narrativeType, which each case adds or leaves out.
  const std::string base = R"("bookId":"b","dialogueType":0,"plotSummary":"","toneAtmosphere":"","verbTense":0,"language":0,"themes":"")";
  // The cases cover a float, a null, a missing field and a value one past the signed 64-bit range,
  // then short arrays for both update records. The read records are missing their one field, and
  // the name in the last complaint shows get_ai_guideline reads the same GetGuidelineData record.
  const Case cases[] = {
      {"update_ai_guideline", "{" + base + R"(,"narrativeType":1.5})", "invalid type: floating point `1.5`, expected i64"},
      {"update_ai_guideline", "{" + base + R"(,"narrativeType":null})", "invalid type: null, expected i64"},
      {"update_ai_guideline", "{" + base + "}", "missing field `narrativeType`"},
      {"update_ai_guideline", "{" + base + R"(,"narrativeType":9223372036854775808})",
       "invalid value: integer `9223372036854775808`, expected i64"},
      {"update_ai_guideline", R"(["b",0,0,"","",0,0])", "invalid length 7, expected struct UpdateAIGuidelineData with 8 elements"},
      {"update_guideline", R"({"tone":"x"})", "missing field `bookId`"},
      {"update_guideline", R"(["b",null,null,null,null,null,null,null,null,null])",
       "invalid length 10, expected struct UpdateGuidelineData with 11 elements"},
      {"get_guideline", R"({})", "missing field `id`"},
      {"get_ai_guideline", R"([])", "invalid length 0, expected struct GetGuidelineData with 1 element"},
  };
  for (const auto& c : cases) {
    // The expected text is the fixed prefix with the command's name, followed by the reader's
    // complaint.
    EXPECT_EQ(user_.refused(c.command, R"({"data":)" + c.data + "}"),
              std::string("invalid args `data` for command `") + c.command + "`: " + c.complaint)
        << c.data;
  }
}

}  // namespace
