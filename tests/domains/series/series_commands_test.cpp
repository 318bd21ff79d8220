// The series commands through the real command road.
#include <gtest/gtest.h>

#include "crypto/encryption.hpp"
#include "support/signed_in_user.hpp"

namespace {

using test_support::is_field_cipher;
using test_support::Json;
using test_support::SignedInUser;

// gtest builds a new fixture object for every test, so each test gets its own SignedInUser and
// four books created through create_book; books_ maps each title to the id that command answered.
class SeriesCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // The titles "A" to "D" double as the keys of books_, and the tests refer to the books only by
    // these titles.
    for (const char* title : {"A", "B", "C", "D"}) {
      books_[title] = user_.ok("create_book", Json{{"data", {{"title", title}}}}.dump()).get<std::string>();
    }
  }

  // Every series command takes its fields under a "data" key; this wraps them, calls create_series
  // and returns the new series id as a string.
  std::string create_series(const Json& data) {
    return user_.ok("create_series", Json{{"data", data}}.dump()).get<std::string>();
  }

  // Book title -> order number, read from the stored links.
  Json orders(const std::string& series_id) {
    // One query per known book; a book with no link in the series is left out, so comparing with
    // an expected object checks both which books are linked and their numbers, e.g. A, B, C with B
    // removed reads {"A":1,"C":3}.
    Json by_title = Json::object();
    for (const auto& [title, id] : books_) {
      auto row = user_.rows("SELECT book_order FROM series_books WHERE series_id = '" + series_id +
                            "' AND book_id = '" + id + "'");
      if (!row.empty()) by_title[title] = row[0][0];
    }
    return by_title;
  }

  // Keeps the order of the given titles, which is what bookIds order numbers are taken from;
  // books_.at throws on a title that was never created.
  Json ids(std::initializer_list<const char*> titles) {
    Json list = Json::array();
    for (const char* title : titles) list.push_back(books_.at(title));
    return list;
  }

  SignedInUser user_;
  std::map<std::string, std::string> books_;
};

TEST_F(SeriesCommands, CreatedSeriesReadsBackInEveryView) {
  const auto id = create_series({{"name", "Saga"}, {"description", "Long story"}, {"bookIds", ids({"B", "A"})}});
  // Only the length of the returned id is checked: 36 characters, the length of a UUID in its
  // usual text form.
  ASSERT_EQ(id.size(), 36u);

  auto detail = user_.call("get_series_detail", Json{{"data", {{"seriesId", id}}}}.dump());
  // Comparing the whole dump pins the key order and the numbering: bookIds given as B then A give
  // B order 1 and A order 2, books come back in that order, and the never-set cover reads null.
  EXPECT_EQ(detail.value.dump(),
            R"({"id":")" + id + R"(","name":"Saga","description":"Long story","coverImage":null,"books":[)"
            R"({"bookId":")" + books_["B"] + R"(","title":"B","order":1,"coverImage":null},)"
            R"({"bookId":")" + books_["A"] + R"(","title":"A","order":2,"coverImage":null}]})");
  // get_series_books must answer exactly the books array of the detail.
  EXPECT_EQ(user_.ok("get_series_books", Json{{"data", {{"seriesId", id}}}}.dump()),
            Json::parse(detail.value.dump())["books"]);

  auto list = user_.call("get_series_list");
  ASSERT_TRUE(list.resolved);
  std::vector<std::string> keys;
  // The keys are read in the order the answer holds them, so this checks the key order of a list
  // item and not just its content.
  for (const auto& [key, value] : list.value[0].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "description", "coverImage", "bookCount", "bookIds"}));
  auto item = Json::parse(list.value.dump())[0];
  EXPECT_EQ(item["id"], id);
  EXPECT_EQ(item["name"], "Saga");
  EXPECT_EQ(item["description"], "Long story");
  EXPECT_TRUE(item["coverImage"].is_null());
  EXPECT_EQ(item["bookCount"], 2);
  // The list does not promise an order for bookIds, so both sides are sorted before comparing.
  std::vector<std::string> listed = item["bookIds"];
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> expected{books_["A"], books_["B"]};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);

  // A linked book answers its series id; C is in no series and answers null.
  EXPECT_EQ(user_.ok("get_series_for_book", Json{{"data", {{"bookId", books_["A"]}}}}.dump()), id);
  EXPECT_TRUE(user_.ok("get_series_for_book", Json{{"data", {{"bookId", books_["C"]}}}}.dump()).is_null());
  // get_book names a series holding the book; get_books never does.
  EXPECT_EQ(user_.ok("get_book", Json{{"bookId", books_["A"]}}.dump())["seriesId"], id);
  for (const auto& book : user_.ok("get_books")) EXPECT_TRUE(book["seriesId"].is_null());
}

