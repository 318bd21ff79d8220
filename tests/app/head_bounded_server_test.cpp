#include "app/head_bounded_server.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "support/raw_connection.hpp"

namespace {

using namespace std::chrono_literals;
using test_support::filler_header_lines;
using test_support::RawConnection;
using test_support::status_of;

// A server with small head bounds on a free loopback port, counting the
// requests that reached a handler and keeping the last caller's address.
class BoundedServer {
 public:
  BoundedServer() : server_({4096, 300ms}) {
    const auto answer = [this](const httplib::Request& req, httplib::Response& res) {
      ++handled;
      std::lock_guard lock(mutex_);
      caller_ = req.remote_addr;
      res.set_content(std::to_string(req.body.size()), "text/plain");
    };
    server_.Get("/", answer);
    server_.Post("/", answer);
    port_ = server_.bind_to_any_port("127.0.0.1");
    listening_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() does nothing to a server not yet listening.
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~BoundedServer() {
    server_.stop();
    listening_.join();
  }
  int port() const { return port_; }
  std::string caller() {
    std::lock_guard lock(mutex_);
    return caller_;
  }

  std::atomic<int> handled{0};

 private:
  std::mutex mutex_;
  std::string caller_;
  app::HeadBoundedServer server_;
  int port_ = 0;
  std::thread listening_;
};

// Each request of a connection has the whole budget, a body never counts
// against it, and the caller's address reaches the handlers (serve mode
// refuses every caller that is not loopback).
TEST(HeadBoundedServer, HeadsWithinTheBoundsAreAnsweredAndTheBudgetIsPerRequest) {
  BoundedServer server;
  RawConnection connection(server.port());
  const std::string near_the_bound = filler_header_lines(3500);
  const std::string body(200000, 'b');
  ASSERT_TRUE(connection.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + near_the_bound + "\r\n"));
  EXPECT_EQ(status_of(connection.receive(10s)), 200);
  ASSERT_TRUE(connection.send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\n" + near_the_bound +
                              "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body));
  const std::string answer = connection.receive(10s);
  EXPECT_EQ(status_of(answer), 200) << answer;
  EXPECT_TRUE(answer.ends_with("\r\n\r\n200000")) << answer;
  EXPECT_EQ(server.handled, 2);
  EXPECT_EQ(server.caller(), "127.0.0.1");
}

// Past its byte budget, or trickled past its deadline with every piece well
// inside the read time-out, a head is no longer read: the connection ends
// (with a 400 when the answer gets through) and no handler runs.
TEST(HeadBoundedServer, AHeadPastItsSizeOrItsTimeEndsTheConnection) {
  BoundedServer server;
  {
    RawConnection flood(server.port());
    ASSERT_TRUE(flood.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    const std::string piece = filler_header_lines(64 * 1024);
    std::size_t sent = 0;
    while (sent < (256u << 20) && flood.send(piece)) sent += piece.size();
    EXPECT_LT(sent, 256u << 20) << "the server kept reading the head";
  }
  {
    RawConnection trickle(server.port());
    ASSERT_TRUE(trickle.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n"));
    std::string answer;
    int lines = 0;
    for (; lines < 100 && answer.empty(); ++lines) {
      if (!trickle.send("X-Slow: " + std::to_string(lines) + "\r\n")) break;
      answer = trickle.receive(100ms);
    }
    EXPECT_LT(lines, 100) << "the head was still read after 10 s";
    EXPECT_TRUE(answer.empty() || status_of(answer) == 400) << answer;
  }
  EXPECT_EQ(server.handled, 0);
}

}  // namespace
