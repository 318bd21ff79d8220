// The book commands through the real command road: JSON in, JSON out, a
// real database file, the stored rows looked at directly.
#include <gtest/gtest.h>

#include "crypto/encryption.hpp"
#include "support/signed_in_user.hpp"

namespace {

using test_support::is_field_cipher;
using test_support::Json;
using test_support::SignedInUser;

std::string create(SignedInUser& user, const Json& data) {
  return user.ok("create_book", Json{{"data", data}}.dump()).get<std::string>();
}

TEST(BookCommands, CreatedBookAnswersItsPropsInOrder) {
  SignedInUser user;
  const auto id = create(user, {{"title", "Dune"},
                                {"subTitle", "Messiah"},
                                {"summary", "Sand."},
                                {"serieId", 3},
                                {"desiredReleaseDate", "2026-05-01"},
                                {"desiredWordCount", 90000}});
  // 36 characters with '4' at index 14 is the canonical text form of a version 4 UUID.
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id[14], '4');

  const std::string expected =
      R"({"bookId":")" + id +
      R"(","authorId":"user-1","title":"Dune","subTitle":"Messiah","summary":"Sand.","serie":3,"seriesId":null,)"
      R"("publicationDate":"2026-05-01","desiredWordCount":90000,"totalWordCount":0,"coverImage":"","bookMeta":null,)"
      R"("tools":{"characters":false,"worlds":false,"locations":false,"spells":false,"notes":false},"isPublished":false})";
  // Both commands answer the same full object.
  for (const char* command : {"get_book", "get_book_basic_information"}) {
    auto reply = user.call(command, Json{{"bookId", id}}.dump());
    EXPECT_TRUE(reply.resolved);
    EXPECT_EQ(reply.value.dump(), expected) << command;
  }

  // Entries in the list answer tools and seriesId as null.
  auto list = user.ok("get_books");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["title"], "Dune");
  EXPECT_TRUE(list[0]["tools"].is_null());
  EXPECT_TRUE(list[0]["seriesId"].is_null());
}

TEST(BookCommands, StoredRowsHoldCipherTextHashesAndPlainIds) {
  SignedInUser user;
  struct Case {
    Json data;
    bool has_sub_title;
  };
  const Case cases[] = {
      {{{"title", "  Le Désert "}, {"subTitle", "Tome Un"}, {"summary", "Du sable."}}, true},
      {{{"title", "Dune"}}, false},
  };
  for (const auto& c : cases) {
    const auto before = helpers::timestamp_in_seconds();
    const auto id = create(user, c.data);
    // The columns are read by position in the order the SELECT lists them.
    auto row = user.rows(
        "SELECT book_id, author_id, title, hashed_title, sub_title, hashed_sub_title, summary, serie_id, "
        "desired_release_date, desired_word_count, words_count, cover_image, last_update FROM velk_books "
        "WHERE book_id = '" + id + "'")[0];
    const std::string title = c.data["title"];
    EXPECT_EQ(row[0], id);
    EXPECT_EQ(row[1], "user-1");
    EXPECT_TRUE(is_field_cipher(row[2])) << row[2];
    // The title decrypts exactly as sent, blanks included, as with "  Le Désert ".
    EXPECT_EQ(user.decrypt(row[2]), title);
    // The stored hash is hash_element of the title as sent.
    EXPECT_EQ(row[3], crypto::encryption::hash_element(title));
    if (c.has_sub_title) {
      EXPECT_TRUE(is_field_cipher(row[4]));
      EXPECT_EQ(user.decrypt(row[4]), c.data["subTitle"]);
      EXPECT_EQ(row[5], crypto::encryption::hash_element(c.data["subTitle"].get<std::string>()));
      EXPECT_EQ(user.decrypt(row[6]), c.data["summary"]);
    } else {
      // No subtitle: the empty text, neither encrypted nor hashed.
      EXPECT_EQ(row[4], "");
      EXPECT_EQ(row[5], "");
      EXPECT_EQ(row[6], "");
    }
    // Fields that were not sent: serie_id is 0, the release date is NULL, the desired count is 0,
    // and words_count and the cover are NULL.
    EXPECT_EQ(row[7], 0);
    EXPECT_TRUE(row[8].is_null());
    EXPECT_EQ(row[9], 0);
    EXPECT_TRUE(row[10].is_null());
    EXPECT_TRUE(row[11].is_null());
    // last_update falls inside the call's window, in seconds.
    EXPECT_GE(row[12].get<std::int64_t>(), before);
    EXPECT_LE(row[12].get<std::int64_t>(), helpers::timestamp_in_seconds());
  }
  // Creating a book writes no book_tools row.
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM book_tools")[0][0], 0);
}

