// The chapter commands through the command road: a real database file, the
// real schema and encryption, the in-memory keychain.
#include <gtest/gtest.h>

#include "crypto/encryption.hpp"
#include "helpers/ids.hpp"
#include "helpers/regex.hpp"
#include "support/chapter_world.hpp"

namespace {

using nlohmann::json;
// Answers keep their keys in the order they are written.
using Answer = nlohmann::ordered_json;

// Helpers for each chapter command's argument shape: get_chapters takes a bare bookId, the others
// take their fields under "data".
class ChapterCommands : public test_support::ChapterWorld {
 protected:
  // Answers are ordered JSON, so comparing dumped text checks key order too.
  Answer chapters() { return ok("get_chapters", R"({"bookId":"book-1"})"); }

  std::string add_refusal(const json& data) { return refused("add_chapter", json{{"data", data}}.dump()); }

  // remove_chapter answers a boolean: false when no chapter matched the id, as the unknown id
  // below shows.
  bool remove(const std::string& chapter_id, std::int64_t deleted_at) {
    return ok("remove_chapter",
              json{{"data", {{"chapterId", chapter_id}, {"bookId", book}, {"deletedAt", deleted_at}}}}.dump())
        .get<bool>();
  }

  // Besides answering the chapter at that version, a successful open records it as the user's last
  // opened chapter, as the tests below check.
  Answer open(const std::string& chapter_id, std::int64_t version) {
    return ok("get_whole_chapter", json{{"data", {{"id", chapter_id}, {"bookId", book}, {"version", version}}}}.dump());
  }
};

TEST_F(ChapterCommands, AddedChaptersAreListedSheetFirstAndStoredEncrypted) {
  // Taken before adding, so the stored last_update can be bounded between this and now, both in
  // seconds.
  const std::int64_t before = helpers::timestamp_in_seconds();
  const auto second = add_chapter("Deuxième", 2);
  const auto first = add_chapter("Premier", 1);
  // Chapters are added in the order 2, 1, -1 and listed as -1, 1, 2: the list follows
  // chapterOrder, not the order of addition.
  const auto sheet = add_chapter("Le livre", -1);

  // A lower-case version-4 UUID: the third group starts with 4 and the fourth with one of 8, 9, a
  // or b; \A and \z anchor the whole string.
  static const helpers::Regex uuid_v4("\\A[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\z");
  EXPECT_TRUE(uuid_v4.matches(first)) << first;

  // Each list entry has chapterContent null: the list carries no text.
  EXPECT_EQ(chapters().dump(),
            Answer::array({{{"chapterId", sheet}, {"title", "Le livre"}, {"chapterOrder", -1}, {"chapterContent", nullptr}},
                         {{"chapterId", first}, {"title", "Premier"}, {"chapterOrder", 1}, {"chapterContent", nullptr}},
                         {{"chapterId", second}, {"title", "Deuxième"}, {"chapterOrder", 2}, {"chapterContent", nullptr}}})
                .dump());

  const std::string where = " FROM book_chapters WHERE chapter_id='" + first + "'";
  // The stored title differs from the plain text yet decrypts back to it, while hashed_title holds
  // hash_element of the plain title.
  const std::string stored_title = text("SELECT title" + where);
  EXPECT_NE(stored_title, "Premier");
  EXPECT_EQ(decrypt(stored_title), "Premier");
  EXPECT_EQ(text("SELECT hashed_title" + where), crypto::encryption::hash_element("Premier"));
  EXPECT_EQ(text("SELECT author_id" + where), user);
  // A new chapter starts with zero words.
  EXPECT_EQ(count("SELECT words_count" + where), 0);
  EXPECT_GE(count("SELECT last_update" + where), before);
  EXPECT_LE(count("SELECT last_update" + where), helpers::timestamp_in_seconds());
}

TEST_F(ChapterCommands, DuplicateTitlesAreRefusedOnlyWithoutAnId) {
  add_chapter("Le Départ", 1);
  // A second book of the same user, for the case showing that duplicate titles are checked within
  // one book only.
  add_book("book-2", user);
  struct Case {
    const char* name;
    json data;
    const char* refusal;  // nullptr: accepted
  };
  // Case, leading and trailing blanks, and a null chapterId all still trip the duplicate check. A
  // given chapterId skips it and stores the chapter under that id, "c-9". Reusing "c-9" then fails
  // as a store error, as does a book id that does not exist.
  const Case cases[] = {
      {"same title", {{"bookId", book}, {"title", "Le Départ"}, {"chapterOrder", 2}}, "Ce nom de chapitre existe déjà."},
      {"other case and outer blanks", {{"bookId", book}, {"title", "  le départ \t"}, {"chapterOrder", 2}},
       "Ce nom de chapitre existe déjà."},
      {"null id is no id", {{"bookId", book}, {"title", "Le Départ"}, {"chapterOrder", 2}, {"chapterId", nullptr}},
       "Ce nom de chapitre existe déjà."},
      {"given id skips the check", {{"bookId", book}, {"title", "Le Départ"}, {"chapterOrder", 2}, {"chapterId", "c-9"}},
       nullptr},
      {"an existing id", {{"bookId", book}, {"title", "Autre"}, {"chapterOrder", 3}, {"chapterId", "c-9"}},
       "Impossible d'ajouter le chapitre."},
      {"another book", {{"bookId", "book-2"}, {"title", "Le Départ"}, {"chapterOrder", 1}}, nullptr},
      {"a book that does not exist", {{"bookId", "nope"}, {"title", "Ailleurs"}, {"chapterOrder", 1}},
       "Impossible d'ajouter le chapitre."},
  };
  for (const auto& c : cases) {
    // Names the case in any failure reported inside this iteration.
    SCOPED_TRACE(c.name);
    if (c.refusal) {
      EXPECT_EQ(add_refusal(c.data), c.refusal);
    } else {
      // Accepted adds must succeed; what they answer is not checked here.
      ok("add_chapter", json{{"data", c.data}}.dump());
    }
  }
  EXPECT_EQ(text("SELECT chapter_id FROM book_chapters WHERE chapter_order=2"), "c-9");
  // Three rows: the first chapter, c-9 and the one in book-2; every refused case added nothing.
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapters"), 3);
}

TEST_F(ChapterCommands, UpdateRetitlesAndMovesOnlyTheUsersChapter) {
  const auto one = add_chapter("Un", 1);
  const auto two = add_chapter("Deux", 2);
  // last_update is forced to 5, so a touched row shows a larger value and an untouched one stays
  // at 5.
  sql("UPDATE book_chapters SET last_update=5");
  // Moving "Deux" to order 0 puts it before "Un" at order 1, and the title it takes is "Un"
  // itself; update does no duplicate check.
  EXPECT_TRUE(ok("update_chapter", json{{"data", {{"chapterId", two}, {"title", "Un"}, {"chapterOrder", 0}}}}.dump()));
  EXPECT_EQ(chapters()[0]["chapterId"], two) << "a title may repeat another chapter's, and the order moved";
  EXPECT_EQ(chapters()[0]["title"], "Un");
  // The hash is recomputed from the new title.
  EXPECT_EQ(text("SELECT hashed_title FROM book_chapters WHERE chapter_id='" + two + "'"),
            crypto::encryption::hash_element("Un"));
  EXPECT_GT(count("SELECT last_update FROM book_chapters WHERE chapter_id='" + two + "'"), 5);

  // A chapter of another user in another book, written directly so no command of user-1 has
  // touched it.
  sql("INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('book-x','user-2','t','h');"
      "INSERT INTO book_chapters (chapter_id, book_id, author_id, title, hashed_title, chapter_order) "
      "VALUES ('theirs','book-x','user-2','x','h',1)");
  // Both an unknown id and another user's chapter answer false rather than being refused.
  for (const char* id : {"unknown", "theirs"}) {
    EXPECT_FALSE(ok("update_chapter", json{{"data", {{"chapterId", id}, {"title", "T"}, {"chapterOrder", 1}}}}.dump()))
        << id;
  }
  // The other user's chapter keeps its title.
  EXPECT_EQ(text("SELECT title FROM book_chapters WHERE chapter_id='theirs'"), "x");
  // The chapter that was not updated keeps last_update 5.
  EXPECT_EQ(count("SELECT last_update FROM book_chapters WHERE chapter_id='" + one + "'"), 5);
}

TEST_F(ChapterCommands, RemovalDeletesVersionsAndRecordsOneTombstonePerChapter) {
  const auto one = add_chapter("Un", 1);
  const auto two = add_chapter("Deux", 2);
  // Two saved versions and an open, so there are content rows and a last-opened record for the
  // removal to clear.
  save(one, 2, test_support::paragraph_document("a"));
  save(one, 3, test_support::paragraph_document("b"));
  open(one, 3);

  // An unknown id answers false and leaves no tombstone.
  EXPECT_FALSE(remove("unknown", 1700000000));
  EXPECT_EQ(count("SELECT COUNT(*) FROM removed_items"), 0);

  EXPECT_TRUE(remove(one, 1700000000));
  // Removal deletes every saved version of the chapter and the last-opened record that pointed at
  // it.
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_content"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM user_last_chapter"), 0);
  // The tombstone uses the chapter id as both removal_id and entity_id, names book_chapters, the
  // book and the user, and keeps deleted_at as sent.
  EXPECT_EQ(text("SELECT removal_id || '|' || table_name || '|' || entity_id || '|' || book_id || '|' || user_id || "
                 "'|' || deleted_at FROM removed_items"),
            one + "|book_chapters|" + one + "|book-1|user-1|1700000000");

  // A deletion time sent in milliseconds is stored in seconds.
  EXPECT_TRUE(remove(two, 1700000123456));
  // 1700000123456 is taken as milliseconds and divided by 1000, dropping the fraction: 1700000123.
  EXPECT_EQ(count("SELECT deleted_at FROM removed_items WHERE entity_id='" + two + "'"), 1700000123);
  // One tombstone per removed chapter: two removals, two rows.
  EXPECT_EQ(count("SELECT COUNT(*) FROM removed_items"), 2);
  EXPECT_EQ(chapters(), Answer::array());
}

