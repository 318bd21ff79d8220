// The content commands through the command road: five versions saved
// encrypted and read back, the companion version, the canonical stored
// form, the refusals, and stored texts that are not editor documents.
#include <gtest/gtest.h>

#include <algorithm>

#include "domains/chapter/tip_tap_to_html.hpp"
#include "domains/chapter_content/exchange.hpp"
#include "domains/chapter_content/repo.hpp"
#include "helpers/ids.hpp"
#include "helpers/json_depth.hpp"
#include "helpers/regex.hpp"
#include "support/chapter_world.hpp"

namespace {

using nlohmann::json;
// Answers keep their keys in the order they are written.
using Answer = nlohmann::ordered_json;

// Fixture holding one chapter, "Un" at position 1, created before each test; read and companion
// send the get commands in object form and return the parsed answer, stored_content reads the raw
// column.
class ChapterContentCommands : public test_support::ChapterWorld {
 protected:
  void SetUp() override {
    ChapterWorld::SetUp();
    chapter_ = add_chapter("Un", 1);
  }

  Answer read(std::int64_t version) {
    return ok("get_chapter_content", json{{"data", {{"chapterId", chapter_}, {"version", version}}}}.dump());
  }

  Answer companion(std::int64_t version) {
    return ok("get_companion_content", json{{"data", {{"chapterId", chapter_}, {"version", version}}}}.dump());
  }

  // Filters by version only, which picks the fixture's chapter because it is the only one; the
  // answer is the column as stored.
  std::string stored_content(std::int64_t version) {
    return text("SELECT content FROM book_chapter_content WHERE version=" + std::to_string(version));
  }

  std::string chapter_;
};

// before is read ahead of the saves so the closing query can require every last_update to be no
// older. Version v is saved with v*10 words, so version 3 stores 30, and each version must come
// back unchanged through get_chapter_content and get_whole_chapter.
TEST_F(ChapterContentCommands, FiveVersionsAreSavedEncryptedAndReadBack) {
  const std::int64_t before = helpers::timestamp_in_seconds();
  for (std::int64_t version = 1; version <= 5; ++version) {
    EXPECT_TRUE(save(chapter_, version, test_support::paragraph_document("version " + std::to_string(version)),
                     version * 10));
  }
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_content"), 5);
  for (std::int64_t version = 1; version <= 5; ++version) {
    SCOPED_TRACE(version);
    const std::string plain = test_support::paragraph_document("version " + std::to_string(version)).dump();
    EXPECT_EQ(read(version), plain);
    auto whole = ok("get_whole_chapter",
                    json{{"data", {{"id", chapter_}, {"bookId", book}, {"version", version}}}}.dump());
    EXPECT_EQ(whole["chapterContent"]["content"], plain);
    const std::string stored = stored_content(version);
    // Each document holds the phrase "version N", so finding that word in the column would mean
    // the text was stored in clear.
    EXPECT_EQ(stored.find("version"), std::string::npos) << "the text is not stored in clear";
    EXPECT_EQ(decrypt(stored), plain);
    EXPECT_EQ(count("SELECT words_count FROM book_chapter_content WHERE version=" + std::to_string(version)),
              version * 10);
  }
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_content WHERE time_on_it=0 AND author_id='user-1' AND "
                  "last_update>=" +
                  std::to_string(before)),
            5);
}

// The first save gives the row a UUID version 4 id, checked over the whole string; the update then
// sets markers so the second save shows what it rewrites: content and words change, the id and
// time_on_it stay, last_update moves past 1.
TEST_F(ChapterContentCommands, ASecondSaveRewritesTheSameRow) {
  EXPECT_TRUE(save(chapter_, 3, test_support::paragraph_document("avant"), 5));
  const std::string id = text("SELECT content_id FROM book_chapter_content");
  static const helpers::Regex uuid_v4("\\A[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\z");
  EXPECT_TRUE(uuid_v4.matches(id)) << id;
  sql("UPDATE book_chapter_content SET last_update=1, time_on_it=77");

  EXPECT_TRUE(save(chapter_, 3, test_support::paragraph_document("après"), 6));
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_content"), 1);
  EXPECT_EQ(text("SELECT content_id FROM book_chapter_content"), id);
  EXPECT_EQ(count("SELECT words_count FROM book_chapter_content"), 6);
  EXPECT_EQ(count("SELECT time_on_it FROM book_chapter_content"), 77) << "a local save never writes it";
  EXPECT_GT(count("SELECT last_update FROM book_chapter_content"), 1);
  EXPECT_EQ(read(3), test_support::paragraph_document("après").dump());
}

