#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "app/app_config.hpp"
#include "shared/crash_reporter.hpp"
#include "support/served_program.hpp"

namespace {

using Clock = std::chrono::steady_clock;

struct Received {
  std::mutex mutex;
  std::vector<httplib::Request> posts;
};

// A stand-in of the web service's crash-report endpoint on a free port.
class Listener {
 public:
  explicit Listener(bool answers) {
    server.Post("/crash-report", [this, answers](const httplib::Request& req, httplib::Response& res) {
      {
        std::lock_guard lock(received.mutex);
        received.posts.push_back(req);
      }
      if (!answers) {
        for (int i = 0; i < 200 && !stopping; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      res.set_content("{}", "application/json");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~Listener() {
    stopping = true;
    server.stop();
    thread.join();
  }
  std::string api_url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }

  httplib::Server server;
  Received received;
  std::atomic<bool> stopping = false;
  int port = 0;
  std::thread thread;
};

// The program pointed at the listener. Under the address sanitizer its own
// fatal-signal handler would be the previous handler the reporter hands the
// signal to, ending the process with a sanitizer report instead of the
// signal; the program under test keeps the system's handling.
std::map<std::string, std::string> reporting_to(const Listener& listener) {
  const char* given = std::getenv("ASAN_OPTIONS");
  const std::string options = given != nullptr && *given != '\0' ? std::string(given) + ":" : std::string();
  return {{"VELKORA_API_URL", listener.api_url()}, {"ASAN_OPTIONS", options + "handle_segv=0"}};
}

std::vector<std::string> keys_of(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST(CrashReport, TheReportHasTheSevenKeysInAlphabeticalOrder) {
  shared::crash_reporter::configure({std::string(app::config::product_name), std::string(app::config::version), ""});
  const std::string report = shared::crash_reporter::build_report("", "src/x.cpp:3:7", "frame 0\n");
  const auto parsed = nlohmann::ordered_json::parse(report);
  EXPECT_EQ(keys_of(parsed), (std::vector<std::string>{"appName", "appVersion", "errorMessage", "errorType", "osVersion",
                                            "platform", "stackTrace"}));
  EXPECT_EQ(parsed["errorMessage"], "Unknown panic");
  EXPECT_EQ(parsed["appName"], "Velkora Inkarn");
  EXPECT_EQ(parsed["appVersion"], "0.11.1");
  EXPECT_EQ(parsed["platform"], "desktop-macos");
  EXPECT_EQ(parsed["stackTrace"], "panic at src/x.cpp:3:7\nframe 0\n");
  EXPECT_EQ(report.find(' '), report.find("Velkora Inkarn") + 7);  // compact: the only space is in a value
}

TEST(CrashReport, AFatalSignalPostsOneReportWithOnlyTheContentTypeHeader) {
  Listener listener(true);
  test_support::ServedProgram program(reporting_to(listener));
  ASSERT_GT(program.port(), 0);
  int status = 0;
  ASSERT_TRUE(program.signal_and_wait(SIGSEGV, std::chrono::seconds(10), status));
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV);

  std::lock_guard lock(listener.received.mutex);
  ASSERT_EQ(listener.received.posts.size(), 1u);
  const auto& post = listener.received.posts[0];
  EXPECT_EQ(keys_of(nlohmann::ordered_json::parse(post.body)), (std::vector<std::string>{"appName", "appVersion", "errorMessage", "errorType", "osVersion",
                                            "platform", "stackTrace"}));
  std::vector<std::string> headers;
  for (const auto& [name, value] : post.headers) {
    if (name != "Host" && name != "Content-Length" && !name.starts_with("REMOTE_") && !name.starts_with("LOCAL_")) {
      headers.push_back(name + ": " + value);
    }
  }
  EXPECT_EQ(headers, std::vector<std::string>{"Content-Type: application/json"});
  EXPECT_TRUE(post.params.empty());
}

TEST(CrashReport, AServiceThatNeverAnswersHoldsTheProcessAtMostAboutFiveSeconds) {
  Listener listener(false);
  test_support::ServedProgram program(reporting_to(listener));
  ASSERT_GT(program.port(), 0);
  const auto started = Clock::now();
  int status = 0;
  // The failing thread waits at most the report's 5 s time-out, counted
  // from the signal, however long the sender takes to start on a loaded
  // machine; the rest of the margin is the process's own ending.
  ASSERT_TRUE(program.signal_and_wait(SIGSEGV, std::chrono::seconds(30), status));
  EXPECT_LT(Clock::now() - started, std::chrono::seconds(12));
  EXPECT_TRUE(WIFSIGNALED(status));
}

}  // namespace