TEST(BookCommands, DuplicateTitleRuleComparesNameHashes) {
  struct Case {
    const char* name;
    Json existing;
    Json created;
    const char* refusal;  // nullptr: accepted
  };
  // The refusal repeats the new book's title and subtitle as sent, joined by " - ", so a missing
  // subtitle gives "Dune - .". Case and outer blanks do not make a title different, while a
  // subtitle does.
  const Case cases[] = {
      {"same title, no subtitle", {{"title", "Dune"}}, {{"title", "Dune"}}, "Tu as déjà un livre intitulé Dune - ."},
      {"case and blanks differ", {{"title", "Dune"}}, {{"title", "  dUNE "}}, "Tu as déjà un livre intitulé   dUNE  - ."},
      {"same title and subtitle",
       {{"title", "Dune"}, {"subTitle", "Messiah"}},
       {{"title", "Dune"}, {"subTitle", "MESSIAH"}},
       "Tu as déjà un livre intitulé Dune - MESSIAH."},
      {"a subtitle makes it another book", {{"title", "Dune"}}, {{"title", "Dune"}, {"subTitle", "Messiah"}}, nullptr},
      {"null subtitle counts as none", {{"title", "Dune"}}, {{"title", "Dune"}, {"subTitle", nullptr}},
       "Tu as déjà un livre intitulé Dune - ."},
  };
  for (const auto& c : cases) {
    // A fresh user for each case, so every case starts with exactly one book.
    SignedInUser user;
    create(user, c.existing);
    if (c.refusal == nullptr) {
      EXPECT_TRUE(user.call("create_book", Json{{"data", c.created}}.dump()).resolved) << c.name;
      continue;
    }
    EXPECT_EQ(user.refused("create_book", Json{{"data", c.created}}.dump()), c.refusal) << c.name;
    // A refused creation writes no row.
    EXPECT_EQ(user.rows("SELECT COUNT(*) FROM velk_books")[0][0], 1) << c.name;
  }
}

TEST(BookCommands, DuplicateRuleSpeaksTheSessionLanguageAndIgnoresDownloadedNullHashes) {
  SignedInUser user;
  user.use_english(true);
  create(user, {{"title", "Dune"}});
  // In English the refusal keeps the same "title - subtitle." shape.
  EXPECT_EQ(user.refused("create_book", R"({"data":{"title":"Dune"}})"), "You already have a book named Dune - .");

  // A downloaded book may carry a NULL subtitle hash: it never matches.
  user.run_sql("INSERT INTO velk_books (book_id, author_id, title, hashed_title, hashed_sub_title, last_update) "
               "VALUES ('downloaded', 'user-1', 'x', '" + crypto::encryption::hash_element("Arrakis") + "', NULL, 5)");
  EXPECT_TRUE(user.call("create_book", R"({"data":{"title":"Arrakis"}})").resolved);
}

