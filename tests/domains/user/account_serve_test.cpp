// Account, offline and take-over commands end to end: the real program in
// serve mode, its HTTP front door and the real Secret Service of the
// private keyring session (scripts/with-private-keyring).
#include <gtest/gtest.h>

#include <cstdlib>

#include "crypto/encryption.hpp"
#include "helpers/ids.hpp"
#include "platform/keychain.hpp"
#include "support/previous_version_fixture.hpp"
#include "support/served_program.hpp"
#include "support/temp_folder.hpp"

namespace {

using nlohmann::json;
using test_support::ServedProgram;

// Each test gets a fresh id from create_unique_id, so runs that share one keyring session never
// read each other's keys, PIN or database.
class AccountServe : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this variable every test is skipped rather than failed: the tests only run inside
    // the private keyring session of scripts/with-private-keyring.
    if (std::getenv("VELKORA_PRIVATE_KEYRING") == nullptr) {
      GTEST_SKIP() << "needs the private keyring of scripts/with-private-keyring";
    }
    // Switched in the test process too, so secrets the test writes itself, like the framework
    // password of the take-over test, land in the same Secret Service that the served program
    // reads.
    platform::keychain::use_secret_service_store();
  }

  // The answer's JSON text, as the page would receive it.
  static std::string text(const ServedProgram::Answer& answer) { return answer.raw; }

  // Both the status and the exact raw text must match, so key order and spacing in the answer
  // count; the command and body are printed on a failure.
  static void expect(const ServedProgram& program, const std::string& command, const std::string& body, int status,
                     const std::string& answer) {
    const auto reply = program.call(command, body);
    EXPECT_EQ(reply.status, status) << command << " " << body;
    EXPECT_EQ(text(reply), answer) << command << " " << body;
  }

  const std::string user_ = helpers::create_unique_id();
};

// The steps depend on each other in this order: init_user opens the session, the key feeds
// db_initialize, sync_user writes the row, and the sign-out and PIN entry then work on that same
// account.
TEST_F(AccountServe, SignInWorkOfflineEntryAndSignOut) {
  ServedProgram program;
  // A port of zero or less means the program never started serving; its first output line is shown
  // to explain why.
  ASSERT_GT(program.port(), 0) << program.first_line();
  const std::string user_arg = R"({"userId":")" + user_ + R"("})";

  expect(program, "init_user", R"({"data":)" + user_arg + "}", 200, R"({"success":true,"error":null})");
  // Right after init_user, offline mode is still off with a sync interval of 30 and no PIN, but
  // lastUserId already names the user.
  expect(program, "offline_mode_get", "{}", 200,
         R"({"enabled":false,"syncInterval":30,"hasPin":false,"lastUserId":")" + user_ + R"("})");
  const auto key = program.call("get_user_encryption_key", user_arg);
  ASSERT_TRUE(key.body.is_string()) << text(key);
  EXPECT_EQ(key.body.get<std::string>().size(), 128u);
  // text(key) keeps the surrounding quotes, so the 128-character key drops straight in as the JSON
  // string value of encryptionKey.
  expect(program, "db_initialize", R"({"userId":")" + user_ + R"(","encryptionKey":)" + text(key) + "}", 200, "true");
  expect(program, "sync_user", R"({"data":{"userId":")" + user_ + R"(","username":"Inès","email":"ines@example.org"}})",
         200, "true");
  const std::string info_prefix = R"({"id":")" + user_ + R"(","username":"Inès","email":"ines@example.org",)";
  expect(program, "get_user_info", "{}", 200, info_prefix + R"("authorName":"","groupId":4})");
  expect(program, "update_user_info", R"({"data":{"username":"Inès","email":"ines@example.org","authorName":"I. V."}})",
         200, "true");
  expect(program, "get_user_info", "{}", 200, info_prefix + R"("authorName":"I. V.","groupId":4})");

  expect(program, "set_token", R"({"token":"access-token-1"})", 200, "null");
  expect(program, "get_token", "{}", 200, R"("access-token-1")");
  expect(program, "offline_pin_set", R"({"data":{"pin":"2468"}})", 200, R"({"success":true,"error":null,"userId":null})");

  // Sign out: the token goes, the session ends, data commands refuse.
  expect(program, "remove_token", "{}", 200, "null");
  expect(program, "get_token", "{}", 200, "null");
  // After sign-out, commands that need a session answer 400 with this message, while
  // get_user_encryption_key answers null with 200.
  expect(program, "get_user_info", "{}", 400, R"("No user session. Please log in first.")");
  expect(program, "get_user_encryption_key", user_arg, 200, "null");
  expect(program, "offline_pin_set", R"({"data":{"pin":"1"}})", 400, R"("No user session. Please log in first.")");

  // Offline entry with the PIN brings the same data back.
  expect(program, "offline_pin_verify", R"({"data":{"pin":"0000"}})", 200,
         R"({"success":false,"error":"Invalid PIN","userId":null})");
  // A wrong PIN is not an HTTP error: it answers 200 with success false. The right one restores
  // the session, so the author name set before sign-out reads back.
  expect(program, "offline_pin_verify", R"({"data":{"pin":"2468"}})", 200,
         R"({"success":true,"error":null,"userId":")" + user_ + R"("})");
  expect(program, "get_user_info", "{}", 200, info_prefix + R"("authorName":"I. V.","groupId":4})");
  EXPECT_EQ(program.stop(), 0);
}

