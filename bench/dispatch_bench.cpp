// The in-process cost of the command road next to the bare JSON work it
// cannot avoid, and the serve-mode round trip next to a bare loopback
// handler answering the same bytes. Read the ratios, not the times.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <thread>

#include "app/command_table.hpp"
#include "app/serve_mode.hpp"

namespace {

// The in-process and the loopback benchmarks all send this same request body.
const std::string payload = R"({"data":{"title":"Le livre","subTitle":null,"tags":["a","b"]}})";

app::AppState& bench_state() {
  // The state is built on first use and shared by the dispatch and serve-mode benchmarks.
  static app::AppState state = app::make_app_state(std::filesystem::temp_directory_path() / "velkora-bench");
  return state;
}

void BareParseAndDump(benchmark::State& loop) {
  for (auto _ : loop) {
    auto parsed = nlohmann::json::parse(payload);
    benchmark::DoNotOptimize(parsed);
    // This is the baseline's answer: the same string as the bare handler's body, dumped as JSON.
    auto answer = nlohmann::ordered_json("macos").dump();
    benchmark::DoNotOptimize(answer);
  }
}
BENCHMARK(BareParseAndDump);

void DispatchGetPlatform(benchmark::State& loop) {
  for (auto _ : loop) {
    // The request is parsed inside the loop, as it is in the bare baseline.
    app::CommandCall call{nlohmann::json::parse(payload)};
    auto reply = app::dispatch_or_refuse(bench_state(), "get_platform", call);
    auto answer = reply.value.dump();
    benchmark::DoNotOptimize(answer);
  }
}
BENCHMARK(DispatchGetPlatform);

void BareLoopbackHandler(benchmark::State& loop) {
  httplib::Server server;
  server.set_tcp_nodelay(true);
  server.Post("/ipc/get_platform", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("\"macos\"", "application/json");
  });
  // The server binds to a free loopback port and then listens on its own thread.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  while (!client.Post("/ipc/get_platform", payload, "application/json")) std::this_thread::yield();
  for (auto _ : loop) {
    auto res = client.Post("/ipc/get_platform", payload, "application/json");
    benchmark::DoNotOptimize(res);
  }
  // stop() makes listen return, which lets the thread be joined.
  server.stop();
  serving.join();
}
BENCHMARK(BareLoopbackHandler)->UseRealTime();

void ServeModeRoundTrip(benchmark::State& loop) {
  app::ServeServer server(bench_state(), app::ServeOptions{0});
  // After bind(), port() gives the port that the client connects to.
  server.bind();
  std::thread serving([&] { server.listen(); });
  httplib::Client client("127.0.0.1", server.port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  // Every request carries server.secret() in the X-Ipc-Key header.
  const httplib::Headers headers{{"X-Ipc-Key", server.secret()}};
  while (!client.Post("/ipc/get_platform", headers, payload, "application/json")) std::this_thread::yield();
  for (auto _ : loop) {
    auto res = client.Post("/ipc/get_platform", headers, payload, "application/json");
    benchmark::DoNotOptimize(res);
  }
  server.stop();
  serving.join();
}
BENCHMARK(ServeModeRoundTrip)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
