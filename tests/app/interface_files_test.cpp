/*
 * Checks the interface file server: every path that names no carried file gets the entry document
 * with its settings meta and a Content-Security-Policy header, scripts come as JavaScript with no
 * policy, and request paths become table keys through percent-decoding and slash trimming. The
 * expected script hashes are computed here with OpenSSL from the carried files, so the policy is
 * tested against the scripts themselves. The last test asks the loopback server of a running
 * program for the same paths and compares its answers with the in-process ones.
 */
#include "app/interface_files.hpp"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <set>
#include <sstream>

#include "app/interface_settings.hpp"
#include "app/interface_table.hpp"
#include "support/served_program.hpp"

namespace {

using app::serve_interface_file;

// Returns the first header with exactly this name, or an empty string when none matches; the match
// is case-sensitive.
std::string header(const app::InterfaceResponse& response, const std::string& name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return {};
}

// The sources of one directive of a policy header.
std::vector<std::string> sources_of(const std::string& policy, const std::string& directive) {
  // Splits the policy on ';', takes the first word of each part as the directive name and collects
  // the words after it; a directive that appears twice has both lists joined.
  std::vector<std::string> sources;
  std::istringstream parts(policy);
  std::string part;
  while (std::getline(parts, part, ';')) {
    std::istringstream words(part);
    std::string name, word;
    words >> name;
    if (name != directive) continue;
    while (words >> word) sources.push_back(word);
  }
  return sources;
}

std::string sha256_source(const std::string& text) {
  // The 32-byte digest is base64-encoded by EVP_EncodeBlock into 44 characters plus a terminating
  // NUL, which fits in the 64-byte buffer and lets the std::string constructor stop there.
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  unsigned char encoded[64] = {};
  EVP_EncodeBlock(encoded, digest, SHA256_DIGEST_LENGTH);
  return "'sha256-" + std::string(reinterpret_cast<char*>(encoded)) + "'";
}

// Hashes computed here from the carried scripts, independently of the build's.
std::multiset<std::string> hashes_of_carried_scripts() {
  // A multiset, so two scripts with identical content must produce two identical hash sources in
  // the policy.
  std::multiset<std::string> hashes;
  for (const auto& entry : app::interface_table::files()) {
    if (entry.path.ends_with(".js")) hashes.insert(sha256_source(*app::interface_files::get(entry.path)));
  }
  return hashes;
}

std::string first_script_path() {
  for (const auto& entry : app::interface_table::files()) {
    if (entry.path.ends_with(".js")) return std::string(entry.path);
  }
  return {};
}

TEST(InterfaceFiles, EveryPathThatNamesNoFileAnswersTheEntryDocumentWithThePolicy) {
  const std::string entry_document = app::interface_settings::with_settings_meta(*app::interface_files::get("/index.html"));
  std::multiset<std::string> expected_hashes = hashes_of_carried_scripts();
  // Traversal attempts, raw and percent-encoded, an invalid percent byte, an empty path and a
  // missing hashed asset must all fall back to the entry document rather than reach any file
  // outside the table.
  for (const char* path : {"/", "/index.html", "/login/login/", "/no/such", "/assets/missing-00000000.js", "",
                           "/../CMakeLists.txt", "/%2e%2e/%2e%2e/etc/passwd", "/..%2f..%2fetc%2fpasswd",
                           "/assets/..", "/%ff%fe"}) {
    const auto response = serve_interface_file(path);
    EXPECT_EQ(response.status, 200) << path;
    EXPECT_EQ(response.mime_type, "text/html") << path;
    EXPECT_EQ(response.body, entry_document) << path;
    const std::string policy = header(response, "Content-Security-Policy");
    const auto scripts = sources_of(policy, "script-src");
    // The order of the first two sources is fixed: 'self' and then 'unsafe-eval', with the hash
    // sources after them.
    ASSERT_GE(scripts.size(), 2u) << path;
    EXPECT_EQ(scripts[0], "'self'");
    EXPECT_EQ(scripts[1], "'unsafe-eval'");
    std::multiset<std::string> served_hashes;
    for (const auto& source : scripts) {
      if (source.starts_with("'sha256-")) served_hashes.insert(source);
    }
    EXPECT_EQ(served_hashes, expected_hashes) << path;
    EXPECT_EQ(sources_of(policy, "style-src"), (std::vector<std::string>{"'self'", "'unsafe-inline'"}));
    EXPECT_EQ(sources_of(policy, "font-src"), (std::vector<std::string>{"'self'", "data:"}));
  }
}

TEST(InterfaceFiles, ScriptsAnswerAsJavaScriptWithoutPolicyAlsoWhenPercentEncoded) {
  const std::string path = first_script_path();
  // An interface table with no .js entry leaves nothing to test here.
  if (path.empty()) GTEST_SKIP() << "built without the interface";
  const auto plain = serve_interface_file(path);
  EXPECT_EQ(plain.mime_type, "text/javascript");
  EXPECT_TRUE(plain.headers.empty());
  EXPECT_EQ(plain.body, *app::interface_files::get(path));

  std::string encoded;
  for (char c : path) {
    // Only '-' and 'a' are escaped, as uppercase %2D and %61, which checks that the path is
    // decoded before the table lookup.
    if (c == '-' || c == 'a') {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned char>(c));
      encoded += escape;
    } else {
      encoded += c;
    }
  }
  EXPECT_EQ(serve_interface_file(encoded).body, plain.body) << encoded;
}

// The leading slash and a trailing slash are trimmed, "" and "/" both mean index.html, an invalid
// byte becomes the UTF-8 replacement character, an incomplete escape such as "%4" stays literal,
// and "//" leaves an empty key.
TEST(InterfaceFiles, TableKeys) {
  struct Case {
    const char* request;
    const char* key;
  };
  const Case cases[] = {
      {"/", "index.html"},
      {"", "index.html"},
      {"/login/login/", "login/login"},
      {"/assets/a%2Db.js", "assets/a-b.js"},
      {"/caf%C3%A9", "caf\xC3\xA9"},
      {"/bad%FF", "bad\xEF\xBF\xBD"},
      {"/half%4", "half%4"},
      {"//", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(app::interface_files::table_key(c.request), c.key) << c.request;
}

TEST(InterfaceFiles, LoopbackServerServesTheSameFiles) {
  test_support::ServedProgram program;
  ASSERT_GT(program.port(), 0);
  for (const char* path : {"/", "/index.html", "/login/login/", "/no/such"}) {
    auto answer = program.get(path);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 200) << path;
    EXPECT_EQ(answer->get_header_value("Content-Type"), "text/html") << path;
    // The policy header must equal what content_security_policy gives for the entry document.
    EXPECT_EQ(answer->get_header_value("Content-Security-Policy"), app::interface_files::content_security_policy("/index.html"));
    EXPECT_EQ(answer->body, app::interface_settings::with_settings_meta(*app::interface_files::get("/index.html")));
  }
  const std::string script = first_script_path();
  if (script.empty()) return;
  auto answer = program.get(script);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->get_header_value("Content-Type"), "text/javascript");
  // Only the entry document carries the policy; a script answer has none.
  EXPECT_FALSE(answer->has_header("Content-Security-Policy"));
}

}  // namespace
