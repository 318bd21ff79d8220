/*
 * Tests the shell services from two sides: the permission table that grants shell operations by
 * window label and origin, and the HTTP bridge as a page calls it over the loopback server with
 * the IPC key and a window label. The bridge tests run a small httplib web service on loopback,
 * start a request, send it, read its body piece by piece and cancel a request that is still
 * waiting. The last test starts the program with its base URLs set to loopback services and checks
 * that the page's policy and the bridge scope admit exactly those origins.
 */
#include "app/shell_services.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <sstream>
#include <thread>

#include "app/permissions.hpp"
#include "app/serve_mode.hpp"
#include "support/served_program.hpp"

namespace {

using app::permissions::Caller;

TEST(ShellPermissions, GrantsTheListedOperationsToBothWindowsFromTheOwnOriginOnly) {
  struct Case {
    const char* operation;
    Caller caller;
    bool granted;
  };
  // Only the labels "main" and "login" match, case-sensitively, and a caller whose second field is
  // false is refused even for a listed operation; operations absent from the list, such as process
  // exit or maximize, are refused for every caller.
  const Case cases[] = {
      {"shell.window.create", {"main", true}, true},
      {"shell.window.create", {"login", true}, true},
      {"shell.window.show", {"login", true}, true},
      {"shell.window.close", {"login", true}, true},
      {"shell.event.emit", {"login", true}, true},
      {"shell.http.read", {"main", true}, true},
      {"shell.process.restart", {"main", true}, true},
      {"shell.process.exit", {"main", true}, false},
      {"shell.window.maximize", {"main", true}, false},
      {"shell.window.set_size", {"login", true}, false},
      {"shell.window.create", {"third", true}, false},
      {"shell.window.create", {"main", false}, false},
      {"shell.window.create", {"Main", true}, false},
  };
  for (const auto& c : cases) {
    auto result = app::permissions::check(c.operation, c.caller);
    EXPECT_EQ(result.has_value(), c.granted) << c.operation << " from " << c.caller.window_label;
    if (!result) {
      // Every refusal carries the same text form, naming the operation.
      EXPECT_EQ(result.error().user_message(), std::string("Command ") + c.operation + " not allowed by ACL");
    }
  }
}

// The page's side of the HTTP bridge over the loopback server.
class LoopbackPage {
 public:
  LoopbackPage(int port, std::string key) : client_("127.0.0.1", port), key_(std::move(key)) {
    // Twenty seconds leaves room for the bridge's one-second gaps between pieces and for a send
    // that is kept waiting.
    client_.set_read_timeout(20, 0);
  }
  std::pair<int, nlohmann::json> call(const std::string& name, const nlohmann::json& args,
                                      const std::string& label = "main") {
    auto result = client_.Post(("/ipc/" + name).c_str(), {{"X-Ipc-Key", key_}, {"X-Window-Label", label}},
                               args.dump(), "application/json");
    // A request that never got an answer shows up as status 0 and a null body.
    if (!result) return {0, nullptr};
    // Parsing with exceptions off turns a body that is not JSON into a discarded value, so the
    // assertions fail instead of throwing.
    return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
  }