TEST_F(SeriesCommands, StoredSeriesRowHoldsCipherTextAndTheNameHash) {
  // The name is given with spaces around it to show how the stored text and the hash treat them
  // differently.
  const auto id = create_series({{"name", " Saga "}, {"description", "Long story"}});
  auto row = user_.rows("SELECT series_id, user_id, name, hashed_name, description, cover_image, last_update "
                        "FROM book_series WHERE series_id = '" + id + "'")[0];
  EXPECT_EQ(row[0], id);
  // "user-1" is the id the SignedInUser is signed in as; the series is owned by it.
  EXPECT_EQ(row[1], "user-1");
  EXPECT_TRUE(is_field_cipher(row[2]));
  // The encrypted name keeps the spaces exactly as sent.
  EXPECT_EQ(user_.decrypt(row[2]), " Saga ");
  // The hash is taken of the trimmed, lowercased name, so " Saga " hashes as "saga".
  EXPECT_EQ(row[3], crypto::encryption::hash_element("saga"));
  EXPECT_TRUE(is_field_cipher(row[4]));
  EXPECT_EQ(user_.decrypt(row[4]), "Long story");
  EXPECT_TRUE(row[5].is_null());
  // Creation stamps last_update with a positive value.
  EXPECT_GT(row[6].get<std::int64_t>(), 0);
}

TEST_F(SeriesCommands, CreateAcceptsEveryFormOfNoBooksAndNoDescription) {
  // The four forms: fields missing, fields null, an empty description with an empty list, and the
  // positional form [name, description, bookIds].
  const char* forms[] = {
      R"({"name":"S"})",
      R"({"name":"S","description":null,"bookIds":null})",
      R"({"name":"S","description":"","bookIds":[]})",
      R"(["S","",null])",
  };
  for (const char* form : forms) {
    const auto id = user_.ok("create_series", std::string(R"({"data":)") + form + "}").get<std::string>();
    // Every form, the empty string included, stores the description as SQL NULL.
    EXPECT_EQ(user_.rows("SELECT description FROM book_series WHERE series_id = '" + id + "'"),
              Json::parse("[[null]]"))
        << form;
    auto detail = user_.ok("get_series_detail", Json{{"data", {{"seriesId", id}}}}.dump());
    // A NULL description is answered as "", and no books as an empty array.
    EXPECT_EQ(detail["description"], "") << form;
    EXPECT_EQ(detail["books"], Json::array()) << form;
  }
  // Two series may share a name.
  auto list = user_.ok("get_series_list");
  // All four series are named "S", and all four were created, so a repeated name is not refused.
  EXPECT_EQ(list.size(), std::size(forms));
  for (const auto& item : list) {
    EXPECT_EQ(item["bookCount"], 0);
    EXPECT_EQ(item["bookIds"], Json::array());
  }
}

TEST_F(SeriesCommands, CreateIsAllOrNothing) {
  // One unknown id among valid ones refuses the whole creation, even though A comes before it in
  // the list.
  EXPECT_EQ(user_.refused("create_series",
                          Json{{"data", {{"name", "S"}, {"bookIds", {books_["A"], "no-such-book", books_["B"]}}}}}.dump()),
            "Impossible d'ajouter le livre à la série.");
  // Neither the series row nor the link already made for A stays behind.
  EXPECT_EQ(user_.rows("SELECT COUNT(*) FROM book_series")[0][0], 0);
  EXPECT_EQ(user_.rows("SELECT COUNT(*) FROM series_books")[0][0], 0);

  // The same book twice keeps one link, numbered with its later position.
  const auto id = create_series({{"name", "S"}, {"bookIds", ids({"A", "B", "A"})}});
  // Positions count from 1 over the whole list: A at positions 1 and 3 ends with 3, B at position
  // 2 keeps 2.
  EXPECT_EQ(orders(id), Json::parse(R"({"A":3,"B":2})"));
}