TEST_F(ChapterContentCommands, TheStoredTextIsTheCanonicalFormNotWhatThePageSent) {
  struct Case {
    const char* sent;
    const char* stored;
  };
  const Case cases[] = {
      {R"({"type":"doc","content":[{"type":"paragraph","attrs":{"textAlign":null},"content":[]}]})",
       R"({"content":[{"attrs":{"textAlign":null},"content":[],"type":"paragraph"}],"type":"doc"})"},
      {R"({ "b" : 1,
            "B" : 2, "a" : [ 3, { "z" : true, "y" : null } ] })",
       R"({"B":2,"a":[3,{"y":null,"z":true}],"b":1})"},
      {R"({"é":1,"e":2,"€":3})", "{\"e\":2,\"é\":1,\"€\":3}"},
      {R"({"n":1.0,"m":-0,"big":18446744073709551615})", R"({"big":18446744073709551615,"m":0,"n":1.0})"},
      {"null", "null"},
      {R"("plain text")", R"("plain text")"},
  };
  // Each case overwrites version 2, so the text checked is the one just sent.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    // The page's own text, not a re-serialised value.
    const std::string arguments =
        std::string(R"({"data":{"chapterId":")") + chapter_ + R"(","version":2,"content":)" + c.sent +
        R"(,"totalWordCount":1}})";
    EXPECT_EQ(ok("save_chapter_content", arguments), true);
    EXPECT_EQ(decrypt(stored_content(2)), c.stored);
    EXPECT_EQ(read(2), c.stored);
  }
}

// The companion of v is the row of v-1. When it exists the answer carries v-1, its text and words:
// asking 3 gives version 2 with 12 words. When it does not, the answer keeps the asked version
// with empty text and 0 words, as for 1, 4 and the lowest int64. Comparing dumps also checks the
// key order.
TEST_F(ChapterContentCommands, CompanionIsTheVersionJustBelow) {
  save(chapter_, 2, test_support::paragraph_document("brouillon"), 12);
  save(chapter_, 4, test_support::paragraph_document("révision"), 14);
  struct Case {
    std::int64_t asked;
    Answer answer;
  };
  const Case cases[] = {
      {1, {{"version", 1}, {"content", ""}, {"wordsCount", 0}}},
      {3, {{"version", 2}, {"content", test_support::paragraph_document("brouillon").dump()}, {"wordsCount", 12}}},
      {5, {{"version", 4}, {"content", test_support::paragraph_document("révision").dump()}, {"wordsCount", 14}}},
      // Version 3 was never saved: older ones are not looked at.
      {4, {{"version", 4}, {"content", ""}, {"wordsCount", 0}}},
      {std::numeric_limits<std::int64_t>::min(),
       {{"version", std::numeric_limits<std::int64_t>::min()}, {"content", ""}, {"wordsCount", 0}}},
  };
  for (const auto& c : cases) EXPECT_EQ(companion(c.asked).dump(), c.answer.dump()) << c.asked;

  // Without the key only a companion that finds a row needs decrypting: asking 1 finds none and
  // succeeds, asking 3 finds version 2 and is refused.
  lose_key();
  EXPECT_EQ(companion(1)["content"], "") << "an empty companion needs no key";
  EXPECT_EQ(refused("get_companion_content", json{{"data", {{"chapterId", chapter_}, {"version", 3}}}}.dump()),
            "No encryption key for user user-1");
}

