// The content store's contracts with download and synchronisation, and the
// exchange record of a stored version.
#include "domains/chapter_content/repo.hpp"

#include <gtest/gtest.h>

#include "domains/chapter/repo.hpp"
#include "domains/chapter_content/exchange.hpp"
#include "support/chapter_world.hpp"

namespace chapter_content_repo_test {

namespace repo = domains::chapter_content::repo;
using nlohmann::json;

// Each test starts from the shared chapter world plus one synchronised chapter "c" in `book`,
// owned by `user`. Content rows need that chapter to point at, and the "unknown chapter" refusal
// below relies on "nope" not being one.
class ContentRepo : public test_support::ChapterWorld {
 protected:
  void SetUp() override {
    ChapterWorld::SetUp();
    // The chapter row has to exist before any content row refers to it; ASSERT here stops the
    // setup as soon as the insert fails.
    ASSERT_TRUE(domains::chapter::repo::insert_sync_chapter(conn(), "c", book, user, "t", "h", 0, 1, 1, false));
  }
};

TEST_F(ContentRepo, SynchronisedRowsAreStoredAsGivenAndFoundByTheirOwner) {
  // The first row has no content (nullopt), and its numbers 40, 600 and 99 are read back field by
  // field below. The second row belongs to "user-2", so the owner scoping of the later reads can
  // be checked.
  ASSERT_TRUE(*repo::insert_sync_chapter_content(conn(), "k1", "c", user, 3, std::nullopt, 40, 600, 99, false));
  ASSERT_TRUE(*repo::insert_sync_chapter_content(conn(), "k2", "c", "user-2", 2, "x", 1, 2, 3, false));

  auto rows = repo::fetch_complete_chapter_content_by_id(conn(), "k1", false);
  ASSERT_TRUE(rows && rows->size() == 1u);
  const auto& row = (*rows)[0];
  // Concatenating the three ids checks them in one comparison: "k1" + "c" + "user-1" gives
  // "k1cuser-1", so `user` in this world is "user-1".
  EXPECT_EQ(row.content_id + row.chapter_id + row.author_id, "k1cuser-1");
  EXPECT_EQ(row.version, 3);
  // Content stored as nullopt reads back as an empty optional, not as an empty string.
  EXPECT_FALSE(row.content);
  EXPECT_EQ(row.words_count, 40);
  EXPECT_EQ(row.time_on_it, 600);
  EXPECT_EQ(row.last_update, 99);
  // k2 belongs to "user-2" yet is still found, so the read by id does not filter by author.
  EXPECT_EQ(repo::fetch_complete_chapter_content_by_id(conn(), "k2", false)->size(), 1u) << "no author filter";

  // The existence check is scoped by user: the same call finds k1 for its owner but not k2, which
  // belongs to "user-2".
  EXPECT_TRUE(*repo::is_chapter_content_exist(conn(), user, "k1", false));
  EXPECT_FALSE(*repo::is_chapter_content_exist(conn(), user, "k2", false)) << "another user's content";

  // Only k1 is user's, so the synced summary has a single entry, and it carries k1's last_update
  // of 99.
  auto synced = repo::fetch_synced_chapter_contents(conn(), user, false);
  ASSERT_TRUE(synced && synced->size() == 1u);
  EXPECT_EQ((*synced)[0].content_id, "k1");
  EXPECT_EQ((*synced)[0].last_update, 99);
  EXPECT_EQ(repo::fetch_all_chapter_contents_by_book(conn(), user, book, false)->size(), 1u);

  // Both inserts run while the array is built, before the loop. By then k1 already exists, so the
  // first insert reuses a stored id.
  struct Failure {
    const char* name;
    Result<bool> outcome;
  };
  // With the flag false, a duplicate id and a chapter that does not exist get the same French
  // message; neither case gets its own text.
  const Failure failures[] = {
      {"existing id", repo::insert_sync_chapter_content(conn(), "k1", "c", user, 4, "x", 0, 0, 0, false)},
      {"unknown chapter", repo::insert_sync_chapter_content(conn(), "k3", "nope", user, 4, "x", 0, 0, 0, false)},
  };
  // ASSERT_FALSE stops the test at the first insert that was accepted, so error() is only ever
  // read on a failed result.
  for (const auto& f : failures) {
    ASSERT_FALSE(f.outcome) << f.name;
    EXPECT_EQ(f.outcome.error().user_message(), "Impossible d'insérer le contenu du chapitre.") << f.name;
  }
}

// Two rows share chapter "c" and version 2. An update keyed by user, chapter and version rewrites
// both rows, so the count is 2.
TEST_F(ContentRepo, TwoRowsForOneVersionAreBothRewritten) {
  sql("INSERT INTO book_chapter_content (content_id, chapter_id, author_id, version, content, words_count) VALUES "
      "('d1','c','user-1',2,'a',1), ('d2','c','user-1',2,'b',1)");
  EXPECT_TRUE(*repo::update_chapter_content(conn(), user, "c", 2, "new", 5, 10, false));
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_content WHERE content='new' AND words_count=5"), 2);
}

// Versions 2 and 4 are stored, which leaves 3 as a version in between that does not exist.
TEST_F(ContentRepo, ReadsOfOneChapter) {
  sql("INSERT INTO book_chapter_content (content_id, chapter_id, author_id, version, content, words_count) VALUES "
      "('v2','c','user-1',2,'two',2), ('v4','c','user-1',4,'four',4)");
  // For an absent version, fetch_whole_chapter still succeeds; it returns no content, no version
  // and 0 words instead of an error.
  auto missing_version = repo::fetch_whole_chapter(conn(), user, "c", 3, false);
  ASSERT_TRUE(missing_version);
  EXPECT_FALSE(missing_version->content);
  EXPECT_FALSE(missing_version->version);
  EXPECT_EQ(missing_version->words_count, 0);
  EXPECT_EQ(repo::fetch_whole_chapter(conn(), user, "c", 4, false)->content, "four");

  // The only chapter yields one row, and that row is the version-4 content rather than version 2.
  auto last = repo::fetch_last_chapter_content(conn(), user, book, false);
  ASSERT_TRUE(last && last->size() == 1u);
  EXPECT_EQ((*last)[0].version, 4);
  EXPECT_EQ((*last)[0].content, "four");

  // Unlike fetch_whole_chapter, the read by version reports an absent version as NotFound. The
  // flag set to true gives the English message text.
  auto by_version = repo::fetch_chapter_content_by_version(conn(), user, "c", 3, true);
  ASSERT_FALSE(by_version);
  EXPECT_EQ(by_version.error().kind(), error::AppError::Kind::NotFound);
  EXPECT_EQ(by_version.error().user_message(), "No chapter found with this version.");
  // A book with no chapters gives an empty list, not an error.
  EXPECT_TRUE(repo::fetch_last_chapter_content(conn(), user, "book-empty", false)->empty());
}

TEST_F(ContentRepo, ExchangeRecordsReadAndWriteTheirColumns) {
  namespace exchange = domains::chapter_content::exchange;
  using helpers::json_record::read_record;
  // Each case holds a JSON input, the content expected after reading it, and an expected error. An
  // empty complaint means the input must be accepted.
  struct Case {
    const char* input;
    json content;  // discarded: refused
    const char* complaint;
  };
  // In object form, words_count and time_on_it may be null or left out, and content may be null or
  // absent. Object content stays JSON, while string content stays a string and is not parsed. The
  // positional array needs all 8 columns, so 7 are refused.
  const Case cases[] = {
      {R"({"content_id":"k","chapter_id":"c","author_id":"u","version":2,"content":{"type":"doc"},"words_count":1,
           "time_on_it":null,"last_update":5})",
       json::parse(R"({"type":"doc"})"), ""},
      {R"({"content_id":"k","chapter_id":"c","author_id":"u","version":2,"content":null,"last_update":5})", nullptr,
       ""},
      {R"({"content_id":"k","chapter_id":"c","author_id":"u","version":2,"last_update":5})", nullptr, ""},
      {R"({"content_id":"k","chapter_id":"c","author_id":"u","version":2,"content":"{\"a\":1}","last_update":5})",
       "{\"a\":1}", ""},
      {R"(["k","c","u",2,null,1,2])", nullptr, "invalid length 7, expected struct BookChapterContentTable with 8 elements"},
  };
  for (const auto& c : cases) {
    auto record = read_record<domains::chapter_content::BookChapterContentTable>(json::parse(c.input));
    // The first character of an empty complaint is the terminator, so those cases take the
    // accepting path.
    if (*c.complaint) {
      ASSERT_FALSE(record) << c.input;
      EXPECT_EQ(record.error(), c.complaint);
      continue;
    }
    ASSERT_TRUE(record) << record.error();
    EXPECT_EQ(record->content, c.content) << c.input;
  }

  // In the positional form, the null in the sixth place lands on words_count, which may be absent.
  auto chapter = read_record<domains::chapter::BookChaptersTable>(
      json::parse(R"(["c","b","u","t","h",null,1,2])"));
  ASSERT_TRUE(chapter) << chapter.error();
  EXPECT_FALSE(chapter->words_count);
  // Here chapter_order is given as null, but that field must be an integer, so the object is
  // refused even though words_count is left out.
  auto unordered = read_record<domains::chapter::BookChaptersTable>(json::parse(
      R"({"chapter_id":"c","book_id":"b","author_id":"u","title":"t","hashed_title":"h","chapter_order":null,"last_update":1})"));
  ASSERT_FALSE(unordered);
  EXPECT_EQ(unordered.error(), "invalid type: null, expected i64");

  // The stored row holds the content encrypted. from_stored_row decrypts it with the key text, so
  // the written record shows content as a JSON object, not as cipher or as a quoted string.
  const domains::chapter_content::BookChapterContentRow stored{"k", "c", "u", 2, encrypt(R"({"type":"doc"})"), 7, 8, 9};
  auto written = exchange::from_stored_row(stored, key_text());
  ASSERT_TRUE(written);
  EXPECT_EQ(helpers::json_record::to_json(*written).dump(),
            R"({"content_id":"k","chapter_id":"c","author_id":"u","version":2,"content":{"type":"doc"},)"
            R"("words_count":7,"time_on_it":8,"last_update":9})");
}

}  // namespace chapter_content_repo_test
