// The chapter store's contracts with its other callers (export, download,
// synchronisation), on the real schema.
#include "domains/chapter/repo.hpp"

#include <gtest/gtest.h>

#include "support/chapter_world.hpp"

namespace chapter_repo_test {

namespace repo = domains::chapter::repo;

// Fixture over the shared chapter world: one helper stores a chapter through the synchronisation
// insert, the other writes a content row straight in SQL so versions and texts can be set at will.
class ChapterRepo : public test_support::ChapterWorld {
 protected:
  // Stores the chapter for the fixture's user with title "title-<id>", hash "h" unless given, no
  // word count and last update 77; passing std::nullopt as order leaves chapter_order NULL.
  // ASSERT_TRUE here ends only this helper, not the calling test.
  void sync_chapter(const std::string& id, std::optional<std::int64_t> order,
                    std::optional<std::string> hash = std::string("h"), const std::string& book_id = book) {
    ASSERT_TRUE(repo::insert_sync_chapter(conn(), id, book_id, user, "title-" + id, hash, std::nullopt, order, 77,
                                          false));
  }
  // The content id is "<chapter>-<version>", so content("several", 4, "s4") writes "several-4".
  // The stored text is spliced into the statement as is, so it must hold no single quote.
  void content(const std::string& chapter_id, std::int64_t version, const std::string& stored) {
    sql("INSERT INTO book_chapter_content (content_id, chapter_id, author_id, version, content, words_count) VALUES "
        "('" + chapter_id + "-" + std::to_string(version) + "','" + chapter_id + "','user-1'," +
        std::to_string(version) + ",'" + stored + "',0)");
  }
};

// The insert keeps the author it is given and the by-id read applies no author filter, so a row of
// another author comes back with its fields as stored.
TEST_F(ChapterRepo, SynchronisedRowsAreStoredAsGivenAndReadBackById) {
  ASSERT_TRUE(repo::insert_sync_chapter(conn(), "c1", book, "server-author", "enc", std::nullopt, 12, 3, 1234, false));
  auto rows = repo::fetch_complete_chapter_by_id(conn(), "c1", false);
  ASSERT_TRUE(rows) << rows.error().user_message();
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(helpers::json_record::to_json((*rows)[0]).dump(),
            R"({"chapter_id":"c1","book_id":"book-1","author_id":"server-author","title":"enc","hashed_title":"",)"
            R"("words_count":12,"chapter_order":3,"last_update":1234})")
      << "no author filter; a NULL hash reads as the empty text";

  // A second insert with an id already present fails, with the French user message.
  auto again = repo::insert_sync_chapter(conn(), "c1", book, user, "enc", "h", std::nullopt, 1, 1, false);
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().user_message(), "Impossible d'insérer le chapitre.");
  // An unknown id is a success holding no rows, not an error.
  EXPECT_EQ(repo::fetch_complete_chapter_by_id(conn(), "unknown", false)->size(), 0u);

  // Existence and delete both filter by author: c1 belongs to "server-author", so for user it does
  // not exist and its delete answers false, while c2 answers true.
  EXPECT_FALSE(repo::is_chapter_exist(conn(), user, "c1")) << "it belongs to another author";
  sync_chapter("c2", 1);
  EXPECT_TRUE(repo::is_chapter_exist(conn(), user, "c2"));
  EXPECT_FALSE(*repo::delete_chapter(conn(), user, "c1", false));
  EXPECT_TRUE(*repo::delete_chapter(conn(), user, "c2", false));
}

// Each read that takes chapter_order fails as a whole when one chapter has it NULL, reporting
// Internal; with the last argument true the upload read answers in English.
TEST_F(ChapterRepo, ANullOrderFailsTheReadsThatNeedIt) {
  sync_chapter("ordered", 1);
  sync_chapter("unordered", std::nullopt);
  struct Case {
    const char* name;
    Result<std::size_t> outcome;
    const char* message;
  };
  // Turns a result holding any container into its size, or passes its error on, so all four cases
  // fit one Result<std::size_t> field.
  auto size_of = [](auto result) -> Result<std::size_t> {
    if (!result) return fail(result.error());
    return result->size();
  };
  const Case cases[] = {
      {"list", size_of(repo::fetch_all_chapter_from_a_book(conn(), user, book, false)),
       "Impossible de récupérer les chapitres."},
      {"by id", size_of(repo::fetch_complete_chapter_by_id(conn(), "unordered", false)),
       "Impossible de récupérer le chapitre complet."},
      {"export", size_of(repo::fetch_complete_book_chapters(conn(), book, false)),
       "Impossible de récupérer les chapitres."},
      {"upload", size_of(repo::fetch_book_chapters_table(conn(), user, book, true)), "Unable to retrieve chapters."},
  };
  for (const auto& c : cases) {
    ASSERT_FALSE(c.outcome) << c.name;
    EXPECT_EQ(c.outcome.error().user_message(), c.message) << c.name;
    EXPECT_EQ(c.outcome.error().kind(), error::AppError::Kind::Internal) << c.name;
  }
  // The sync list returns both chapters; reading "ordered" by id then succeeds, so the failures
  // above come from the NULL order alone.
  EXPECT_EQ(repo::fetch_synced_chapters(conn(), user, false)->size(), 2u) << "the sync list does not read the order";
  EXPECT_EQ(*size_of(repo::fetch_complete_chapter_by_id(conn(), "ordered", false)), 1u);
}

