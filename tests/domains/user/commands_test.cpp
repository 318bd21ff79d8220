/*
 * Runs the user commands through CommandHarness: answer gives the JSON text of a success, refusal
 * the message of a refusal. Each test then checks the outcome at its source: the key manager's
 * stored keys and config, the harness's session user, and the user's SQLite file opened on a
 * second connection. The init and sync helpers build their bodies by string concatenation, so the
 * ids and names passed to them must not contain quotes.
 */
#include "domains/user/commands.hpp"

#include <gtest/gtest.h>

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "support/command_harness.hpp"
#include "support/sqlite_queries.hpp"

namespace {

namespace km = crypto::key_manager;
using test_support::query_integer;
using test_support::query_text;

class UserCommands : public test_support::CommandHarness {
 protected:
  std::string init(const std::string& user) { return answer("init_user", R"({"data":{"userId":")" + user + R"("}})"); }
  std::string sync(const std::string& user, const std::string& name, const std::string& email) {
    return answer("sync_user", R"({"data":{"userId":")" + user + R"(","username":")" + name + R"(","email":")" +
                                   email + R"("}})");
  }
  // The user's database opened beside the program's own connection.
  db::Connection open_database(const std::string& user) {
    // velkora-local-<user>.db under data_dir is the file the program creates for each user.
    return std::move(*db::Connection::open((data_dir() / ("velkora-local-" + user + ".db")).string()));
  }
};

// A second init_user for the same user keeps the first key, records the user as last_user_id and
// opens the session.
TEST_F(UserCommands, InitUserOpensTheDatabaseRecordsTheUserAndKeepsTheFirstKey) {
  EXPECT_EQ(init("u1"), R"({"success":true,"error":null})");
  const std::string first_key = km::get_user_encryption_key("u1").value();
  EXPECT_EQ(first_key.size(), 128u);
  EXPECT_EQ(init("u1"), R"({"success":true,"error":null})");
  EXPECT_EQ(km::get_user_encryption_key("u1").value(), first_key);
  EXPECT_EQ(km::read_config()->last_user_id, "u1");
  EXPECT_EQ(session_user(), "u1");
  auto database = open_database("u1");
  // Pins the schema at user_version 5 with 43 tables, so a schema change has to update these
  // numbers.
  EXPECT_EQ(query_integer(database, "PRAGMA user_version"), 5);
  EXPECT_EQ(query_integer(database, "SELECT COUNT(*) FROM sqlite_master WHERE type='table'"), 43);
}

// Two syncs of one user leave a single row, and the second name wins.
TEST_F(UserCommands, SyncedUserIsStoredEncryptedAndReadBack) {
  init("u1");
  EXPECT_EQ(sync("u1", "First", "a@b.c"), "true");
  EXPECT_EQ(sync("u1", "Élise", "a@b.c"), "true");
  EXPECT_EQ(answer("get_user_info"),
            R"({"id":"u1","username":"Élise","email":"a@b.c","authorName":"","groupId":4})");

  auto database = open_database("u1");
  EXPECT_EQ(query_integer(database, "SELECT COUNT(*) FROM velk_users"), 1);
  // The hash is taken from the lower-case form "élise", while the username column holds the
  // enciphered text.
  EXPECT_EQ(query_text(database, "SELECT origin_username FROM velk_users"), crypto::encryption::hash_element("élise"));
  EXPECT_EQ(query_text(database, "SELECT origin_email FROM velk_users"), crypto::encryption::hash_element("a@b.c"));
  const std::string stored_name = query_text(database, "SELECT username FROM velk_users");
  // The plain name must not show anywhere in the stored value.
  EXPECT_EQ(stored_name.find("lise"), std::string::npos);
  EXPECT_EQ(stored_name.size(), 65u);  // "Élise" is 6 bytes: one block
}

// None of these refusals needs a session, and none of them opens one.
TEST_F(UserCommands, SyncUserRefusals) {
  // No key stored for the user.
  EXPECT_EQ(refusal("sync_user", R"({"data":{"userId":"nokey","username":"n","email":"e"}})"),
            "No encryption key for user nokey");
  // A key, but a database that never got its schema (French, as the session's flag is never set).
  ASSERT_TRUE(km::set_user_encryption_key("bare", crypto::encryption::generate_user_encryption_key("bare")));
  EXPECT_EQ(refusal("sync_user", R"({"data":{"userId":"bare","username":"n","email":"e"}})"),
            "Impossible d'enregistrer l'utilisateur.");
  // A missing field is refused with the argument-parsing message that names both the command and
  // the field.
  EXPECT_EQ(refusal("sync_user", R"({"data":{"userId":"bare","username":"n"}})"),
            "invalid args `data` for command `sync_user`: missing field `email`");
  // No session user needed.
  EXPECT_EQ(session_user(), std::nullopt);
}

TEST_F(UserCommands, GetUserInfoNeedsASessionAndARow) {
  EXPECT_EQ(refusal("get_user_info"), "No user session. Please log in first.");
  init("u1");
  // With a session but no synced row, the refusal is the French not-found message.
  EXPECT_EQ(refusal("get_user_info"), "Utilisateur non trouvé.");
}

