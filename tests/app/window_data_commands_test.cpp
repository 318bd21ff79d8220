// Window mode's data commands against a real web view in this process: a
// page sends a long command and then quick ones. The main thread must take
// each message while the long command still runs (it runs elsewhere), and
// the page must get the answers in the order it sent the commands. Runs
// when a display exists (ctest runs it under xvfb-run); skipped otherwise.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/command_worker.hpp"
#include "app/page_messages.hpp"
#include "platform/web_window.hpp"

namespace {

namespace web = platform::web_window;

constexpr const char* page = R"HTML(<!doctype html>
<html><body><script>
const host = window.__velkoraHost;
const call = (name, args) => host.call(JSON.stringify({ name, args }));
const answered = [];
const sent = ['slow', 'quick-1', 'quick-2', 'quick-3'];
const waits = sent.map((name, i) =>
  new Promise((resolve) => setTimeout(resolve, 150 * i)).then(() => call(name, {})).then(() => answered.push(name)));
Promise.all(waits).then(() => call('report', { answered }));
</script></body></html>)HTML";

struct Receipt {
  std::string name;
  bool before_slow_ended;
};

TEST(WindowModeDataCommands, ALongCommandLeavesTheMainThreadFreeAndAnswersKeepThePageOrder) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
  int argc = 0;
  char** argv = nullptr;
  ASSERT_TRUE(web::open_display(&argc, &argv));

  const auto main_thread = std::this_thread::get_id();
  std::atomic<bool> slow_ended{false};
  std::mutex mutex;
  std::vector<Receipt> receipts;
  std::vector<std::string> answered;
  bool ran_on_main_thread = false;
  std::unique_ptr<web::WindowSystem> system;

  app::CommandWorker worker;
  app::PageRoad road;
  road.worker = &worker;
  road.dispatch = [&](std::string_view name, const app::CommandCall& call) {
    if (std::this_thread::get_id() == main_thread) ran_on_main_thread = true;
    if (name == "slow") {
      std::this_thread::sleep_for(std::chrono::milliseconds(3000));
      slow_ended = true;
    } else if (name == "report") {
      std::lock_guard lock(mutex);
      for (const auto& each : call.arguments["answered"]) answered.push_back(each.get<std::string>());
      web::post_to_main([&] { (void)system->act("close", "main"); });
    }
    return app::CommandReply::ok(std::string(name));
  };

  const auto serve = [](std::string_view) { return web::SchemeAnswer{200, "text/html", page, {}}; };
  const auto on_message = [&](const std::string& label, bool local_origin, const std::string& message,
                              std::function<void(std::string)> reply) {
    const auto name = app::Json::parse(message).value("name", "");
    {
      std::lock_guard lock(mutex);
      receipts.push_back({name, !slow_ended.load()});
    }
    app::handle_page_message(road, label, local_origin, message, std::move(reply));
  };
  system = std::make_unique<web::WindowSystem>(serve, on_message);
  ASSERT_TRUE(system->open({"main", "/", "data commands", 400, 300}).has_value());

  // Bounds a failure only: a page that never reports is closed.
  std::atomic<bool> finished{false};
  std::thread watchdog([&] {
    for (int i = 0; i < 600 && !finished; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!finished) web::post_to_main([&] { (void)system->act("close", "main"); });
  });
  system->run();
  finished = true;
  watchdog.join();

  std::lock_guard lock(mutex);
  EXPECT_FALSE(ran_on_main_thread);
  EXPECT_EQ(answered, (std::vector<std::string>{"slow", "quick-1", "quick-2", "quick-3"}));
  ASSERT_EQ(receipts.size(), 5u);
  for (const auto& receipt : receipts) {
    if (receipt.name.starts_with("quick")) {
      EXPECT_TRUE(receipt.before_slow_ended) << receipt.name << " reached the main thread only after the long command";
    }
  }
}

}  // namespace
