/*
 * Tests the key manager's keychain entries and its JSON config file. Each test gets a fresh
 * in-memory keychain and a temporary data folder that holds the config. Encryption keys are stored
 * under the account encryption_key:<user> and are kept after being read, so several checks confirm
 * the kept value is dropped whenever the keychain changes. The config holds the last user and the
 * PIN throttle state. The tests fix its exact written form, its file modes, and its behaviour on
 * partial or broken files.
 */
#include "crypto/key_manager.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "helpers/ids.hpp"
#include "platform/keychain.hpp"
#include "support/temp_folder.hpp"

namespace key_manager_test {

namespace km = crypto::key_manager;

std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

void write_file(const std::filesystem::path& path, const std::string& content) {
  // Creating the parent folder lets a test plant a config before anything else has made the data
  // folder.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

class KeyManagerTest : public ::testing::Test {
 protected:
  // Calling this again swaps in an empty store, which the store-switch step below relies on.
  void SetUp() override { platform::keychain::use_in_memory_store_for_tests(); }
  test_support::TempDataDir data_dir_;
};

TEST_F(KeyManagerTest, UserKeyEntries) {
  auto missing = km::get_user_encryption_key("u1");
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().kind(), error::AppError::Kind::Keyring);
  // A missing key is an error of kind Keyring, while has_user_encryption_key answers false.
  EXPECT_EQ(missing.error().user_message(), "No encryption key for user u1");
  EXPECT_FALSE(km::has_user_encryption_key("u1").value());

  ASSERT_TRUE(km::set_user_encryption_key("u1", "first").has_value());
  ASSERT_TRUE(km::set_user_encryption_key("u1", "second").has_value());
  EXPECT_EQ(km::get_user_encryption_key("u1").value(), "second");
  EXPECT_TRUE(km::has_user_encryption_key("u1").value());
  EXPECT_FALSE(km::has_user_encryption_key("u2").value());
  // The value is readable through keyring_get under the account encryption_key:<user>.
  EXPECT_EQ(km::keyring_get("encryption_key:u1").value(), "second");
}

// The key is kept after its first read, but never past a change of the
// keychain, for another user, or past a sign-out.
TEST_F(KeyManagerTest, TheKeptKeyFollowsEveryChangeOfTheKeychain) {
  ASSERT_TRUE(km::set_user_encryption_key("u1", "first").has_value());
  ASSERT_TRUE(km::set_user_encryption_key("u2", "other").has_value());
  EXPECT_EQ(km::get_user_encryption_key("u1").value(), "first");
  EXPECT_EQ(km::get_user_encryption_key("u2").value(), "other");
  // Reading u2 between reads of u1 must not leave u1 served another user's key.
  EXPECT_EQ(km::get_user_encryption_key("u1").value(), "first");

  ASSERT_TRUE(km::set_user_encryption_key("u1", "second").has_value());
  EXPECT_EQ(km::get_user_encryption_key("u1").value(), "second");

  // Removed behind the key manager's back, through the keychain layer.
  ASSERT_TRUE(platform::keychain::remove(km::keychain_service, km::encryption_key_account("u1")).value());
  // The kept key must not outlive its keychain entry.
  EXPECT_EQ(km::get_user_encryption_key("u1").error().user_message(), "No encryption key for user u1");

  // A switch of the store, as the tests' "lost key" does.
  ASSERT_TRUE(km::set_user_encryption_key("u1", "third").has_value());
  EXPECT_EQ(km::get_user_encryption_key("u1").value(), "third");
  platform::keychain::use_in_memory_store_for_tests();
  EXPECT_FALSE(km::get_user_encryption_key("u1").has_value());

  ASSERT_TRUE(km::set_user_encryption_key("u1", "fourth").has_value());
  EXPECT_EQ(km::get_user_encryption_key("u1").value(), "fourth");
  ASSERT_TRUE(km::remove_token().has_value());
  ASSERT_TRUE(km::set_user_encryption_key("u1", "fifth").has_value());
  EXPECT_EQ(km::get_user_encryption_key("u1").value(), "fifth");
}

TEST_F(KeyManagerTest, TokenRemovalAndPinHash) {
  EXPECT_TRUE(km::remove_token().has_value());  // nothing stored yet
  ASSERT_TRUE(km::keyring_set("token", "abc").has_value());
  EXPECT_EQ(km::keyring_get("token").value(), "abc");
  ASSERT_TRUE(km::remove_token().has_value());
  // An absent entry is a successful read holding nullopt, not an error.
  EXPECT_EQ(km::keyring_get("token").value(), std::nullopt);

  ASSERT_TRUE(km::set_pin_hash("u1", "$2b$10$hash").has_value());
  EXPECT_EQ(km::keyring_get("pin_hash:u1").value(), "$2b$10$hash");
}

TEST_F(KeyManagerTest, ConfigIsWrittenInItsExactFormInAPrivateFolder) {
  // With no config file, reading gives the defaults rather than an error.
  auto defaults = km::read_config().value();
  EXPECT_EQ(defaults.last_user_id, std::nullopt);
  EXPECT_EQ(defaults.pin_failed_attempts, 0);
  EXPECT_EQ(defaults.pin_locked_until, std::nullopt);

  ASSERT_TRUE(km::set_last_user_id("u-1").has_value());
  // The expected text uses two-space indents, writes every field with null for an absent lock, and
  // ends with no trailing newline.
  EXPECT_EQ(read_file(km::config_path()),
            "{\n  \"last_user_id\": \"u-1\",\n  \"pin_failed_attempts\": 0,\n  \"pin_locked_until\": null\n}");
  struct stat info {};
  ASSERT_EQ(::stat(data_dir_.path().c_str(), &info), 0);
  // The data folder is owner-only (0700), and the file has no group or other permission bits.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(km::config_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u);
  // Only the file itself is left in the folder: no temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data_dir_.path()), {}), 1);
}

TEST_F(KeyManagerTest, ConfigReadingAcceptsPartialFilesAndDropsUnknownKeys) {
  write_file(km::config_path(), "{}");
  // Missing fields take their defaults.
  EXPECT_EQ(km::read_config()->pin_failed_attempts, 0);

  write_file(km::config_path(), R"({"pin_failed_attempts": 3, "theme": "dark"})");
  EXPECT_EQ(km::read_config()->pin_failed_attempts, 3);
  ASSERT_TRUE(km::set_last_user_id("u").has_value());
  // Rewriting keeps only the known fields, so "theme" is lost while the attempt count survives.
  EXPECT_EQ(read_file(km::config_path()).find("theme"), std::string::npos);
  EXPECT_EQ(km::read_config()->pin_failed_attempts, 3);
}

TEST_F(KeyManagerTest, BrokenConfigFailsEveryReaderAndStaysUntouched) {
  // Syntax errors, a wrong type, a duplicate field and trailing text all count as broken.
  for (const std::string& broken : {std::string("{not json"), std::string(R"({"pin_failed_attempts": "x"})"),
                                   std::string(R"({"last_user_id": "a", "last_user_id": "b"})"),
                                   std::string("{} trailing")}) {
    write_file(km::config_path(), broken);
    // All four run against the same broken file. Each must fail with a parse error of kind
    // Keyring, and none may overwrite the file.
    const std::vector<Result<void>> outcomes = {km::set_last_user_id("u"), km::record_pin_failure(),
                                                km::check_pin_rate_limit(), km::reset_pin_attempts()};
    for (const auto& outcome : outcomes) {
      ASSERT_FALSE(outcome.has_value()) << broken;
      EXPECT_EQ(outcome.error().kind(), error::AppError::Kind::Keyring);
      EXPECT_TRUE(outcome.error().user_message().starts_with("Config JSON parse error: ")) << outcome.error().user_message();
    }
    // The broken file is left byte for byte as it was.
    EXPECT_EQ(read_file(km::config_path()), broken);
  }
  write_file(km::config_path(), R"({"last_user_id": "a", "last_user_id": "b"})");
  EXPECT_EQ(km::read_config().error().user_message(), "Config JSON parse error: duplicate field `last_user_id`");
}

TEST_F(KeyManagerTest, PinThrottleLocksAtTheFifthFailureAndKeepsTheUser) {
  ASSERT_TRUE(km::set_last_user_id("writer").has_value());
  // Four failures leave the user unlocked.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(km::record_pin_failure().has_value());
  EXPECT_EQ(km::read_config()->pin_locked_until, std::nullopt);
  EXPECT_TRUE(km::check_pin_rate_limit().has_value());

  // The fifth failure sets a lock ending 300 seconds from now.
  ASSERT_TRUE(km::record_pin_failure().has_value());
  const auto locked = km::read_config().value();
  EXPECT_EQ(locked.pin_failed_attempts, 5);
  ASSERT_TRUE(locked.pin_locked_until.has_value());
  auto refused = km::check_pin_rate_limit();
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().kind(), error::AppError::Kind::Authentication);
  const std::string message = refused.error().user_message();
  // The value 299 covers a second boundary passing between locking and checking.
  EXPECT_TRUE(message == "Too many attempts. Try again in 300 seconds." ||
              message == "Too many attempts. Try again in 299 seconds.")
      << message;

