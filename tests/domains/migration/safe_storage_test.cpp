/*
 * Tests reading the previous version's stored secrets. A stored value is the text "encrypted:"
 * followed by base64 of a blob, and decipher_with_password gives the text back only when the
 * password, the blob's leading mark and its full length all hold. read_secure_config reads
 * secure-config.json from a folder, keeps string values that are plain or that decipher with the
 * keychain password, and drops the rest. user_id_of_file_name takes the user id out of a database
 * file name.
 */
#include "domains/migration/safe_storage.hpp"

#include <gtest/gtest.h>

#include "domains/migration/previous_version.hpp"
#include "platform/keychain.hpp"
#include "support/previous_version_fixture.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace domains::migration;
using test_support::safe_storage_value;

// Strips the "encrypted:" prefix and decodes the rest; .value() assumes valid base64, so this is
// only fed values made by safe_storage_value.
std::vector<unsigned char> blob_of(const std::string& stored) {
  return helpers::text_codecs::decode_base64(stored.substr(std::string("encrypted:").size())).value();
}

TEST(SafeStorage, DeciphersWithTheRightPasswordOnly) {
  const std::string stored = safe_storage_value("jeton-secret-é", "synthetic password");
  EXPECT_EQ(safe_storage::decipher_with_password(blob_of(stored), "synthetic password"), "jeton-secret-é");
  EXPECT_EQ(safe_storage::decipher_with_password(blob_of(stored), "another password"), std::nullopt);

  auto without_mark = blob_of(stored);
  // The third byte belongs to the leading mark that the three-byte input below consists of, so
  // changing it must fail even with the right password.
  without_mark[2] = '9';
  EXPECT_EQ(safe_storage::decipher_with_password(without_mark, "synthetic password"), std::nullopt);
  auto cut = blob_of(stored);
  // One byte short: deciphering fails instead of giving partial text.
  cut.pop_back();
  EXPECT_EQ(safe_storage::decipher_with_password(cut, "synthetic password"), std::nullopt);
  EXPECT_EQ(safe_storage::decipher_with_password({'v', '1', '0'}, "synthetic password"), std::nullopt);
}

TEST(SafeStorage, SettingsFileValuesArePlainDecipheredOrLeftOut) {
  platform::keychain::use_in_memory_store_for_tests();
  // The password exists only under the second name.
  ASSERT_TRUE(platform::keychain::set("Electron Safe Storage", "Electron", "framework password"));
  test_support::TempFolder folder;
  // Valid base64 of 19 bytes whose first byte differs from the expected mark, so the value is
  // dropped rather than deciphered.
  const std::string not_v10 = "encrypted:" + helpers::text_codecs::encode_base64(
                                                 reinterpret_cast<const unsigned char*>("x10aaaaaaaaaaaaaaaa"), 19);
  test_support::write_text(folder.path() / "secure-config.json",
                           R"({"token": ")" + safe_storage_value("tok", "framework password") + R"(",
                               "plain": "abc",
                               "not_base64": "encrypted:***",
                               "not_v10": ")" + not_v10 + R"(",
                               "wrong_password": ")" + safe_storage_value("x", "other") + R"(",
                               "number": 5,
                               "object": {"a": "b"}})");
  const auto values = previous_version::read_secure_config(folder.path());
  // Only the deciphered token and the plain string survive; bad base64, a wrong mark, a wrong
  // password, a number and an object are all left out.
  EXPECT_EQ(values, (std::map<std::string, std::string>{{"token", "tok"}, {"plain", "abc"}}));

  test_support::write_text(folder.path() / "secure-config.json", "{broken");
  // Unparsable JSON gives an empty map, not an error.
  EXPECT_TRUE(previous_version::read_secure_config(folder.path()).empty());
}

TEST(PreviousVersion, UserIdOfDatabaseFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"velkora-local-abc.db", "abc"},
      {"velkora-local-.db", ""},
      {"velkora-local-velkora-local-x.db.db", "x"},
  };
  // Removing one prefix and one suffix would leave "velkora-local-x.db", so the third case checks
  // that nested copies are stripped too; an empty id is allowed.
  for (const auto& [name, id] : cases) EXPECT_EQ(previous_version::user_id_of_file_name(name), id) << name;
}

}  // namespace