TEST_F(ChapterCommands, ATombstoneThatCannotBeRecordedKeepsTheChapter) {
  const auto one = add_chapter("Un", 1);
  save(one, 2, test_support::paragraph_document("a"));
  // The trigger aborts every insert into removed_items, so the tombstone step fails.
  sql("CREATE TRIGGER refuse_tombstones BEFORE INSERT ON removed_items BEGIN SELECT RAISE(ABORT, 'no'); END");
  // The refusal carries the tombstone's message, and neither the chapter nor its saved version is
  // deleted.
  EXPECT_EQ(refused("remove_chapter", json{{"data", {{"chapterId", one}, {"bookId", book}, {"deletedAt", 1}}}}.dump()),
            "Impossible d'enregistrer la suppression.");
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapters"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapter_content"), 1);
  EXPECT_EQ(text("PRAGMA integrity_check"), "ok");
}

TEST_F(ChapterCommands, OpeningAVersionRecordsItAsLastOpened) {
  const auto one = add_chapter("Un", 1);
  const auto doc = test_support::paragraph_document("Il était une fois");
  // The fourth argument is the version's own word count, 17. get_whole_chapter does not show it,
  // whereas the get_last_chapter fallback below shows the version's count.
  save(one, 2, doc, 17);
  sql("UPDATE book_chapters SET words_count=42");

  // The content comes back as the document's JSON text in a string, not as a nested object.
  EXPECT_EQ(open(one, 2).dump(),
            Answer({{"chapterId", one},
                  {"title", "Un"},
                  {"chapterOrder", 1},
                  {"chapterContent", {{"version", 2}, {"content", doc.dump()}, {"wordsCount", 42}}}})
                .dump())
      << "the size shown is the chapter's own figure, not the version's";

  // A version without text opens empty and is still recorded.
  EXPECT_EQ(open(one, 5)["chapterContent"].dump(), Answer({{"version", 5}, {"content", ""}, {"wordsCount", 42}}).dump());
  // Opening version 5, which has no saved text, replaced the book's record: it now points at
  // version 5.
  EXPECT_EQ(text("SELECT chapter_id || '|' || version FROM user_last_chapter WHERE book_id='book-1'"), one + "|5");

  sql("INSERT INTO velk_books (book_id, author_id, title, hashed_title) VALUES ('book-x','user-2','t','h');"
      "INSERT INTO book_chapters (chapter_id, book_id, author_id, title, hashed_title, chapter_order) "
      "VALUES ('theirs','book-x','user-2','x','h',1)");
  // Another user's chapter is refused as not found, even though the id exists.
  EXPECT_EQ(refused("get_whole_chapter", R"({"data":{"id":"theirs","bookId":"book-1","version":2}})"),
            "Aucun chapitre trouvé avec cet ID.");
  EXPECT_EQ(text("SELECT chapter_id FROM user_last_chapter"), one) << "a refused open records nothing";

  // The record and the answer are one unit: a title that no longer decrypts
  // fails the open and leaves the previous record in place.
  const auto two = add_chapter("Deux", 2);
  // The stored title is replaced with text that is not in the encrypted form.
  sql("UPDATE book_chapters SET title='abîmé' WHERE chapter_id='" + two + "'");
  EXPECT_EQ(refused("get_whole_chapter", Answer({{"data", {{"id", two}, {"bookId", book}, {"version", 2}}}}).dump()),
            "Invalid encrypted data format, expected 'iv:data'");
  // The refused open left the record pointing at the first chapter.
  EXPECT_EQ(text("SELECT chapter_id FROM user_last_chapter"), one);
}