// Rows come by chapter_order ascending, sheet at -1 first, from the asked book only. Each carries
// its highest version's text, counted only above version 1: prompt-only, holding version 1 alone,
// reads none, and several, saved as 1, 4, then 2, reads s4, so insertion order does not decide.
TEST_F(ChapterRepo, ExportReadsTheNewestTextAboveThePrompt) {
  EXPECT_EQ(repo::fetch_complete_book_chapters(conn(), book, false).error().kind(), error::AppError::Kind::NotFound);
  EXPECT_EQ(repo::fetch_complete_book_chapters(conn(), book, true).error().user_message(), "No chapters found.");

  sync_chapter("sheet", -1);
  sync_chapter("prompt-only", 1);
  sync_chapter("several", 2);
  sync_chapter("none", 3);
  content("prompt-only", 1, "p1");
  content("several", 1, "s1");
  content("several", 4, "s4");
  content("several", 2, "s2");
  add_book("book-2", "someone-else");
  sync_chapter("elsewhere", 0, "h", "book-2");

  auto rows = repo::fetch_complete_book_chapters(conn(), book, false);
  ASSERT_TRUE(rows) << rows.error().user_message();
  std::vector<std::string> seen;
  for (const auto& row : *rows) seen.push_back(row.title + "=" + row.content.value_or("none"));
  EXPECT_EQ(seen, (std::vector<std::string>{"title-sheet=none", "title-prompt-only=none", "title-several=s4",
                                            "title-none=none"}));
}

// Two updates leave one row holding the second call's chapter and version; an unknown book is
// refused without touching it, and deleting the chapter it names removes the record too.
TEST_F(ChapterRepo, LastOpenedRecordIsUpdatedOrInsertedAndGoesWithItsChapter) {
  sync_chapter("a", 1);
  sync_chapter("b", 2);
  EXPECT_FALSE(repo::fetch_last_chapter(conn(), user, book, false)->has_value());
  EXPECT_TRUE(*repo::update_last_chapter_record(conn(), user, book, "a", 2, false));
  EXPECT_TRUE(*repo::update_last_chapter_record(conn(), user, book, "b", 4, false));
  EXPECT_EQ(count("SELECT COUNT(*) FROM user_last_chapter"), 1);
  auto last = repo::fetch_last_chapter(conn(), user, book, false);
  ASSERT_TRUE(last && *last);
  EXPECT_EQ((*last)->chapter_id, "b");
  EXPECT_EQ((*last)->version, 4);

  auto unknown_book = repo::update_last_chapter_record(conn(), user, "no-book", "a", 2, false);
  ASSERT_FALSE(unknown_book);
  EXPECT_EQ(unknown_book.error().user_message(), "Impossible d'enregistrer le dernier chapitre.");
  EXPECT_EQ(count("SELECT COUNT(*) FROM user_last_chapter"), 1);

  ASSERT_TRUE(repo::delete_chapter(conn(), user, "b", false));
  EXPECT_FALSE(repo::fetch_last_chapter(conn(), user, book, false)->has_value());
}

// Only the asked book's chapters are compared, the sheet at -1 included; the test expects
// hash_element to give " mon livre " and "Mon Livre" one hash. book-2 has the same user but no
// such chapter, so it answers false.
TEST_F(ChapterRepo, DuplicationLooksAtOneBookSheetIncluded) {
  sync_chapter("sheet", -1, crypto::encryption::hash_element("Mon Livre"));
  add_book("book-2", user);
  EXPECT_TRUE(*repo::check_name_duplication(conn(), user, book, crypto::encryption::hash_element(" mon livre "), false));
  EXPECT_FALSE(*repo::check_name_duplication(conn(), user, "book-2", crypto::encryption::hash_element("Mon Livre"),
                                             false));
}

// With the table renamed the query fails; the check then answers false instead of an error and
// writes the database message to stderr, which the capture compares exactly.
TEST_F(ChapterRepo, ExistenceCheckAnswersFalseWhenTheDatabaseFails) {
  sync_chapter("a", 1);
  sql("ALTER TABLE book_chapters RENAME TO book_chapters_gone");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(repo::is_chapter_exist(conn(), user, "a"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "DB Error: no such table: book_chapters\n");
}

}  // namespace chapter_repo_test