TEST(BookCommands, ArgumentsAreReadBeforeAnythingRuns) {
  SignedInUser user;
  struct Case {
    const char* command;
    const char* arguments;
    const char* refusal;  // nullptr: accepted
  };
  const Case cases[] = {
      {"create_book", R"({"data":["Dune",null,null,null,null,null]})", nullptr},
      {"create_book", R"({"data":["Dune2",null,null,null,null]})",
       "invalid args `data` for command `create_book`: invalid length 5, expected struct CreateBookData with 6 elements"},
      {"create_book", R"({"data":{"title":"Dune3","desiredWordCount":1.5}})",
       "invalid args `data` for command `create_book`: invalid type: floating point `1.5`, expected i64"},
      {"create_book", R"({"data":{"subTitle":"x"}})",
       "invalid args `data` for command `create_book`: missing field `title`"},
      {"create_book", R"({})",
       "invalid args `data` for command `create_book`: command create_book missing required key data"},
      {"update_book_basic_info", R"({"data":{"bookId":"b","title":"t","subTitle":null,"summary":"","publicationDate":"","wordCount":1}})",
       "invalid args `data` for command `update_book_basic_info`: invalid type: null, expected a string"},
      {"update_book_tool_setting", R"({"data":{"bookId":"b","toolName":"notes","enabled":1}})",
       "invalid args `data` for command `update_book_tool_setting`: invalid type: integer `1`, expected a boolean"},
      {"delete_book", R"({"data":{"id":"b","deletedAt":12.5}})",
       "invalid args `data` for command `delete_book`: invalid type: floating point `12.5`, expected i64"},
      {"get_book", R"({"bookId":7})", "invalid args `bookId` for command `get_book`: invalid type: integer `7`, expected a string"},
  };
  for (const auto& c : cases) {
    auto reply = user.call(c.command, c.arguments);
    if (c.refusal == nullptr) {
      EXPECT_TRUE(reply.resolved) << c.arguments << " -> " << reply.value.dump();
    } else {
      // update_book_basic_info, update_book_tool_setting and delete_book are refused before
      // anything touches book "b".
      EXPECT_EQ(reply.value, c.refusal) << c.arguments;
    }
  }
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM velk_books")[0][0], 1);
}

TEST(BookCommands, OnlyTheUsersOwnBooksAreReadOrWritten) {
  SignedInUser user;
  const auto mine = create(user, {{"title", "Mine"}});
  // A book owned by user-2 in the same database.
  user.run_sql("INSERT INTO velk_books (book_id, author_id, title, hashed_title, last_update) "
               "VALUES ('foreign', 'user-2', 'x', 'h', 0)");
  const std::string update_foreign =
      R"({"data":{"bookId":"foreign","title":"T","subTitle":"","summary":"","publicationDate":"","wordCount":0}})";
  struct Case {
    const char* command;
    std::string arguments;
    Json answer;  // a string: the refusal text
    bool refused;
  };
  // Reading a foreign book and reading an absent one give the same refusal. The update and delete
  // calls resolve with false instead of refusing.
  const Case cases[] = {
      {"get_book", R"({"bookId":"foreign"})", "Livre non trouvé.", true},
      {"get_book", R"({"bookId":"absent"})", "Livre non trouvé.", true},
      {"get_book_basic_information", R"({"bookId":"foreign"})", "Livre non trouvé.", true},
      {"update_book_basic_info", update_foreign, false, false},
      {"delete_book", R"({"data":{"id":"foreign","deletedAt":100}})", false, false},
      {"delete_book", R"({"data":{"id":"absent","deletedAt":100}})", false, false},
  };
  for (const auto& c : cases) {
    auto reply = user.call(c.command, c.arguments);
    EXPECT_EQ(reply.resolved, !c.refused) << c.command << " " << c.arguments;
    // Parsing the dump again compares the reply as a JSON value, string or bool.
    EXPECT_EQ(Json::parse(reply.value.dump()), c.answer) << c.command << " " << c.arguments;
  }
  auto list = user.ok("get_books");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["bookId"], mine);
  // The foreign title and its tombstones are left untouched.
  EXPECT_EQ(user.rows("SELECT title FROM velk_books WHERE book_id = 'foreign'")[0][0], "x");
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM removed_items")[0][0], 0);
}

// The list is ordered by the book_id text, highest first, not by insertion order.
TEST(BookCommands, GetBooksOrdersByIdTextDescending) {
  SignedInUser user;
  for (const char* id : {"a-book", "c-book", "b-book"}) {
    user.run_sql(std::string("INSERT INTO velk_books (book_id, author_id, title, hashed_title, last_update) VALUES ('") +
                 id + "', 'user-1', '" + user.encrypt(id) + "', 'h', 0)");
  }
  auto list = user.ok("get_books");
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]["bookId"], "c-book");
  EXPECT_EQ(list[1]["bookId"], "b-book");
  EXPECT_EQ(list[2]["bookId"], "a-book");
  EXPECT_EQ(list[2]["title"], "a-book");
}