 private:
  httplib::Client client_;
  std::string key_;
};

std::string decode_base64(const std::string& text) {
  std::string out(text.size(), '\0');
  const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                     reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // EVP_DecodeBlock counts the zero bytes that padding stands for, so each trailing '=' is
  // subtracted; 12 characters ending in "==" decode to 9 counted bytes, minus 2, giving 7.
  out.resize(static_cast<std::size_t>(length) - std::count(text.end() - 2, text.end(), '='));
  return out;
}

TEST(ShellServicesOverLoopback, BridgeStreamsPiecesToThePageOneByOne) {
  httplib::Server web_service;
  std::atomic<int> chunks_sent = 0;
  web_service.Get("/generate", [&](const httplib::Request&, httplib::Response& res) {
    // Each call sends one piece and the fourth ends the stream, so exactly three pieces exist.
    res.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
      const int n = chunks_sent.load();
      if (n == 3) {
        sink.done();
        return true;
      }
      // The one-second gap before the second and third pieces means a bridge that waited for the
      // whole body would see chunks_sent reach 3 before the first read returned.
      if (n > 0) std::this_thread::sleep_for(std::chrono::seconds(1));
      chunks_sent = n + 1;
      const std::string chunk = "piece " + std::to_string(n + 1);
      return sink.write(chunk.data(), chunk.size());
    });
  });
  std::atomic<bool> hang_released = false;
  web_service.Get("/hang", [&](const httplib::Request&, httplib::Response& res) {
    // Holds the answer for up to 5 s, 100 waits of 50 ms, or until the test releases it, so the
    // send can be cancelled while it waits.
    for (int i = 0; i < 100 && !hang_released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    res.set_content("late", "text/plain");
  });
  const int web_port = web_service.bind_to_any_port("127.0.0.1");
  std::thread web_thread([&] { web_service.listen_after_bind(); });
  const std::string origin = "http://127.0.0.1:" + std::to_string(web_port);

  char pattern[] = "/tmp/velkora-shell-XXXXXX";
  app::AppState state = app::make_app_state(mkdtemp(pattern));
  auto services = std::make_shared<app::ShellServices>(
      std::make_shared<platform::http_client::Bridge>(platform::url_scope::Scope({origin})), nullptr);
  app::ServeServer server(state, app::ServeOptions{0}, services);
  ASSERT_TRUE(server.bind());
  std::thread server_thread([&] { server.listen(); });

  LoopbackPage page(server.port(), server.secret());
  auto [status, started] = page.call("shell.http.start", {{"url", origin + "/generate"}, {"method", "GET"}});
  ASSERT_EQ(status, 200) << started;
  const auto rid = started["rid"];
  auto [sent_status, head] = page.call("shell.http.send", {{"rid", rid}});
  ASSERT_EQ(sent_status, 200) << head;
  EXPECT_EQ(head["status"], 200);
  for (int k = 1; k <= 3; ++k) {
    auto [read_status, piece] = page.call("shell.http.read", {{"rid", rid}});
    ASSERT_EQ(read_status, 200) << piece;
    ASSERT_EQ(piece["done"], false);
    EXPECT_EQ(decode_base64(piece["chunk"]), "piece " + std::to_string(k));
    // Each read returns while the service has sent only k pieces, which shows the bridge passes
    // each piece on as it arrives.
    EXPECT_EQ(chunks_sent.load(), k);
  }
  // After the three pieces, the read that meets the end returns only done: true, with no chunk.
  EXPECT_EQ(page.call("shell.http.read", {{"rid", rid}}).second, (nlohmann::json{{"done", true}}));

  // Cancelling while the page waits for the answer gives it the cancel text.
  auto [_, slow] = page.call("shell.http.start", {{"url", origin + "/hang"}});
  std::pair<int, nlohmann::json> waited;
  // The blocked send needs its own client, because the page's client is used to send the cancel
  // meanwhile.
  std::thread waiter([&, id = slow["rid"]] {
    LoopbackPage other(server.port(), server.secret());
    waited = other.call("shell.http.send", {{"rid", id}});
  });
  // 300 ms lets the send reach the waiting service before the cancel arrives.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(page.call("shell.http.cancel", {{"rid", slow["rid"]}}).first, 200);
  waiter.join();
  EXPECT_EQ(waited, (std::pair<int, nlohmann::json>{400, "Request cancelled"}));
  // Releasing the handler lets the web service stop without waiting out the full 5 s.
  hang_released = true;

  server.stop();
  server_thread.join();
  web_service.stop();
  web_thread.join();
}

// Scope refusals, ACL refusals by label and unknown labels all come back as status 400 with the
// refusal text as a JSON string.
TEST(ShellServicesOverLoopback, RefusalsReachThePageAsTexts) {
  test_support::ServedProgram program;
  ASSERT_GT(program.port(), 0);
  LoopbackPage page(program.port(), program.key());
  struct Case {
    const char* name;
    nlohmann::json args;
    const char* label;
    std::string answer;
  };
  const Case cases[] = {
      {"shell.http.start", {{"url", "https://elsewhere.example/x"}}, "main",
       "url not allowed on the configured scope: https://elsewhere.example/x"},
      {"shell.http.start", {{"url", "http://localhost:3002/"}}, "main",
       "url not allowed on the configured scope: http://localhost:3002/"},
      {"shell.window.set_size", nlohmann::json::object(), "main", "Command shell.window.set_size not allowed by ACL"},
      {"shell.event.emit", {{"event", "auth-success"}}, "third", "Command shell.event.emit not allowed by ACL"},
      {"shell.process.exit", nlohmann::json::object(), "login", "Command shell.process.exit not allowed by ACL"},
  };
  for (const auto& c : cases) {
    auto [status, answer] = page.call(c.name, c.args, c.label);
    EXPECT_EQ(status, 400) << c.name;
    EXPECT_EQ(answer, c.answer) << c.name;
  }
  // The same event that was refused from "third" is granted from "login".
  EXPECT_EQ(page.call("shell.event.emit", {{"event", "auth-success"}}, "login").first, 200);
}

}  // namespace