  ASSERT_TRUE(km::reset_pin_attempts().has_value());
  const auto reset = km::read_config().value();
  EXPECT_EQ(reset.pin_failed_attempts, 0);
  EXPECT_EQ(reset.pin_locked_until, std::nullopt);
  // Resetting clears the throttle fields and leaves the last user in place.
  EXPECT_EQ(reset.last_user_id, "writer");
}

TEST_F(KeyManagerTest, ExpiredLockLetsOneAttemptThroughThenLocksAgain) {
  const auto past = helpers::timestamp_in_seconds() - 1;
  // The fields are, in order, last user, failed attempts and lock time; the lock expired a second
  // ago.
  ASSERT_TRUE(km::write_config({std::nullopt, 7, past}).has_value());
  EXPECT_TRUE(km::check_pin_rate_limit().has_value());
  // Checking an expired lock neither clears it nor resets the count.
  EXPECT_EQ(km::read_config()->pin_locked_until, past);  // checking changes nothing
  ASSERT_TRUE(km::record_pin_failure().has_value());
  const auto config = km::read_config().value();
  EXPECT_EQ(config.pin_failed_attempts, 8);
  // The count is already past five, so this single failure sets a new 300-second lock.
  EXPECT_GE(*config.pin_locked_until, helpers::timestamp_in_seconds() + 299);
}

}  // namespace key_manager_test