TEST_F(ChapterCommands, LastChapterFallsBackToTheHighestOrderedChapter) {
  // With no chapters the answer is null.
  EXPECT_TRUE(ok("get_last_chapter", R"({"bookId":"book-1"})").is_null()) << "a book without chapters";

  const auto sheet = add_chapter("Le livre", -1);
  // A chapter with no saved version, never opened, is answered with version 2, empty content and 0
  // words.
  auto only_sheet = ok("get_last_chapter", R"({"bookId":"book-1"})");
  EXPECT_EQ(only_sheet["chapterId"], sheet);
  EXPECT_EQ(only_sheet["chapterContent"].dump(), Answer({{"version", 2}, {"content", ""}, {"wordsCount", 0}}).dump());

  const auto one = add_chapter("Un", 1);
  const auto three = add_chapter("Trois", 3);
  save(three, 2, test_support::paragraph_document("brouillon"), 9);
  save(three, 4, test_support::paragraph_document("révision"), 8);
  // Chapter "Un" holds the highest version, 5, but "Trois" has the highest order, so the fallback
  // picks "Trois".
  save(one, 5, test_support::paragraph_document("fin"), 3);

  auto fallback = ok("get_last_chapter", R"({"bookId":"book-1"})");
  EXPECT_EQ(fallback["chapterId"], three);
  EXPECT_EQ(fallback["chapterContent"].dump(),
            Answer({{"version", 4}, {"content", test_support::paragraph_document("révision").dump()}, {"wordsCount", 8}})
                .dump())
      << "its newest version, with that version's size";
  EXPECT_EQ(count("SELECT COUNT(*) FROM user_last_chapter"), 0) << "the fallback records nothing";

  // An explicit open records ("Un", 5), which then takes precedence over the fallback.
  open(one, 5);
  auto recorded = ok("get_last_chapter", R"({"bookId":"book-1"})");
  EXPECT_EQ(recorded["chapterId"], one);
  EXPECT_EQ(recorded["chapterContent"]["version"], 5);

  // Removing the recorded chapter also deletes its record, so the answer falls back to the highest
  // order again.
  remove(one, 1);
  EXPECT_EQ(ok("get_last_chapter", R"({"bookId":"book-1"})")["chapterId"], three);
}