TEST(BookCommands, UpdateRewritesEditableFieldsOnly) {
  SignedInUser user;
  const auto first = create(user, {{"title", "First"}, {"subTitle", "One"}, {"serieId", 9}});
  create(user, {{"title", "Second"}, {"subTitle", "Two"}});
  // Setting the word count, cover and time by hand shows that the update keeps the first two and
  // rewrites the third.
  user.run_sql("UPDATE velk_books SET words_count = 1234, cover_image = '" + user.encrypt("aGVsbG8=") +
               "', last_update = 1 WHERE book_id = '" + first + "'");

  // Renaming to another book's title and subtitle is allowed: only creation checks.
  EXPECT_EQ(user.ok("update_book_basic_info",
                    Json{{"data",
                          {{"bookId", first},
                           {"title", "Second"},
                           {"subTitle", "Two"},
                           {"summary", "New summary"},
                           {"publicationDate", "2030-01-01"},
                           {"wordCount", 5000}}}}
                        .dump()),
            true);
  auto book = user.ok("get_book", Json{{"bookId", first}}.dump());
  EXPECT_EQ(book["title"], "Second");
  EXPECT_EQ(book["summary"], "New summary");
  EXPECT_EQ(book["serie"], 0);
  EXPECT_EQ(book["publicationDate"], "2030-01-01");
  // The wordCount sent becomes the desired word count, while totalWordCount keeps the stored 1234.
  EXPECT_EQ(book["desiredWordCount"], 5000);
  EXPECT_EQ(book["totalWordCount"], 1234);
  // The cover is answered decrypted.
  EXPECT_EQ(book["coverImage"], "aGVsbG8=");

  // An empty subtitle is stored as the empty text in both columns.
  user.ok("update_book_basic_info",
          Json{{"data",
                {{"bookId", first},
                 {"title", "Second"},
                 {"subTitle", ""},
                 {"summary", ""},
                 {"publicationDate", ""},
                 {"wordCount", 0}}}}
              .dump());
  // The expression "last_update > 1" yields 1 when the update rewrote the time.
  auto row = user.rows("SELECT sub_title, hashed_sub_title, summary, last_update > 1 FROM velk_books WHERE book_id = '" +
                       first + "'")[0];
  EXPECT_EQ(row, Json::parse(R"(["", "", "", 1])"));
  EXPECT_EQ(user.ok("get_book", Json{{"bookId", first}}.dump())["subTitle"], "");
}

TEST(BookCommands, ToolSwitchesFollowTheExactlyOneRule) {
  SignedInUser user;
  const auto id = create(user, {{"title", "Tools"}});
  // Answers the whole reply, so that refusals can be compared as well.
  auto set = [&](const char* tool, bool enabled) {
    return user.call("update_book_tool_setting",
                     Json{{"data", {{"bookId", id}, {"toolName", tool}, {"enabled", enabled}}}}.dump());
  };
  // Reads the five switches of this book's single tool row, in a fixed column order.
  auto switches = [&] {
    return user.rows("SELECT characters_enabled, worlds_enabled, locations_enabled, spells_enabled, notes_enabled "
                     "FROM book_tools WHERE book_id = '" + id + "'");
  };

  // The first change creates the row with only that switch possibly on.
  EXPECT_EQ(set("characters", true).value, true);
  EXPECT_EQ(switches(), Json::parse("[[1,0,0,0,0]]"));
  EXPECT_EQ(set("notes", true).value, true);
  // Turning characters off leaves notes on, giving [0,0,0,0,1].
  EXPECT_EQ(set("characters", false).value, true);
  EXPECT_EQ(switches(), Json::parse("[[0,0,0,0,1]]"));

  // Names are matched exactly; nothing is written for an unknown one.
  EXPECT_EQ(set("Characters", true).value, "Outil inconnu: Characters");
  EXPECT_EQ(set("characters; DROP TABLE velk_books", true).value, "Outil inconnu: characters; DROP TABLE velk_books");
  EXPECT_EQ(switches(), Json::parse("[[0,0,0,0,1]]"));

  // A value other than 1 stored by the server counts as off.
  user.run_sql("UPDATE book_tools SET spells_enabled = 2, worlds_enabled = 1 WHERE book_id = '" + id + "'");
  // Only a stored 1 reads as on: worlds=1 is true, spells=2 is false.
  EXPECT_EQ(user.ok("get_book", Json{{"bookId", id}}.dump())["tools"],
            Json::parse(R"({"characters":false,"worlds":true,"locations":false,"spells":false,"notes":true})"));

  // A book that is not there: the insert meets the foreign key.
  auto absent = user.call("update_book_tool_setting",
                          R"({"data":{"bookId":"absent","toolName":"spells","enabled":true}})");
  EXPECT_EQ(absent.value, "Impossible de mettre à jour les paramètres des outils.");
  // Still only the one row of the book created above.
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM book_tools")[0][0], 1);
}

