// The keychain against a real Secret Service. These tests only run inside
// scripts/with-private-keyring, which starts a private D-Bus session with
// its own gnome-keyring, so they never touch a developer's real keyring.
#include "platform/keychain.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "crypto/key_manager.hpp"
#include "helpers/ids.hpp"

namespace {

class SecretServiceKeychain : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("VELKORA_PRIVATE_KEYRING") == nullptr) {
      GTEST_SKIP() << "needs the private keyring of scripts/with-private-keyring";
    }
    platform::keychain::use_secret_service_store();
  }
  // A fresh account per test, so runs never see each other's entries.
  const std::string account_ = "test:" + helpers::create_unique_id();
  static constexpr const char* service_ = "com.velkora.inkarn.desktop";
};

TEST_F(SecretServiceKeychain, StoresReplacesAndDeletes) {
  using namespace platform::keychain;
  EXPECT_EQ(find(service_, account_).value(), std::nullopt);
  EXPECT_FALSE(remove(service_, account_).value());

  ASSERT_TRUE(set(service_, account_, "first value").has_value());
  EXPECT_EQ(find(service_, account_).value(), "first value");
  ASSERT_TRUE(set(service_, account_, "ünïcode second").has_value());
  EXPECT_EQ(find(service_, account_).value(), "ünïcode second");
  // Another account of the same service is a separate entry.
  EXPECT_EQ(find(service_, account_ + "-other").value(), std::nullopt);

  EXPECT_TRUE(remove(service_, account_).value());
  EXPECT_EQ(find(service_, account_).value(), std::nullopt);
}

TEST_F(SecretServiceKeychain, KeyManagerReadsItsEntriesBack) {
  const std::string user = helpers::create_unique_id();
  EXPECT_FALSE(crypto::key_manager::has_user_encryption_key(user).value());
  ASSERT_TRUE(crypto::key_manager::set_user_encryption_key(user, "key text").has_value());
  EXPECT_EQ(crypto::key_manager::get_user_encryption_key(user).value(), "key text");
  EXPECT_TRUE(crypto::key_manager::has_user_encryption_key(user).value());
}

}  // namespace