TEST_F(ChapterCommands, ListsOfOtherBooksAreEmptyButStillNeedTheKey) {
  add_chapter("Un", 1);
  // Another book's list is empty, not refused, while the key is present.
  EXPECT_EQ(ok("get_chapters", R"({"bookId":"book-elsewhere"})"), Answer::array());
  // With every chapter deleted there is nothing to decrypt, yet the list is still refused once the
  // key is gone.
  sql("DELETE FROM book_chapters");
  lose_key();
  EXPECT_EQ(refused("get_chapters", R"({"bookId":"book-1"})"), "No encryption key for user user-1");
}

// Every refusal of the chapter commands, in the order the road meets them:
// the argument reader, the session, the key, the store.
TEST_F(ChapterCommands, RefusalTexts) {
  struct Case {
    const char* command;
    const char* arguments;
    const char* refusal;
  };
  // Object and array forms are both checked: AddChapterData's array takes 4 positions,
  // RemoveChapterData's 3, and update_chapter refuses 4. Only the last case passes argument
  // reading, session and key and reaches the store.
  const Case cases[] = {
      {"get_chapters", R"({})",
       "invalid args `bookId` for command `get_chapters`: command get_chapters missing required key bookId"},
      {"get_chapters", R"({"bookId":3})",
       "invalid args `bookId` for command `get_chapters`: invalid type: integer `3`, expected a string"},
      {"add_chapter", R"({"data":{"bookId":"book-1","chapterOrder":1}})",
       "invalid args `data` for command `add_chapter`: missing field `title`"},
      {"add_chapter", R"({"data":{"bookId":"book-1","title":"T","chapterOrder":1.5}})",
       "invalid args `data` for command `add_chapter`: invalid type: floating point `1.5`, expected i64"},
      {"add_chapter", R"({"data":"T"})",
       "invalid args `data` for command `add_chapter`: invalid type: string \"T\", expected struct AddChapterData"},
      {"add_chapter", R"({"data":["book-1","T",1]})",
       "invalid args `data` for command `add_chapter`: invalid length 3, expected struct AddChapterData with 4 "
       "elements"},
      {"update_chapter", R"({"data":{"chapterId":"c","title":"T"}})",
       "invalid args `data` for command `update_chapter`: missing field `chapterOrder`"},
      {"update_chapter", R"({"data":["c","T",1,2]})",
       "invalid args `data` for command `update_chapter`: invalid length 4, expected fewer elements in array"},
      {"remove_chapter", R"({"data":{"chapterId":"c","bookId":"book-1","deletedAt":"now"}})",
       "invalid args `data` for command `remove_chapter`: invalid type: string \"now\", expected i64"},
      {"remove_chapter", R"({"data":["c"]})",
       "invalid args `data` for command `remove_chapter`: invalid length 1, expected struct RemoveChapterData with 3 "
       "elements"},
      {"get_whole_chapter", R"({"data":{"id":"c","version":2}})",
       "invalid args `data` for command `get_whole_chapter`: missing field `bookId`"},
      {"get_whole_chapter", R"({"data":{"id":"c","bookId":"book-1","version":null}})",
       "invalid args `data` for command `get_whole_chapter`: invalid type: null, expected i64"},
      {"get_last_chapter", R"({"bookId":null})",
       "invalid args `bookId` for command `get_last_chapter`: invalid type: null, expected a string"},
      {"get_whole_chapter", R"({"data":{"id":"nope","bookId":"book-1","version":2}})",
       "Aucun chapitre trouvé avec cet ID."},
  };
  // Each refusal text must match exactly.
  for (const auto& c : cases) EXPECT_EQ(refused(c.command, c.arguments), c.refusal) << c.command << " " << c.arguments;

  // The array form reads by position.
  const auto id = ok("add_chapter", R"({"data":["book-1","Par position",4,null]})").get<std::string>();
  // get_whole_chapter's array form is id, bookId, version; the chapter added by position comes
  // back with order 4.
  EXPECT_EQ(ok("get_whole_chapter", json{{"data", json::array({id, "book-1", 2})}}.dump())["chapterOrder"], 4);
}