// Argument decoding refuses a float for an i64 (12.0, and 2e0 shown as `2.0`), a missing field, an
// id of the wrong type, and an array form of any length but four. A well-formed save on an unknown
// chapter and a read of an unsaved version get their own texts.
TEST_F(ChapterContentCommands, RefusalTexts) {
  const std::string id = chapter_;
  struct Case {
    const char* command;
    std::string arguments;
    const char* refusal;
  };
  const Case cases[] = {
      {"save_chapter_content", R"({"data":{"chapterId":")" + id + R"(","version":2,"content":{},"totalWordCount":12.0}})",
       "invalid args `data` for command `save_chapter_content`: invalid type: floating point `12.0`, expected i64"},
      {"save_chapter_content", R"({"data":{"chapterId":")" + id + R"(","content":{},"totalWordCount":1}})",
       "invalid args `data` for command `save_chapter_content`: missing field `version`"},
      {"save_chapter_content", R"({"data":{"chapterId":")" + id + R"(","version":2,"totalWordCount":1}})",
       "invalid args `data` for command `save_chapter_content`: missing field `content`"},
      {"save_chapter_content", R"({"data":{"chapterId":")" + id + R"(","version":2e0,"content":{},"totalWordCount":1}})",
       "invalid args `data` for command `save_chapter_content`: invalid type: floating point `2.0`, expected i64"},
      {"save_chapter_content", R"({"data":{"chapterId":7,"version":2,"content":{},"totalWordCount":1}})",
       "invalid args `data` for command `save_chapter_content`: invalid type: integer `7`, expected a string"},
      {"save_chapter_content", R"({"data":[")" + id + R"(",2,{}]})",
       "invalid args `data` for command `save_chapter_content`: invalid length 3, expected struct "
       "SaveChapterContentData with 4 elements"},
      {"save_chapter_content", R"({"data":[")" + id + R"(",2,{},1,5]})",
       "invalid args `data` for command `save_chapter_content`: invalid length 5, expected fewer elements in array"},
      {"save_chapter_content", R"({"data":{"chapterId":"nope","version":2,"content":{},"totalWordCount":1}})",
       "Impossible de mettre à jour le contenu du chapitre."},
      {"get_chapter_content", R"({"data":{"chapterId":")" + id + R"("}})",
       "invalid args `data` for command `get_chapter_content`: missing field `version`"},
      {"get_chapter_content", R"({"data":[")" + id + R"("]})",
       "invalid args `data` for command `get_chapter_content`: invalid length 1, expected struct "
       "GetChapterContentData with 2 elements"},
      {"get_chapter_content", R"({"data":{"chapterId":")" + id + R"(","version":3}})",
       "Aucun chapitre trouvé avec cette version."},
      {"get_companion_content", R"({"data":[")" + id + R"("]})",
       "invalid args `data` for command `get_companion_content`: invalid length 1, expected struct GetCompanionData "
       "with 2 elements"},
      {"get_companion_content", R"({"version":2})",
       "invalid args `data` for command `get_companion_content`: command get_companion_content missing required key "
       "data"},
  };
  for (const auto& c : cases) EXPECT_EQ(refused(c.command, c.arguments), c.refusal) << c.arguments;
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_content"), 0) << "a refused save changes nothing";

  // Members the record does not declare are ignored; the array form reads by position.
  EXPECT_EQ(ok("save_chapter_content", R"({"data":{"chapterId":")" + id +
                                           R"(","version":2,"content":null,"totalWordCount":1,"contentId":"x",)"
                                           R"("currentTime":9}})"),
            true);
  // The undeclared contentId and currentTime members changed nothing; the row holds the serialised
  // null.
  EXPECT_EQ(decrypt(stored_content(2)), "null");
  // Array form by position: chapter id, version, content, word total.
  EXPECT_EQ(ok("save_chapter_content", R"({"data":[")" + id + R"(",3,{"type":"doc"},4]})"), true);
  EXPECT_EQ(read(3), R"({"type":"doc"})");

  // With the key lost, the save is refused and the two rows stored above are left as they were.
  lose_key();
  EXPECT_EQ(refused("save_chapter_content", R"({"data":[")" + id + R"(",4,{},4]})"),
            "No encryption key for user user-1");
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_content"), 2);
}