TEST(BookCommands, DeletingABookTakesItsChildrenAndLeavesOneTombstone) {
  SignedInUser user;
  const auto doomed = create(user, {{"title", "Doomed"}});
  const auto kept = create(user, {{"title", "Kept"}});
  // Both books get the same children, so the deletion can be checked against the book that is
  // kept.
  for (const auto& id : {doomed, kept}) {
    user.run_sql(
        "INSERT INTO book_tools (book_id, user_id, characters_enabled) VALUES ('" + id + "', 'user-1', 1);"
        "INSERT INTO book_guide_line (user_id, book_id, tone) VALUES ('user-1', '" + id + "', '');"
        "INSERT INTO book_ai_guide_line (user_id, book_id, langue) VALUES ('user-1', '" + id + "', 1);"
        "INSERT INTO book_chapters (chapter_id, book_id, author_id, title) VALUES ('ch-" + id + "', '" + id +
        "', 'user-1', 't');"
        "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('s-" + id + "', 'user-1', 'n', 'h');"
        "INSERT INTO series_books (series_id, book_id) VALUES ('s-" + id + "', '" + id + "');"
        "INSERT INTO notes (note_id, owner_type, owner_id, user_id, title, title_hash) VALUES ('note-" + id +
        "', 'book', '" + id + "', 'user-1', 't', 'h');");
  }

  // The time sent is already in seconds.
  EXPECT_EQ(user.ok("delete_book", Json{{"data", {{"id", doomed}, {"deletedAt", 1700000000}}}}.dump()), true);

  // Each of these tables loses the deleted book's row and keeps the other book's row.
  for (const char* table : {"velk_books", "book_tools", "book_guide_line", "book_ai_guide_line", "book_chapters",
                            "series_books"}) {
    const std::string count = std::string("SELECT COUNT(*) FROM ") + table + " WHERE book_id = '";
    EXPECT_EQ(user.rows(count + doomed + "'")[0][0], 0) << table;
    EXPECT_EQ(user.rows(count + kept + "'")[0][0], 1) << table;
  }
  // Notes have no foreign key and stay; the series itself stays.
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM notes")[0][0], 2);
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM book_series")[0][0], 2);
  // One tombstone: its removal_id and entity_id are the book id, table_name is velk_books, book_id
  // is NULL and removed_time is 0.
  EXPECT_EQ(user.rows("SELECT removal_id, table_name, entity_id, book_id, user_id, deleted_at, removed_time "
                      "FROM removed_items"),
            Json::array({Json::array({doomed, "velk_books", doomed, nullptr, "user-1", 1700000000, 0})}));

  // Deleting it again finds nothing and records nothing.
  EXPECT_EQ(user.ok("delete_book", Json{{"data", {{"id", doomed}, {"deletedAt", 1800000000}}}}.dump()), false);
  // The first deletion time is kept.
  EXPECT_EQ(user.rows("SELECT deleted_at FROM removed_items"), Json::parse("[[1700000000]]"));
  // No row is left pointing at a missing parent.
  EXPECT_EQ(user.rows("PRAGMA foreign_key_check"), Json::array());
}