TEST_F(ChapterCommands, WithoutASessionOrAKeyNothingRuns) {
  const auto id = add_chapter("Un", 1);
  // The key goes after the chapter exists, so commands are refused at the key even where the
  // chapter could be found.
  lose_key();
  const std::string no_key = "No encryption key for user user-1";
  EXPECT_EQ(refused("add_chapter", R"({"data":{"bookId":"book-1","title":"Un","chapterOrder":2}})"), no_key)
      << "the key is read before the duplicate check";
  // Update and open are refused in the same way.
  EXPECT_EQ(refused("update_chapter", json{{"data", {{"chapterId", id}, {"title", "T"}, {"chapterOrder", 1}}}}.dump()),
            no_key);
  EXPECT_EQ(refused("get_whole_chapter", json{{"data", {{"id", id}, {"bookId", book}, {"version", 2}}}}.dump()), no_key);
  // The refused open recorded no last chapter.
  EXPECT_EQ(count("SELECT COUNT(*) FROM user_last_chapter"), 0);

  // Through lock() the shared session is reached; clearing user_id leaves it with no signed-in
  // user.
  state().session->lock()->user_id.reset();
  for (const char* command : {"get_chapters", "get_last_chapter"}) {
    // The key is also gone at this point, yet the session refusal is the one given.
    EXPECT_EQ(refused(command, R"({"bookId":"book-1"})"), "No user session. Please log in first.");
  }
  EXPECT_EQ(refused("remove_chapter", json{{"data", {{"chapterId", id}, {"bookId", book}, {"deletedAt", 1}}}}.dump()),
            "No user session. Please log in first.");
  // The refused removal left the chapter in place.
  EXPECT_EQ(count("SELECT COUNT(*) FROM book_chapters"), 1);
}

TEST_F(ChapterCommands, MessagesFollowTheLanguageFlag) {
  add_chapter("Un", 1);
  // With the session's language flag set, the same refusals come in English; "un" in lower case is
  // still a duplicate of "Un".
  state().session->lock()->is_english = true;
  EXPECT_EQ(refused("add_chapter", R"({"data":{"bookId":"book-1","title":"un","chapterOrder":2}})"),
            "This chapter name already exists.");
  EXPECT_EQ(refused("get_whole_chapter", R"({"data":{"id":"nope","bookId":"book-1","version":2}})"),
            "No chapter found with this ID.");
}

}  // namespace