TEST_F(SeriesCommands, OrderNumbersAfterAddRemoveAndReorder) {
  using Step = std::pair<const char*, std::vector<const char*>>;  // command, book titles
  struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* orders;
  };
  // Each case starts from A, B, C numbered 1, 2, 3. Adding A, already linked, gives it the highest
  // number plus one, 3 + 1 = 4. In a reorder the number is the position in the sent list even when
  // earlier ids are skipped: D at position 1 is not linked, so C at position 2 gets 2, and B keeps
  // its 2.
  const Case cases[] = {
      {"a removal leaves a gap", {{"remove", {"B"}}}, R"({"A":1,"C":3})"},
      // The highest number + 1, never a number already in use.
      {"an addition after a removal goes last", {{"remove", {"B"}}, {"add", {"D"}}}, R"({"A":1,"C":3,"D":4})"},
      {"adding a linked book moves it last", {{"add", {"A"}}}, R"({"A":4,"B":2,"C":3})"},
      {"reorder numbers by position", {{"reorder", {"C", "B", "A"}}}, R"({"A":3,"B":2,"C":1})"},
      {"reorder skips unlinked ids and keeps unlisted books", {{"reorder", {"D", "C"}}}, R"({"A":1,"B":2,"C":2})"},
      {"an empty reorder changes nothing", {{"reorder", {}}}, R"({"A":1,"B":2,"C":3})"},
      {"remove then add then remove", {{"remove", {"B"}}, {"add", {"B"}}, {"remove", {"B"}}}, R"({"A":1,"C":3})"},
  };
  // Each case builds its own series named after the case, so the cases share no links.
  for (const auto& c : cases) {
    const auto id = create_series({{"name", c.name}, {"bookIds", ids({"A", "B", "C"})}});
    for (const auto& [command, titles] : c.steps) {
      Json answer;
      // A reorder sends the whole title list; add and remove use only the first title of the step.
      if (std::string(command) == "reorder") {
        Json list = Json::array();
        for (const char* title : titles) list.push_back(books_.at(title));
        answer = user_.ok("reorder_series_books", Json{{"data", {{"seriesId", id}, {"bookIds", list}}}}.dump());
      } else if (std::string(command) == "add") {
        answer = user_.ok("add_book_to_series",
                          Json{{"data", {{"seriesId", id}, {"bookId", books_.at(titles[0])}}}}.dump());
      } else {
        // A removal must carry deletedAt, the time written on its tombstone.
        answer = user_.ok(
            "remove_book_from_series",
            Json{{"data", {{"seriesId", id}, {"bookId", books_.at(titles[0])}, {"deletedAt", 1700000000}}}}.dump());
      }
      // Every step here is expected to answer true.
      EXPECT_EQ(answer, true) << c.name << ": " << command;
    }
    EXPECT_EQ(orders(id), Json::parse(c.orders)) << c.name;
  }
}

TEST_F(SeriesCommands, RemovalsAndDeletionsRecordOneTombstoneEach) {
  const auto id = create_series({{"name", "S"}, {"bookIds", ids({"A", "B"})}});
  // A link's tombstone id is the series id and the book id joined by an underscore.
  const std::string link = id + "_" + books_["A"];
  auto remove = [&](const std::string& book, std::int64_t at) {
    return user_.ok("remove_book_from_series",
                    Json{{"data", {{"seriesId", id}, {"bookId", book}, {"deletedAt", at}}}}.dump());
  };

  // A book that is not in the series answers false, not a refusal, and writes no tombstone.
  EXPECT_EQ(remove(books_["C"], 10), false);  // not in the series
  EXPECT_EQ(user_.rows("SELECT COUNT(*) FROM removed_items")[0][0], 0);

  EXPECT_EQ(remove(books_["A"], 1700000000), true);
  user_.ok("add_book_to_series", Json{{"data", {{"seriesId", id}, {"bookId", books_["A"]}}}}.dump());
  // The same link removed twice leaves a single tombstone carrying the later deletedAt,
  // 1700000500.
  EXPECT_EQ(remove(books_["A"], 1700000500), true);
  // For a link the removal id and the entity id are the same text, and book_id stays NULL.
  EXPECT_EQ(user_.rows("SELECT removal_id, table_name, entity_id, book_id, user_id, deleted_at FROM removed_items"),
            Json::array({Json::array({link, "series_books", link, nullptr, "user-1", 1700000500})}));

  // A 13-digit deletedAt is cut to its first ten digits on the tombstone (1700000900123 becomes
  // 1700000900), while the 10-digit values above are stored unchanged.
  EXPECT_EQ(user_.ok("delete_series", Json{{"data", {{"seriesId", id}, {"deletedAt", 1700000900123}}}}.dump()), true);
  EXPECT_EQ(user_.rows("SELECT removal_id, entity_id, book_id, deleted_at FROM removed_items "
                       "WHERE table_name = 'book_series'"),
            Json::array({Json::array({id, id, nullptr, 1700000900})}));
  // The links went with the series, without tombstones of their own; the books stay.
  EXPECT_EQ(user_.rows("SELECT COUNT(*) FROM series_books")[0][0], 0);
  // Two tombstones in all: one for A's link and one for the series; B's link was removed with the
  // series and left none.
  EXPECT_EQ(user_.rows("SELECT COUNT(*) FROM removed_items")[0][0], 2);
  // All four books created in SetUp are still there.
  EXPECT_EQ(user_.rows("SELECT COUNT(*) FROM velk_books")[0][0], 4);
}

