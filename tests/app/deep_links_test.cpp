/*
 * Tests that handle_new_urls passes the first URL of a JSON array of strings to the pages as an
 * oauth-callback event, only while login is open, and that urls_in_arguments picks the app-scheme
 * URLs out of command-line arguments.
 */
#include "app/deep_links.hpp"

#include <gtest/gtest.h>

#include "app/events.hpp"

namespace {

TEST(DeepLinks, OnlyTheFirstValidUrlReachesThePagesWhileLoginIsOpen) {
  std::vector<nlohmann::json> emitted;
  const int token = app::event_hub().subscribe([&](const std::string& event, const nlohmann::json& payload) {
    if (event == "oauth-callback") emitted.push_back(payload);
  });
  struct Case {
    nlohmann::json payload;
    bool login_open;
    std::vector<nlohmann::json> expected;
  };
  // An empty array, a bare string, a non-URL, an array mixing a string with a number, an object
  // element or a closed login all emit nothing.
  const Case cases[] = {
      {{"velkorainkarn://auth?provider=google&code=1"}, true, {"velkorainkarn://auth?provider=google&code=1"}},
      {{"velkorainkarn://auth?code=1", "velkorainkarn://auth?code=2"}, true, {"velkorainkarn://auth?code=1"}},
      {{"velkorainkarn://auth?code=1"}, false, {}},
      {nlohmann::json::array(), true, {}},
      {"velkorainkarn://auth?code=1", true, {}},
      {{"not a url"}, true, {}},
      {{"velkorainkarn://auth", 3}, true, {}},
      {{{{"url", "velkorainkarn://auth"}}}, true, {}},
  };
  for (const auto& c : cases) {
    emitted.clear();
    app::deep_links::handle_new_urls(c.payload, [&] { return c.login_open; });
    EXPECT_EQ(emitted, c.expected) << c.payload;
  }
  app::event_hub().unsubscribe(token);
}

TEST(DeepLinks, ArgumentsOfTheSchemeAreTheUrls) {
  EXPECT_EQ(app::deep_links::urls_in_arguments({"velkora-inkarn", "--serve", "velkorainkarn://auth?code=1", "https://x"}),
            nlohmann::json::array({"velkorainkarn://auth?code=1"}));
}

}  // namespace
