/*
 * Tests the offline commands through the command harness, where answer gives a command's JSON text
 * and refusal its error text. init_user makes a user both the session user and the config's last
 * user, and offline_pin_set stores a bcrypt hash in the keyring for the session user.
 * offline_pin_verify checks the hash of the config's last user, counts failures in the config
 * file, and locks entry at five. On success it opens a session with that user's encryption key,
 * migrating the user's database. restart drops the app state, so only the config file, the keyring
 * and the data folder carry over between calls.
 */
#include "domains/offline/commands.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/pin_hash.hpp"
#include "helpers/ids.hpp"
#include "support/command_harness.hpp"
#include "support/sqlite_queries.hpp"

namespace {

namespace km = crypto::key_manager;

// Answers are compared as exact JSON text, so key order and the null userId on every failure are
// checked too.
constexpr const char* no_account = R"({"success":false,"error":"No offline account found","userId":null})";
constexpr const char* no_pin = R"({"success":false,"error":"No PIN configured","userId":null})";
constexpr const char* wrong_pin = R"({"success":false,"error":"Invalid PIN","userId":null})";
constexpr const char* pin_stored = R"({"success":true,"error":null,"userId":null})";

std::string pin_call(const std::string& pin) { return R"({"data":{"pin":")" + pin + R"("}})"; }

class OfflineCommands : public test_support::CommandHarness {
 protected:
  std::string verify(const std::string& pin) { return answer("offline_pin_verify", pin_call(pin)); }
  // A user who signed in online once and chose a PIN.
  void signed_in_with_pin(const std::string& user, const std::string& pin) {
    // Makes the user the last user, so a later restart and verify find them.
    answer("init_user", R"({"data":{"userId":")" + user + R"("}})");
    EXPECT_EQ(answer("offline_pin_set", pin_call(pin)), pin_stored);
  }
  // Restarts as a fresh process would: nobody signed in, nothing open.
  void restart() { state_ = app::make_app_state(data_dir()); }
  std::string config_text() {
    // Read as raw text so tests can check both a field and the file's exact layout.
    std::ifstream file(km::config_path());
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
  }
};

TEST_F(OfflineCommands, FreshInstallationHasNoOfflineAccount) {
  EXPECT_EQ(answer("offline_mode_get"), R"({"enabled":false,"syncInterval":30,"hasPin":false,"lastUserId":null})");
  EXPECT_EQ(verify("1234"), no_account);
  EXPECT_EQ(refusal("offline_pin_set", pin_call("1234")), "No user session. Please log in first.");
  // With no last user there is nothing to compare, so every field is null.
  EXPECT_EQ(answer("offline_sync_check"), R"({"shouldSync":false,"daysSinceSync":null,"syncInterval":null})");
  // Empty data is accepted; only a missing data key is refused.
  EXPECT_EQ(answer("offline_mode_set", R"({"data":{}})"), "true");
  EXPECT_EQ(answer("offline_mode_set", R"({"data":{"enabled":true,"syncIntervalDays":30}})"), "true");
  EXPECT_EQ(refusal("offline_mode_set"),
            "invalid args `data` for command `offline_mode_set`: command offline_mode_set missing required key data");
  EXPECT_EQ(refusal("offline_pin_verify", R"({"data":{}})"),
            "invalid args `data` for command `offline_pin_verify`: missing field `pin`");
}

TEST_F(OfflineCommands, PinSetAndVerifyOpenTheOfflineAccount) {
  answer("init_user", R"({"data":{"userId":"writer"}})");
  // A last user without a hash gives "No PIN configured" rather than "No offline account found".
  EXPECT_EQ(answer("offline_mode_get"), R"({"enabled":false,"syncInterval":30,"hasPin":false,"lastUserId":"writer"})");
  EXPECT_EQ(verify("1234"), no_pin);
  EXPECT_EQ(answer("offline_pin_set", pin_call("1234")), pin_stored);
  EXPECT_EQ(answer("offline_mode_get"), R"({"enabled":false,"syncInterval":30,"hasPin":true,"lastUserId":"writer"})");
  // The stored hash is bcrypt version 2b at cost 10.
  EXPECT_TRUE(km::keyring_get("pin_hash:writer")->value().starts_with("$2b$10$"));

  restart();
  EXPECT_EQ(verify("1234"), R"({"success":true,"error":null,"userId":"writer"})");
  EXPECT_EQ(session_user(), "writer");
  // The session works for the offline account.
  EXPECT_EQ(answer("offline_pin_set", pin_call("5678")), pin_stored);
  EXPECT_EQ(verify("5678"), R"({"success":true,"error":null,"userId":"writer"})");
}

TEST_F(OfflineCommands, VerificationReadsTheOfflineAccountsPinNotTheSessionUsers) {
  signed_in_with_pin("a", "1111");
  answer("init_user", R"({"data":{"userId":"b"}})");  // b signs in last, without a PIN
  answer("db_initialize", R"({"userId":"a","encryptionKey":""})");
  // db_initialize moves the session to a while the config's last user stays b, so the new PIN
  // lands on a and verification, which reads b, finds none.
  EXPECT_EQ(answer("offline_pin_set", pin_call("2222")), pin_stored);  // stored for a, the session user
  EXPECT_EQ(verify("2222"), no_pin);
}

TEST_F(OfflineCommands, FiveWrongPinsLockEntryEvenForTheRightOne) {
  signed_in_with_pin("writer", "1234");
  restart();
  for (int attempt = 0; attempt < 5; ++attempt) EXPECT_EQ(verify("0000"), wrong_pin) << attempt;
  EXPECT_NE(config_text().find("\"pin_failed_attempts\": 5"), std::string::npos) << config_text();
  const std::string locked = refusal("offline_pin_verify", pin_call("1234"));
  // The lock lasts 300 seconds; 299 is allowed because a second may pass between locking and this
  // check.
  EXPECT_TRUE(locked == "Too many attempts. Try again in 300 seconds." ||
              locked == "Too many attempts. Try again in 299 seconds.")
      << locked;
  EXPECT_EQ(session_user(), std::nullopt);

  // Once the lock has run out, one wrong PIN locks again at once...
  ASSERT_TRUE(km::write_config({"writer", 5, helpers::timestamp_in_seconds() - 1}));
  EXPECT_EQ(verify("0000"), wrong_pin);
  EXPECT_TRUE(refusal("offline_pin_verify", pin_call("1234")).starts_with("Too many attempts."));
  // ...and a correct one opens and resets the count.
  ASSERT_TRUE(km::write_config({"writer", 6, helpers::timestamp_in_seconds() - 1}));
  EXPECT_EQ(verify("1234"), R"({"success":true,"error":null,"userId":"writer"})");
  // Success resets the count to 0 and the lock to null, written with two-space indentation.
  EXPECT_EQ(config_text(), "{\n  \"last_user_id\": \"writer\",\n  \"pin_failed_attempts\": 0,\n  \"pin_locked_until\": null\n}");
}

TEST_F(OfflineCommands, CorrectPinWithoutAKeyOpensNothingButResetsTheCount) {
  // Three earlier failures and no encryption key: the PIN check comes first, so the count resets
  // even though no session opens.
  ASSERT_TRUE(km::write_config({"keyless", 3, std::nullopt}));
  ASSERT_TRUE(km::set_pin_hash("keyless", crypto::pin_hash::hash_pin("4321").value()));
  EXPECT_EQ(verify("4321"), R"({"success":false,"error":"No encryption key found","userId":null})");
  EXPECT_EQ(km::read_config()->pin_failed_attempts, 0);
  EXPECT_EQ(session_user(), std::nullopt);
}

TEST_F(OfflineCommands, HashesMadeByOtherBcryptToolsVerify) {
  struct Case {
    const char* pin;
    const char* hash;
  };
  const Case cases[] = {
      // $2y$ as another language's password library writes it.
      {"rasmuslerdorf", "$2y$10$.vGA1O9wmRjrwAVXD98HNOgsNpDczlqm3Jq7KnEd1rVAGv3Fykk1a"},
      // $2a$ at cost 5, a published test vector.
      {"U*U", "$2a$05$CCCCCCCCCCCCCCCCCCCCC.E5YPO9kmyuRGyh0XouQYb4YMJKvyOeW"},
  };
  answer("init_user", R"({"data":{"userId":"writer"}})");
  for (const Case& c : cases) {
    ASSERT_TRUE(km::set_pin_hash("writer", c.hash));
    EXPECT_EQ(verify(c.pin), R"({"success":true,"error":null,"userId":"writer"})") << c.hash;
    EXPECT_EQ(verify(std::string(c.pin) + "x"), wrong_pin) << c.hash;
    // Resets the count so wrong PINs from one case do not add up toward the lock in the next.
    ASSERT_TRUE(km::reset_pin_attempts());
  }
  ASSERT_TRUE(km::set_pin_hash("writer", "not a bcrypt hash"));
  // An unparsable hash is refused rather than answered as a wrong PIN, and is not counted as a
  // failure.
  EXPECT_TRUE(refusal("offline_pin_verify", pin_call("1234")).starts_with("Failed to verify PIN: "));
  EXPECT_EQ(km::read_config()->pin_failed_attempts, 0);
}

TEST_F(OfflineCommands, VerificationMigratesAnOlderDatabase) {
  std::filesystem::create_directories(data_dir());
  {
    // The file name follows velkora-local-<user>.db, which is how verification finds the old
    // user's database.
    auto database = db::Connection::open((data_dir() / "velkora-local-old.db").string()).value();
    std::ifstream fixture(std::filesystem::path(VELKORA_TEST_DATA) / "migrations" / "version3.sql");
    std::ostringstream sql;
    sql << fixture.rdbuf();
    ASSERT_TRUE(database.execute_batch(sql.str()));
  }
  ASSERT_TRUE(km::write_config({"old", 0, std::nullopt}));
  ASSERT_TRUE(km::set_pin_hash("old", crypto::pin_hash::hash_pin("9999").value()));
  ASSERT_TRUE(km::set_user_encryption_key("old", crypto::encryption::generate_user_encryption_key("old")));
  EXPECT_EQ(verify("9999"), R"({"success":true,"error":null,"userId":"old"})");
  auto database = db::Connection::open((data_dir() / "velkora-local-old.db").string()).value();
  // Verification brought the database from the fixture's schema to user_version 5.
  EXPECT_EQ(test_support::query_integer(database, "PRAGMA user_version"), 5);
}

}  // namespace