TEST_F(SeriesCommands, AbsentOrForeignSeriesIsNotFoundEverywhere) {
  // A second account owning series "foreign", which links user-1's book A.
  user_.run_sql("INSERT INTO velk_users (user_id, username, email, origin_email, origin_username) "
                "VALUES ('user-2', '', '', '', '');"
                "INSERT INTO book_series (series_id, user_id, name, hashed_name) VALUES ('foreign', 'user-2', 'n', 'h');"
                "INSERT INTO series_books (series_id, book_id, book_order) VALUES ('foreign', '" + books_["A"] + "', 1);");
  // A series owned by someone else and one that does not exist must give the same refusal.
  for (const char* series : {"foreign", "absent"}) {
    const std::string s = series;
    // Every command that names a series: updates, deletions, link changes and reads.
    const std::pair<const char*, Json> calls[] = {
        {"update_series", {{"seriesId", s}, {"name", "n"}, {"description", ""}}},
        {"delete_series", {{"seriesId", s}, {"deletedAt", 1}}},
        {"add_book_to_series", {{"seriesId", s}, {"bookId", books_["B"]}}},
        {"remove_book_from_series", {{"seriesId", s}, {"bookId", books_["A"]}, {"deletedAt", 1}}},
        {"reorder_series_books", {{"seriesId", s}, {"bookIds", ids({"A"})}}},
        {"get_series_books", {{"seriesId", s}}},
        {"get_series_detail", {{"seriesId", s}}},
    };
    for (const auto& [command, data] : calls) {
      EXPECT_EQ(user_.refused(command, Json{{"data", data}}.dump()), "Série non trouvée.") << command << " " << s;
    }
  }
  // With English chosen, the same refusal comes in English.
  user_.use_english(true);
  EXPECT_EQ(user_.refused("get_series_detail", R"({"data":{"seriesId":"absent"}})"), "Series not found.");
  // None of the refused calls touched the foreign link, series or tombstones.
  EXPECT_EQ(user_.rows("SELECT series_id, book_id, book_order FROM series_books"),
            Json::array({Json::array({"foreign", books_["A"], 1})}));
  EXPECT_EQ(user_.rows("SELECT COUNT(*) FROM book_series WHERE series_id = 'foreign'")[0][0], 1);
  EXPECT_EQ(user_.rows("SELECT COUNT(*) FROM removed_items")[0][0], 0);
  // The list holds only the user's own series, so the foreign one is absent and the list is empty.
  EXPECT_EQ(user_.ok("get_series_list"), Json::array());
}

TEST_F(SeriesCommands, UpdateRewritesNameAndDescriptionButNotTheCover) {
  const auto id = create_series({{"name", "Old"}, {"description", "Old text"}});
  // The cover is written straight into the row, encrypted, and last_update is set to 1 so the
  // check below can see the update raise it.
  user_.run_sql("UPDATE book_series SET cover_image = '" + user_.encrypt("Y292ZXI=") + "', last_update = 1 "
                "WHERE series_id = '" + id + "'");
  EXPECT_EQ(user_.ok("update_series", Json{{"data", {{"seriesId", id}, {"name", "New"}, {"description", ""}}}}.dump()),
            true);
  // "last_update > 1" comes back as 1 when true. The new name is hashed lowercased, and the empty
  // description is stored as NULL.
  auto row = user_.rows("SELECT hashed_name, description, last_update > 1 FROM book_series")[0];
  EXPECT_EQ(row, Json::array({crypto::encryption::hash_element("new"), nullptr, 1}));
  auto detail = user_.ok("get_series_detail", Json{{"data", {{"seriesId", id}}}}.dump());
  EXPECT_EQ(detail["name"], "New");
  EXPECT_EQ(detail["description"], "");
  // The cover set by SQL decrypts unchanged in both the detail and the list, so update_series left
  // it alone.
  EXPECT_EQ(detail["coverImage"], "Y292ZXI=");
  EXPECT_EQ(user_.ok("get_series_list")[0]["coverImage"], "Y292ZXI=");
}