TEST_F(AccountServe, TakeOverOfThePreviousVersionWithEncipheredSecrets) {
  test_support::TempFolder base;
  // This is the key the migration must recover; the config below holds it only in enciphered form.
  const std::string key_text = crypto::encryption::generate_user_encryption_key(user_);
  // The config value is enciphered with this same password, so the migration succeeds only if it
  // reads the password back from the keychain.
  ASSERT_TRUE(platform::keychain::set("Electron Safe Storage", "Electron", "framework password " + user_));
  const auto folder = base.path() / "Electron";
  test_support::write_old_database(folder / ("velkora-local-" + user_ + ".db"), "Le premier tome");
  test_support::write_text(folder / "secure-config.json",
                           R"({"lastUserId":")" + user_ + R"(","encryptionKey-)" + user_ + R"(":")" +
                               test_support::safe_storage_value(key_text, "framework password " + user_) +
                               R"(","pinHash-)" + user_ + R"(":"$2y$10$.vGA1O9wmRjrwAVXD98HNOgsNpDczlqm3Jq7KnEd1rVAGv3Fykk1a"})");

  // XDG_DATA_HOME points at the temp folder, so the program looks for the previous version's
  // Electron folder there.
  ServedProgram program({{"XDG_DATA_HOME", base.path().string()}});
  ASSERT_GT(program.port(), 0) << program.first_line();
  // No token was written, so tokenMigrated is false while the key, PIN and database move.
  expect(program, "auto_migrate_electron", "{}", 200,
         R"({"migrated":true,"userId":")" + user_ +
             R"(","tokenMigrated":false,"keyMigrated":true,"pinMigrated":true,"dbMigrated":true,"error":null})");
  // A second call finds nothing left to take over: every flag is false and userId is null.
  expect(program, "auto_migrate_electron", "{}", 200,
         R"({"migrated":false,"userId":null,"tokenMigrated":false,"keyMigrated":false,"pinMigrated":false,"dbMigrated":false,"error":null})");
  expect(program, "get_user_encryption_key", R"({"userId":")" + user_ + R"("})", 200, "\"" + key_text + "\"");
  expect(program, "offline_pin_verify", R"({"data":{"pin":"rasmuslerdorf"}})", 200,
         R"({"success":true,"error":null,"userId":")" + user_ + R"("})");
  // The old database now sits in the program's own data folder under the same file name.
  EXPECT_TRUE(std::filesystem::exists(program.data_dir() / ("velkora-local-" + user_ + ".db")));
  EXPECT_EQ(program.stop(), 0);
}

}  // namespace