// Texts stored by an older version, a download without a document, or a
// damaged row: each is answered as stored, and no other command of the
// chapter fails because of it.
TEST_F(ChapterContentCommands, StoredTextsThatAreNotEditorDocuments) {
  namespace repo = domains::chapter_content::repo;
  struct Stored {
    std::int64_t version;
    std::optional<std::string> stored;  // as the row holds it
    const char* read_back;               // what the commands answer
    json exchanged;                      // what the exchange record carries
    const char* html;                    // what the export renders
  };
  // Old HTML and the cut-short JSON stay strings, the unknown kind parses as a document, and NULL
  // and the empty string both read back as "" and exchange as null. The renderer gives a string
  // nothing and the unknown kind its child's text.
  const Stored rows[] = {
      {1, encrypt("<p>du HTML d'autrefois</p>"), "<p>du HTML d'autrefois</p>", "<p>du HTML d'autrefois</p>", ""},
      {2, encrypt(R"({"type":"weird","content":[{"type":"text","text":"x"}]})"),
       R"({"type":"weird","content":[{"type":"text","text":"x"}]})",
       json::parse(R"({"type":"weird","content":[{"type":"text","text":"x"}]})"), "x"},
      {3, std::nullopt, "", nullptr, ""},
      {4, std::string(), "", nullptr, ""},
      {5, encrypt("[1,2"), "[1,2", "[1,2", ""},
  };
  // The texts are encrypted here and handed to the synchronisation insert, bypassing the save
  // command and its re-serialising.
  for (const auto& row : rows) {
    ASSERT_TRUE(repo::insert_sync_chapter_content(conn(), "content-" + std::to_string(row.version), chapter_, user,
                                                  row.version, row.stored, 3, 0, 1, false));
  }
  auto stored_rows = repo::fetch_all_chapter_contents_by_book(conn(), user, book, false);
  ASSERT_TRUE(stored_rows) << stored_rows.error().user_message();
  ASSERT_EQ(stored_rows->size(), 5u);

  for (const auto& row : rows) {
    SCOPED_TRACE(row.version);
    auto whole = ok("get_whole_chapter",
                    json{{"data", {{"id", chapter_}, {"bookId", book}, {"version", row.version}}}}.dump());
    EXPECT_EQ(whole["chapterContent"]["content"], row.read_back);
    EXPECT_EQ(read(row.version), row.read_back);
    // The companion of v+1 reads the row of v, a third path to the same text.
    EXPECT_EQ(companion(row.version + 1)["content"], row.read_back);

    const auto& stored_row = *std::find_if(stored_rows->begin(), stored_rows->end(),
                                           [&](const auto& r) { return r.version == row.version; });
    // from_stored_row decrypts with the user's key text and builds the exchange record; its
    // content shows which stored texts become JSON values and which stay strings.
    auto exchanged = domains::chapter_content::exchange::from_stored_row(stored_row, key_text());
    ASSERT_TRUE(exchanged);
    EXPECT_EQ(exchanged->content, row.exchanged);

    namespace tip_tap = domains::chapter::service::tip_tap_to_html;
    EXPECT_EQ(tip_tap::render_tip_tap_node(tip_tap::parse_node(exchanged->content)), row.html);
  }
  // get_last_chapter answers with version 5's unfinished JSON as stored, and get_chapters still
  // lists the single chapter.
  EXPECT_EQ(ok("get_last_chapter", R"({"bookId":"book-1"})")["chapterContent"]["content"], "[1,2");
  EXPECT_EQ(ok("get_chapters", R"({"bookId":"book-1"})").size(), 1u);

  // A text that no longer decrypts fails the reads of that version only;
  // the list still works and a save repairs the version.
  sql("UPDATE book_chapter_content SET content='abîmé' WHERE version=5");
  // The row overwritten with text outside the encrypted format fails only its own reads; the list,
  // the companion of 5 (reading version 4) and a fresh save of 5 still work, and the save makes it
  // readable again.
  EXPECT_EQ(refused("get_chapter_content", json{{"data", {{"chapterId", chapter_}, {"version", 5}}}}.dump()),
            "Invalid encrypted data format, expected 'iv:data'");
  EXPECT_EQ(ok("get_chapters", R"({"bookId":"book-1"})").size(), 1u);
  EXPECT_EQ(companion(5)["version"], 4);
  EXPECT_TRUE(save(chapter_, 5, test_support::paragraph_document("réparé")));
  EXPECT_EQ(read(5), test_support::paragraph_document("réparé").dump());
}

}  // namespace

namespace {

// [[[ ... ]]] nested `depth` levels deep, as text.
std::string nested_arrays(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A document nested beyond any editor's would be written, rendered and
// compared level by level; it is refused at the door and nothing is stored.
TEST_F(ChapterContentCommands, AContentNestedWithoutBoundIsRefusedAndNothingIsStored) {
  // Both unnamed namespaces in this file are one namespace, so the fixture above serves here. The
  // content text is spliced into the arguments unchanged, so the nesting reaches the command as
  // written.
  const auto arguments = [&](const std::string& content) {
    return std::string(R"({"data":{"chapterId":")") + chapter_ + R"(","version":2,"content":)" + content +
           R"(,"totalWordCount":1}})";
  };
  // Both depths, 300 and a million, get the same fixed refusal and leave the table empty; the
  // accepted case below sits at the limit.
  for (const std::size_t depth : {std::size_t{300}, std::size_t{1'000'000}}) {
    SCOPED_TRACE(depth);
    EXPECT_EQ(refused("save_chapter_content", arguments(nested_arrays(depth))),
              "The command's arguments are nested too deeply.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_content"), 0);
  }
  // The argument object and `data` take two levels of the limit.
  EXPECT_EQ(ok("save_chapter_content", arguments(nested_arrays(helpers::max_json_depth - 2))), true);
}

// A stored text nested that deep (a damaged row, or one written by a tool of
// its own) reads as text like any other stored text that is not a document.
TEST_F(ChapterContentCommands, AStoredTextNestedWithoutBoundIsNotTakenForADocument) {
  // A million levels written straight to the row, past what the save command accepts; the read
  // returns the text unchanged and the exchange record carries it as a string instead of a parsed
  // value.
  const std::string deep = nested_arrays(1'000'000);
  ASSERT_TRUE(domains::chapter_content::repo::insert_sync_chapter_content(conn(), "content-deep", chapter_, user, 3,
                                                                          encrypt(deep), 3, 0, 1, false));
  EXPECT_EQ(read(3), deep);
  auto stored_rows = domains::chapter_content::repo::fetch_all_chapter_contents_by_book(conn(), user, book, false);
  ASSERT_TRUE(stored_rows && stored_rows->size() == 1u);
  auto exchanged = domains::chapter_content::exchange::from_stored_row(stored_rows->front(), key_text());
  ASSERT_TRUE(exchanged);
  EXPECT_EQ(exchanged->content, deep);
}

}  // namespace