TEST_F(SeriesCommands, AFailingStatementLeavesTheSeriesAsItWas) {
  const auto id = create_series({{"name", "S"}, {"bookIds", ids({"A", "B", "C"})}});
  // The third renumbering fails: the first two must not stay.
  user_.run_sql("CREATE TRIGGER refuse_c BEFORE UPDATE ON series_books WHEN NEW.book_id = '" + books_["C"] +
                "' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  EXPECT_EQ(user_.refused("reorder_series_books",
                          Json{{"data", {{"seriesId", id}, {"bookIds", ids({"B", "A", "C"})}}}}.dump()),
            "Impossible de réordonner les livres.");
  // All three links keep 1, 2, 3: the two updates made before the failure are not kept either.
  EXPECT_EQ(orders(id), Json::parse(R"({"A":1,"B":2,"C":3})"));

  // A tombstone that cannot be written keeps the link and the series.
  user_.run_sql("CREATE TRIGGER refuse_tombstones BEFORE INSERT ON removed_items "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  // A removal whose tombstone fails is refused as a whole, and the link it would have removed
  // remains.
  EXPECT_EQ(user_.refused("remove_book_from_series",
                          Json{{"data", {{"seriesId", id}, {"bookId", books_["A"]}, {"deletedAt", 5}}}}.dump()),
            "Impossible d'enregistrer la suppression.");
  // Deleting the series fails the same way and keeps the series with its links.
  EXPECT_EQ(user_.refused("delete_series", Json{{"data", {{"seriesId", id}, {"deletedAt", 5}}}}.dump()),
            "Impossible d'enregistrer la suppression.");
  EXPECT_EQ(orders(id), Json::parse(R"({"A":1,"B":2,"C":3})"));
  EXPECT_EQ(user_.rows("SELECT COUNT(*) FROM book_series")[0][0], 1);
}

TEST_F(SeriesCommands, ArgumentRecordsAreReadByTheirTables) {
  struct Case {
    const char* command;
    const char* arguments;
    const char* refusal;
  };
  // These refusals come from reading the arguments, before any command runs. A positional record
  // must have exactly as many values as its struct has fields (3 for create_series, 1 for
  // get_series_books), deletedAt must be an integer, and reorder refuses a null bookIds even
  // though create_series accepts one.
  const Case cases[] = {
      {"create_series", R"({"data":["S",""]})",
       "invalid args `data` for command `create_series`: invalid length 2, expected struct CreateSeriesData with 3 elements"},
      {"create_series", R"({"data":"S"})",
       R"(invalid args `data` for command `create_series`: invalid type: string "S", expected struct CreateSeriesData)"},
      {"delete_series", R"({"data":{"seriesId":"s","deletedAt":12.5}})",
       "invalid args `data` for command `delete_series`: invalid type: floating point `12.5`, expected i64"},
      {"reorder_series_books", R"({"data":{"seriesId":"s","bookIds":null}})",
       "invalid args `data` for command `reorder_series_books`: invalid type: null, expected a sequence"},
      {"get_series_detail", R"({"data":["a","b"]})",
       "invalid args `data` for command `get_series_detail`: invalid length 2, expected fewer elements in array"},
      {"get_series_books", R"({"data":[]})",
       "invalid args `data` for command `get_series_books`: invalid length 0, expected struct GetSeriesBooksData with 1 element"},
      {"remove_book_from_series", R"({"data":{"seriesId":"s","bookId":"b"}})",
       "invalid args `data` for command `remove_book_from_series`: missing field `deletedAt`"},
  };
  for (const auto& c : cases) EXPECT_EQ(user_.refused(c.command, c.arguments), c.refusal) << c.arguments;
  // No case created a series.
  EXPECT_EQ(user_.rows("SELECT COUNT(*) FROM book_series")[0][0], 0);
}

}  // namespace
