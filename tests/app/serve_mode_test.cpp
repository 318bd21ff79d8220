#include <gtest/gtest.h>

#include "support/served_program.hpp"

namespace {

using test_support::ServedProgram;

TEST(ServeMode, FirstLineCarriesTheLoopbackUrlAndA128BitKey) {
  ServedProgram program;
  ASSERT_GT(program.port(), 0) << program.first_line();
  EXPECT_EQ(program.key().size(), 32u);
  EXPECT_EQ(program.key().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(program.stop(), 0);
}

TEST(ServeMode, CommandRoadAnswers) {
  ServedProgram program;
  struct Case {
    const char* command;
    const char* body;
    httplib::Headers headers;
    bool with_key;
    int status;
    nlohmann::json answer;
  };
  const Case cases[] = {
      {"get_platform", "{}", {}, true, 200, "macos"},
      {"get_platform", "", {}, true, 200, "macos"},
      {"get_platform", R"({"anything":[1,2]})", {}, true, 200, "macos"},
      {"Get_platform", "{}", {}, true, 400, "Command Get_platform not found"},
      {"no_such", "{}", {}, true, 400, "Command no_such not found"},
      {"dev_reset_all", "{}", {}, true, 400, "dev_reset_all is only available in dev mode"},
      {"get_platform", "{}", {}, false, 401, "Unauthorized"},
      {"get_platform", "{}", {{"X-Ipc-Key", "0123"}}, false, 401, "Unauthorized"},
      {"get_platform", "{}", {{"Origin", "http://evil.test"}}, true, 403, "Forbidden origin"},
      {"get_platform", "{not json", {}, true, 400, "The command's arguments are not valid JSON."},
  };
  for (const auto& c : cases) {
    auto answer = program.call(c.command, c.body, c.headers, c.with_key);
    EXPECT_EQ(answer.status, c.status) << c.command << " " << c.body;
    EXPECT_EQ(answer.body, c.answer) << c.command << " " << c.body;
  }
  const std::string own_origin = "http://127.0.0.1:" + std::to_string(program.port());
  EXPECT_EQ(program.call("get_platform", "{}", {{"Origin", own_origin}}).status, 200);
}

TEST(ServeMode, EventsNeedTheKey) {
  ServedProgram program;
  auto refused = program.get("/ipc-events?key=wrong");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 401);
}

TEST(ServeMode, SigintEndsWithStatusZero) {
  ServedProgram program;
  ASSERT_GT(program.port(), 0);
  EXPECT_EQ(program.stop(), 0);
}

}  // namespace

// A browser always accepts brotli; the page's files still come as they are,
// whole, and at once (compressing them again per request took seconds).
TEST(ServeMode, InterfaceFilesComeUncompressedToABrowserThatAcceptsBrotli) {
  ServedProgram program;
  auto page = program.get("/", {{"Accept-Encoding", "gzip, deflate, br"}});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_FALSE(page->has_header("Content-Encoding"));
  EXPECT_EQ(page->get_header_value("Content-Length"), std::to_string(page->body.size()));
  EXPECT_NE(page->body.find("<div id=\"root\">"), std::string::npos) << page->body.substr(0, 200);
  EXPECT_EQ(program.stop(), 0);
}
