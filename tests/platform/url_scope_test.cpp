/*
 * Tests that a Scope built from origin patterns admits a URL only when its scheme, host and port
 * all match one pattern. Host case does not matter, and path, query and fragment are ignored.
 */
#include "platform/url_scope.hpp"

#include <gtest/gtest.h>

namespace {

TEST(UrlScope, AdmitsOnlyTheSchemeHostAndPortOfAPattern) {
  const platform::url_scope::Scope scope(
      {"https://api.example.test", "https://www.example.test", "http://localhost:3001"});
  struct Case {
    const char* url;
    bool admitted;
  };
  // An explicit :443 matches an https pattern with no port. Suffix hosts, userinfo tricks, other
  // ports, schemes, IP aliases and scheme-less or empty text are refused.
  const Case cases[] = {
      {"https://api.example.test/user/infos?lang=fr#x", true},
      {"https://API.Example.test/", true},
      {"https://api.example.test:443/path", true},
      {"https://api.example.test:8443/path", false},
      {"http://api.example.test/path", false},
      {"https://www.example.test/login", true},
      {"https://example.test/", false},
      {"https://api.example.test.evil.test/", false},
      {"https://api.example.test@evil.test/", false},
      {"http://localhost:3001/anything", true},
      {"http://localhost:3002/anything", false},
      {"https://localhost:3001/", false},
      {"http://127.0.0.1:3001/", false},
      {"ftp://api.example.test/", false},
      {"api.example.test/user", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(scope.admits(c.url), c.admitted) << c.url;
}

}  // namespace