namespace {

// The sources of one directive of a policy header.
std::vector<std::string> directive(const std::string& policy, const std::string& name) {
  // Same parsing as the policy helper in the interface files test: the first word of each part is
  // the directive name.
  std::vector<std::string> sources;
  std::istringstream parts(policy);
  for (std::string part; std::getline(parts, part, ';');) {
    std::istringstream words(part);
    std::string word;
    words >> word;
    if (word != name) continue;
    while (words >> word) sources.push_back(word);
  }
  return sources;
}

// Development and tests point the program at a web service and a web site
// on loopback ports of their own: both the page's policy and the bridge
// must follow, at exactly those origins.
TEST(ShellServicesOverLoopback, ConfiguredBaseUrlsAreWhatThePolicyAndTheBridgeAdmit) {
  httplib::Server api, site;
  api.Get("/user/infos", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
  site.Get("/site/login", [](const httplib::Request&, httplib::Response& res) { res.set_content("<p>", "text/html"); });
  const int api_port = api.bind_to_any_port("127.0.0.1");
  const int site_port = site.bind_to_any_port("127.0.0.1");
  std::thread api_thread([&] { api.listen_after_bind(); });
  std::thread site_thread([&] { site.listen_after_bind(); });
  const std::string api_origin = "http://localhost:" + std::to_string(api_port);
  const std::string site_origin = "http://localhost:" + std::to_string(site_port);

  {
    test_support::ServedProgram program({{"VELKORA_API_URL", api_origin + "/"}, {"VELKORA_WEB_URL", site_origin + "/site/"}});
    ASSERT_GT(program.port(), 0);
    const auto entry = program.get("/");
    ASSERT_TRUE(entry);
    const std::string policy = entry->get_header_value("Content-Security-Policy");
    // connect-src holds the configured API origin, without its path, among fixed sources; the site
    // origin is absent, and img-src does not change with the configured URLs.
    EXPECT_EQ(directive(policy, "connect-src"),
              (std::vector<std::string>{"'self'", "ipc:", "http://ipc.localhost", "http://localhost:3001", api_origin,
                                        "https://inkarn.velkora.app"}));
    EXPECT_EQ(directive(policy, "img-src"),
              (std::vector<std::string>{"'self'", "data:", "blob:", "https://inkarn.velkora.app"}));

    LoopbackPage page(program.port(), program.key());
    for (const std::string& url : {api_origin + "/user/infos", site_origin + "/site/login"}) {
      auto [status, started] = page.call("shell.http.start", {{"url", url}});
      ASSERT_EQ(status, 200) << url << " " << started;
      auto [sent_status, head] = page.call("shell.http.send", {{"rid", started["rid"]}});
      EXPECT_EQ(sent_status, 200) << url << " " << head;
      EXPECT_EQ(head["status"], 200) << url;
    }
    for (const std::string& url : {"https://localhost:" + std::to_string(api_port) + "/user/infos",
                                   "http://127.0.0.1:" + std::to_string(api_port) + "/user/infos",
                                   std::string("http://localhost:9/"),
                                   std::string("https://api.velkora-inkarn.app/user/infos")}) {
      EXPECT_EQ(page.call("shell.http.start", {{"url", url}}),
                (std::pair<int, nlohmann::json>{400, "url not allowed on the configured scope: " + url}));
    }
  }
  // The services stop only after the program's block has ended, so the program never outlives the
  // services it points at.
  api.stop();
  site.stop();
  api_thread.join();
  site_thread.join();
}

}  // namespace