TEST_F(UserCommands, UpdateUserInfoMatchesTheRowByItsEmail) {
  init("u1");
  sync("u1", "Name", "a@b.c");
  // The row is found by its email: a different email changes nothing and answers false.
  EXPECT_EQ(answer("update_user_info", R"({"data":{"username":"Other","email":"x@y.z","authorName":"A"}})"), "false");
  EXPECT_EQ(answer("get_user_info"), R"({"id":"u1","username":"Name","email":"a@b.c","authorName":"","groupId":4})");

  EXPECT_EQ(answer("update_user_info", R"({"data":{"username":"New","email":"a@b.c","authorName":"Pen Name"}})"),
            "true");
  EXPECT_EQ(answer("get_user_info"),
            R"({"id":"u1","username":"New","email":"a@b.c","authorName":"Pen Name","groupId":4})");

  // Leaving out authorName clears the pen name instead of keeping it.
  EXPECT_EQ(answer("update_user_info", R"({"data":{"username":"New","email":"a@b.c"}})"), "true");
  auto database = open_database("u1");
  // The '|' join shows both columns are empty strings, because in SQLite a NULL on either side
  // would make the whole expression NULL.
  EXPECT_EQ(query_text(database, "SELECT author_name || '|' || origin_author_name FROM velk_users"), "|");
  EXPECT_EQ(answer("get_user_info"), R"({"id":"u1","username":"New","email":"a@b.c","authorName":"","groupId":4})");
}

TEST_F(UserCommands, DbInitializeKeyChoices) {
  const std::string given = crypto::encryption::generate_user_encryption_key("given");
  // A stored key wins over whatever is given.
  init("kept");
  const std::string kept = km::get_user_encryption_key("kept").value();
  // The answer is still true even though the given key is ignored.
  EXPECT_EQ(answer("db_initialize", R"({"userId":"kept","encryptionKey":")" + given + R"("})"), "true");
  EXPECT_EQ(km::get_user_encryption_key("kept").value(), kept);
  // No stored key: a given one is stored as it is, an empty one makes a new key.
  EXPECT_EQ(answer("db_initialize", R"({"userId":"verbatim","encryptionKey":")" + given + R"("})"), "true");
  EXPECT_EQ(km::get_user_encryption_key("verbatim").value(), given);
  EXPECT_EQ(answer("db_initialize", R"({"userId":"fresh","encryptionKey":""})"), "true");
  EXPECT_EQ(km::get_user_encryption_key("fresh")->size(), 128u);
  // The session follows the last db_initialize, here "fresh".
  EXPECT_EQ(session_user(), "fresh");
  // db_initialize does not record the offline account.
  EXPECT_EQ(km::read_config()->last_user_id, "kept");
}

TEST_F(UserCommands, DbInitializeRefusesAKeyTextThatCouldNeverWork) {
  struct Case {
    const char* key;
    const char* message;
  };
  const Case cases[] = {
      {"not base64!", "Invalid base64 key: Invalid symbol 32, offset 3."},
      {"QUJD", "Stored key too short"},
  };
  for (const Case& c : cases) {
    // Each bad key is refused with its own message before anything is stored.
    EXPECT_EQ(refusal("db_initialize", std::string(R"({"userId":"u9","encryptionKey":")") + c.key + R"("})"), c.message);
  }
  // Nothing was stored or created.
  EXPECT_FALSE(km::has_user_encryption_key("u9").value());
  EXPECT_FALSE(std::filesystem::exists(data_dir() / "velkora-local-u9.db"));
  EXPECT_EQ(session_user(), std::nullopt);
}

TEST_F(UserCommands, UserKeyIsAnsweredOnlyForTheSignedInUser) {
  // Before any sign-in there is no session, so the key is answered as null.
  EXPECT_EQ(answer("get_user_encryption_key", R"({"userId":"u1"})"), "null");
  init("u1");
  const std::string key = km::get_user_encryption_key("u1").value();
  EXPECT_EQ(answer("get_user_encryption_key", R"({"userId":"u1"})"), "\"" + key + "\"");
  ASSERT_TRUE(km::set_user_encryption_key("other", key));
  // "other" has a stored key, but it is not the session user, so the answer is null.
  EXPECT_EQ(answer("get_user_encryption_key", R"({"userId":"other"})"), "null");
}

TEST_F(UserCommands, TokenLifecycleAndSignOut) {
  EXPECT_EQ(answer("get_token"), "null");
  // Removing a token when none is stored and nobody is signed in still answers null.
  EXPECT_EQ(answer("remove_token"), "null");  // nothing stored, nobody signed in
  EXPECT_EQ(answer("set_token", R"({"token":"tok-1"})"), "null");
  EXPECT_EQ(answer("get_token"), "\"tok-1\"");

  init("u1");
  sync("u1", "Name", "a@b.c");
  // Once a user is signed in, removing the token also ends the session and closes the database, as
  // the checks below show.
  EXPECT_EQ(answer("remove_token"), "null");
  EXPECT_EQ(answer("get_token"), "null");
  // A second sign-out is harmless and answers null.
  EXPECT_EQ(answer("remove_token"), "null");
  // Signed out: the session is cleared and the database closed; data stays.
  EXPECT_EQ(session_user(), std::nullopt);
  EXPECT_EQ(refusal("get_user_info"), "No user session. Please log in first.");
  EXPECT_EQ(refusal("update_user_info", R"({"data":{"username":"n","email":"a@b.c"}})"),
            "No user session. Please log in first.");
  // Sign-out keeps the key and last_user_id, which is why the init_user below reopens the same
  // row.
  EXPECT_TRUE(km::has_user_encryption_key("u1").value());
  EXPECT_EQ(km::read_config()->last_user_id, "u1");
  // Signing in again opens the same data.
  init("u1");
  EXPECT_EQ(answer("get_user_info"), R"({"id":"u1","username":"Name","email":"a@b.c","authorName":"","groupId":4})");
}

}  // namespace
