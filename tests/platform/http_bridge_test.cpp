/*
 * Tests platform::http_client::Bridge against loopback httplib servers. start checks the URL
 * against a url_scope::Scope and returns an id. send on that id delivers the response head to a
 * callback, read delivers body pieces one by one until a piece marked done, and cancel fails
 * whatever callback is still waiting. The send and read helpers turn those callbacks into blocking
 * calls.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

#include "platform/http_client.hpp"

namespace {

using platform::http_client::Bridge;
using platform::http_client::Head;
using platform::http_client::Piece;
using platform::url_scope::Scope;

// A loopback server on a free port, run on a thread of its own.
class LocalServer {
 public:
  // bind_to_any_port picks the free port before the listener thread starts, so url() is usable as
  // soon as the constructor returns.
  LocalServer() {
    port_ = server.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server.listen_after_bind(); });
  }
  // stop() makes listen_after_bind return so the thread can be joined, and destroying a joinable
  // std::thread would terminate the program.
  ~LocalServer() {
    server.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::string origin() const { return url(""); }

  httplib::Server server;

 private:
  int port_ = 0;
  std::thread thread_;
};

platform::http_client::Request request(std::string url, std::string method = "GET",
                                      platform::http_client::Headers headers = {},
                                      std::optional<std::string> body = std::nullopt) {
  return {std::move(url), std::move(method), std::move(headers), std::move(body)};
}

// The callback captures a local promise by reference, which is sound only because get() blocks
// until the callback has run.
Result<Head> send(Bridge& bridge, std::uint64_t id) {
  std::promise<Result<Head>> answer;
  bridge.send(id, [&](Result<Head> head) { answer.set_value(std::move(head)); });
  return answer.get_future().get();
}

Result<Piece> read(Bridge& bridge, std::uint64_t id) {
  std::promise<Result<Piece>> answer;
  bridge.read(id, [&](Result<Piece> piece) { answer.set_value(std::move(piece)); });
  return answer.get_future().get();
}

TEST(HttpBridge, DeliversEachChunkAsItArrives) {
  LocalServer local;
  std::atomic<int> chunks_sent = 0;
  local.server.Post("/stream", [&](const httplib::Request& req, httplib::Response& res) {
    EXPECT_EQ(req.body, R"({"prompt":"x"})");
    EXPECT_EQ(req.get_header_value("Authorization"), "Bearer t");
    res.set_header("X-Kind", "stream");
    // Chunks after the first come a second apart, and chunks_sent is raised just before each
    // write. The count the reader sees therefore shows whether each piece is forwarded on arrival
    // rather than at the end. After three chunks the stream ends.
    res.set_chunked_content_provider("text/event-stream", [&](size_t, httplib::DataSink& sink) {
      const int n = chunks_sent.load();
      if (n == 3) {
        sink.done();
        return true;
      }
      if (n > 0) std::this_thread::sleep_for(std::chrono::seconds(1));
      const std::string chunk = "data: piece " + std::to_string(n + 1) + "\n\n";
      chunks_sent = n + 1;
      sink.write(chunk.data(), chunk.size());
      return true;
    });
  });

  Bridge bridge{Scope({local.origin()})};
  // The lowercase "post" must still reach the Post handler for its body and Authorization checks
  // to run.
  auto id = bridge.start(request(local.url("/stream"), "post", {{"Authorization", "Bearer t"}}, R"({"prompt":"x"})"));
  ASSERT_TRUE(id) << id.error().user_message();
  auto head = send(bridge, *id);
  ASSERT_TRUE(head) << head.error().user_message();
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->status_text, "OK");
  EXPECT_EQ(head->url, local.url("/stream"));
  // Header names come back lowercased, so "X-Kind" is looked up as "x-kind".
  EXPECT_TRUE(std::find(head->headers.begin(), head->headers.end(), std::pair<std::string, std::string>{"x-kind", "stream"}) !=
              head->headers.end());

  for (int k = 1; k <= 3; ++k) {
    auto piece = read(bridge, *id);
    ASSERT_TRUE(piece) << piece.error().user_message();
    ASSERT_FALSE(piece->done);
    EXPECT_EQ(piece->bytes, "data: piece " + std::to_string(k) + "\n\n");
    // Each piece reaches the reader before the server sends the next one.
    EXPECT_EQ(chunks_sent.load(), k);
  }
  // After the three pieces, one more read reports done with no error.
  auto end = read(bridge, *id);
  ASSERT_TRUE(end);
  EXPECT_TRUE(end->done);
}

TEST(HttpBridge, CancellingFailsWhatWaitsWithTheCancelText) {
  LocalServer local;
  std::promise<void> release;
  auto released = release.get_future().share();
  local.server.Get("/never", [&](const httplib::Request&, httplib::Response& res) {
    // The handler stalls until release, or ten seconds, so the head is still pending when cancel
    // runs.
    released.wait_for(std::chrono::seconds(10));
    res.set_content("late", "text/plain");
  });
  local.server.Get("/slow-body", [&](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("text/plain", [&](size_t offset, httplib::DataSink& sink) {
      // The first call writes "first", and the next one blocks, so the second read is still
      // waiting when cancel runs.
      if (offset == 0) return sink.write("first", 5);
      released.wait_for(std::chrono::seconds(10));
      return false;
    });
  });

  Bridge bridge{Scope({local.origin()})};
  {
    auto id = bridge.start(request(local.url("/never")));
    ASSERT_TRUE(id);
    std::promise<Result<Head>> answer;
    bridge.send(*id, [&](Result<Head> head) { answer.set_value(std::move(head)); });
    // The pause lets the request reach the server, so the cancel hits a send in flight.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    bridge.cancel(*id);
    auto head = answer.get_future().get();
    ASSERT_FALSE(head);
    EXPECT_EQ(head.error().user_message(), "Request cancelled");
  }
  {
    auto id = bridge.start(request(local.url("/slow-body")));
    ASSERT_TRUE(id);
    ASSERT_TRUE(send(bridge, *id));
    auto first = read(bridge, *id);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->bytes, "first");
    std::promise<Result<Piece>> answer;
    bridge.read(*id, [&](Result<Piece> piece) { answer.set_value(std::move(piece)); });
    bridge.cancel(*id);
    auto piece = answer.get_future().get();
    ASSERT_FALSE(piece);
    EXPECT_EQ(piece.error().user_message(), "Request cancelled");
  }
  // Releasing both stalled handlers lets the server stop without waiting out the ten seconds.
  release.set_value();
}

TEST(HttpBridge, RefusesUrlsAndRedirectsOutsideTheScopeBeforeConnecting) {
  LocalServer allowed;
  LocalServer outside;
  std::atomic<int> outside_hits = 0;
  // Counts every request that reaches the outside server and leaves routing to go on. A count of 0
  // shows the refused redirect never connected.
  outside.server.set_pre_routing_handler([&](const httplib::Request&, httplib::Response&) {
    ++outside_hits;
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // /hop redirects inside the scope to /away, which then leaves it. The error names the outside
  // target, so each hop is checked, not just the first.
  allowed.server.Get("/hop", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(allowed.url("/away"), 302);
  });
  allowed.server.Get("/away", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(outside.url("/target"), 307);
  });
  allowed.server.Get("/inside", [&](const httplib::Request& req, httplib::Response& res) {
    res.set_content("arrived " + req.get_header_value("Authorization"), "text/plain");
  });
  allowed.server.Get("/to-inside", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect(allowed.url("/inside"), 301);
  });

  Bridge bridge{Scope({allowed.origin()})};
  // An outside start URL is refused by start itself, before any id is given.
  auto refused = bridge.start(request(outside.url("/direct")));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().user_message(), "url not allowed on the configured scope: " + outside.url("/direct"));

  auto id = bridge.start(request(allowed.url("/hop")));
  ASSERT_TRUE(id);
  auto head = send(bridge, *id);
  ASSERT_FALSE(head);
  EXPECT_EQ(head.error().user_message(), "url not allowed on the configured scope: " + outside.url("/target"));
  EXPECT_EQ(outside_hits.load(), 0);

  // A redirect that stays inside is followed, with the credentials of the same origin.
  auto followed = bridge.start(request(allowed.url("/to-inside"), "GET", {{"Authorization", "Bearer t"}}));
  ASSERT_TRUE(followed);
  auto final_head = send(bridge, *followed);
  ASSERT_TRUE(final_head) << final_head.error().user_message();
  EXPECT_EQ(final_head->status, 200);
  EXPECT_EQ(final_head->url, allowed.url("/inside"));
  auto body = read(bridge, *followed);
  ASSERT_TRUE(body);
  EXPECT_EQ(body->bytes, "arrived Bearer t");
}

TEST(HttpBridge, ConnectionFailureIsTheClientsText) {
  // Nothing is expected to listen on loopback port 1, so send fails. Only a non-empty message is
  // checked because its wording comes from the client.
  Bridge bridge{Scope({"http://127.0.0.1:1"})};
  auto id = bridge.start(request("http://127.0.0.1:1/"));
  ASSERT_TRUE(id);
  auto head = send(bridge, *id);
  ASSERT_FALSE(head);
  EXPECT_FALSE(head.error().user_message().empty());
}

}  // namespace