TEST(BookCommands, DeletionTimesInMillisecondsAreStoredInSeconds) {
  SignedInUser user;
  struct Case {
    std::int64_t sent;
    std::int64_t stored;
  };
  // The 13-digit 1700000000123 is read as milliseconds and stored as 1700000000. 100000000000 and
  // 0 are kept as sent.
  const Case cases[] = {{1700000000, 1700000000}, {1700000000123, 1700000000}, {100000000000, 100000000000}, {0, 0}};
  for (const auto& c : cases) {
    // Each title is different, because creation refuses duplicate titles.
    const auto id = create(user, {{"title", "Book " + std::to_string(c.sent)}});
    user.ok("delete_book", Json{{"data", {{"id", id}, {"deletedAt", c.sent}}}}.dump());
    EXPECT_EQ(user.rows("SELECT deleted_at FROM removed_items WHERE entity_id = '" + id + "'")[0][0], c.stored)
        << c.sent;
  }
}

TEST(BookCommands, AFailingTombstoneLeavesTheBookInPlace) {
  SignedInUser user;
  const auto id = create(user, {{"title", "Survivor"}});
  // The trigger aborts every insert into removed_items, so recording the tombstone fails.
  user.run_sql("INSERT INTO book_tools (book_id, user_id, notes_enabled) VALUES ('" + id + "', 'user-1', 1);"
               "CREATE TRIGGER refuse_tombstones BEFORE INSERT ON removed_items "
               "BEGIN SELECT RAISE(ABORT, 'no tombstones today'); END;");

  EXPECT_EQ(user.refused("delete_book", Json{{"data", {{"id", id}, {"deletedAt", 1700000000}}}}.dump()),
            "Impossible d'enregistrer la suppression.");
  // The book, its tool row and the empty tombstone table are all as they were before the call.
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM velk_books")[0][0], 1);
  EXPECT_EQ(user.rows("SELECT notes_enabled FROM book_tools")[0][0], 1);
  EXPECT_EQ(user.rows("SELECT COUNT(*) FROM removed_items")[0][0], 0);
  EXPECT_EQ(user.rows("PRAGMA integrity_check"), Json::parse(R"([["ok"]])"));

  // Once recording works again the same call goes through.
  user.run_sql("DROP TRIGGER refuse_tombstones");
  EXPECT_EQ(user.ok("delete_book", Json{{"data", {{"id", id}, {"deletedAt", 1700000000}}}}.dump()), true);
}

TEST(BookCommands, DownloadedCoverImageAnswersItsPlainText) {
  SignedInUser user;
  // The cover is stored encrypted, sub_title and summary are NULL, and serie_id is not set.
  user.run_sql("INSERT INTO velk_books (book_id, author_id, title, hashed_title, sub_title, summary, words_count, "
               "cover_image, last_update) VALUES ('dl', 'user-1', '" + user.encrypt("Downloaded") +
               "', 'h', NULL, NULL, 42, '" + user.encrypt("/9j/4AAQSkZJRg==") + "', 7)");
  auto book = user.ok("get_book", R"({"bookId":"dl"})");
  EXPECT_EQ(book["coverImage"], "/9j/4AAQSkZJRg==");
  // NULL text fields answer as "", and the missing serie as 0.
  EXPECT_EQ(book["subTitle"], "");
  EXPECT_EQ(book["summary"], "");
  EXPECT_EQ(book["serie"], 0);
  EXPECT_EQ(book["totalWordCount"], 42);
  // The list decrypts the cover too.
  EXPECT_EQ(user.ok("get_books")[0]["coverImage"], "/9j/4AAQSkZJRg==");
}

TEST(BookCommands, SessionAndKeyAreCheckedFirst) {
  SignedInUser user;
  create(user, {{"title", "Dune"}});
  // The session now belongs to user-9, who has no encryption key.
  user.sign_in_without_key("user-9");
  // The key is read before the list, so a user without books fails too.
  EXPECT_EQ(user.refused("get_books"), "No encryption key for user user-9");
  EXPECT_EQ(user.refused("create_book", R"({"data":{"title":"x"}})"), "No encryption key for user user-9");

  // A fresh state with no signed-in user.
  app::AppState nobody = app::make_app_state(std::filesystem::temp_directory_path());
  // An empty call, which is enough to reach the session check.
  app::CommandCall call;
  auto reply = app::dispatch_or_refuse(nobody, "get_books", call);
  EXPECT_EQ(reply.value, "No user session. Please log in first.");
}

}  // namespace
