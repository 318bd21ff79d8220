/*
 * Tests the minisign verifier and key parser in four steps: signatures made by the minisign tool
 * itself, the base64-wrapped built-in updater key, signatures made in the test by MinisignSigner,
 * and malformed signature and key texts. Each check parses a key with parse_public_key and then
 * calls verify with the content, the signature text and the key. A refused result reads as false
 * and carries an error whose user_message names the reason.
 */
#include "platform/minisign.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/app_config.hpp"
#include "support/minisign_signer.hpp"

namespace minisign_test {

namespace minisign = platform::minisign;
using test_support::MinisignSigner;

// Reads the fixture in binary, so its bytes and line endings reach the parser and verifier
// unchanged.
std::string read_fixture(const std::string& name) {
  std::ifstream file(std::filesystem::path(VELKORA_TEST_DATA) / "minisign" / name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Dereferences the parse result without a check, so it relies on the signer's key text always
// parsing.
minisign::PublicKey key_of(const MinisignSigner& signer) { return *minisign::parse_public_key(signer.public_key_text()); }

// Signatures and the key made by the minisign tool itself (its secret key
// was thrown away): the format is the tool's, not only our own reading of it.
TEST(Minisign, VerifiesWhatTheMinisignToolSigned) {
  const auto key = minisign::parse_public_key(read_fixture("key.pub"));
  ASSERT_TRUE(key) << key.error().user_message();
  const std::string release = read_fixture("release.bin");
  // Both the prehashed and the legacy signature fixture must verify, and appending one space to
  // the content must make each one fail.
  for (const char* signature : {"release.bin.minisig", "release.bin.legacy.minisig"}) {
    EXPECT_TRUE(minisign::verify(release, read_fixture(signature), *key)) << signature;
    EXPECT_FALSE(minisign::verify(release + " ", read_fixture(signature), *key)) << signature;
  }
}

TEST(Minisign, TheBuiltInKeyIsAKeyTextWrappedInBase64) {
  EXPECT_EQ(app::config::default_updater_public_key.size(), 152u);
  const auto text = minisign::unwrap_base64(app::config::default_updater_public_key);
  ASSERT_TRUE(text);
  // The key id in the comment is written as DF…A9, so its last pair A9 is byte 0 and its first
  // pair DF is byte 7.
  EXPECT_TRUE(text->starts_with("untrusted comment: minisign public key DF046EA4785BA0A9\n"));
  const auto key = minisign::parse_public_key(*text);
  ASSERT_TRUE(key) << key.error().user_message();
  // The comment names the key id, written as the little-endian number it is.
  EXPECT_EQ(key->key_id[0], 0xA9);
  EXPECT_EQ(key->key_id[7], 0xDF);
}

TEST(Minisign, AcceptsOnlyASignatureOfThisContentByThisKeyWithItsTrustedComment) {
  const MinisignSigner signer;
  const MinisignSigner stranger;
  // The impostor shares the signer's key id but not its key pair. Its refusal is therefore "does
  // not verify" rather than "made with another key", as the stranger's is.
  const MinisignSigner impostor(signer.key_id());  // another key claiming the same id
  const std::string content = "the program file of a release\n";
  const std::string good = signer.sign(content);

  // The trusted comment's text changed after signing.
  std::string moved_comment = good;
  // Replaces the 10 characters "timestamp:" with "timestamp:9", so the trusted comment no longer
  // matches what the global signature covered.
  moved_comment.replace(moved_comment.find("timestamp:"), 10, "timestamp:9");

  struct Case {
    const char* name;
    std::string content;
    std::string signature;
    minisign::PublicKey key;
    std::string refusal;  // empty: accepted
  };
  // The default algorithm "ED" signs the content's digest, while "Ed" signs the content as it is.
  // Both must verify, including for empty content.
  const Case cases[] = {
      {"prehashed", content, good, key_of(signer), ""},
      {"signed as it is", content, signer.sign(content, "Ed"), key_of(signer), ""},
      {"empty content", "", signer.sign(""), key_of(signer), ""},
      {"tampered content", content + "!", good, key_of(signer), "the signature does not verify"},
      {"content signed as it is, tampered", "x" + content, signer.sign(content, "Ed"), key_of(signer),
       "the signature does not verify"},
      {"another key", content, good, key_of(stranger), "the signature was made with another key"},
      {"another key with the same id", content, good, key_of(impostor), "the signature does not verify"},
      {"trusted comment changed", content, moved_comment, key_of(signer),
       "the trusted comment's signature does not verify"},
  };
  for (const auto& c : cases) {
    const auto verified = minisign::verify(c.content, c.signature, c.key);
    if (c.refusal.empty()) {
      EXPECT_TRUE(verified) << c.name << ": " << verified.error().user_message();
    } else {
      // ASSERT_FALSE stops the case before error() is read on a result that verified.
      ASSERT_FALSE(verified) << c.name;
      EXPECT_EQ(verified.error().user_message(), c.refusal) << c.name;
    }
  }
}

TEST(Minisign, RefusesMalformedSignaturesAndKeys) {
  const MinisignSigner signer;
  const std::string content = "release";
  const std::string good = signer.sign(content);
  // Splits the good signature into its four lines: untrusted comment, signature record, trusted
  // comment and global signature.
  const auto lines = [&] {
    std::vector<std::string> out;
    std::istringstream in(good);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }();
  const auto join = [](std::initializer_list<std::string> parts) {
    std::string text;
    for (const auto& part : parts) text += part + "\n";
    return text;
  };
  const std::string record = lines[1];
  // Each text breaks one rule of the format. The "Xx" record has the length of a real one, 2 + 8 +
  // 64 bytes, but an algorithm name the verifier must refuse.
  const std::string signatures[] = {
      "",
      "not a signature",
      join({lines[0], lines[1], lines[2]}),                               // no global signature
      join({lines[1], lines[0], lines[2], lines[3]}),                     // comment lines out of place
      join({lines[0], record.substr(0, record.size() - 4), lines[2], lines[3]}),  // record cut short
      join({lines[0], "!" + record.substr(1), lines[2], lines[3]}),       // not base64
      join({lines[0], test_support::base64_of("Xx" + signer.key_id() + std::string(64, 'a')), lines[2], lines[3]}),
      join({lines[0], lines[1], lines[2], lines[3].substr(4)}),           // global signature cut short
      join({lines[0], lines[1], lines[2], lines[3], "one line too many"}),
  };
  for (const auto& signature : signatures) {
    const auto verified = minisign::verify(content, signature, key_of(signer));
    ASSERT_FALSE(verified) << signature;
    EXPECT_TRUE(verified.error().user_message().starts_with("malformed signature: ")) << verified.error().user_message();
  }

  const std::string key_lines = signer.public_key_text();
  // Keeps only the base64 record by dropping the untrusted comment line.
  const std::string key_record = key_lines.substr(key_lines.find('\n') + 1);
  // Tries an empty text, a record with no comment line, a record missing its first four
  // characters, and "Ex" with 40 bytes, which has the length of "Ed" + 8-byte id + 32-byte key but
  // the wrong algorithm.
  for (const std::string& key : {std::string(), key_record, "untrusted comment: x\n" + key_record.substr(4),
                                 "untrusted comment: x\n" + test_support::base64_of("Ex" + std::string(40, 'k'))}) {
    const auto parsed = minisign::parse_public_key(key);
    ASSERT_FALSE(parsed) << key;
    EXPECT_TRUE(parsed.error().user_message().starts_with("malformed public key: ")) << parsed.error().user_message();
  }
}

}  // namespace minisign_test
