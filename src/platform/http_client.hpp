// The HTTP client of the back end, on libcurl: the page's HTTP bridge
// (requests limited to a URL scope, answers streamed piece by piece,
// cancellable), the updater's blocking GET and the one blocking POST of a
// crash report.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "error/app_error.hpp"
#include "platform/url_scope.hpp"

namespace platform::http_client {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string url;
  std::string method = "GET";
  Headers headers;
  std::optional<std::string> body;
};

// Status line and headers of the final answer (after redirects).
struct Head {
  int status = 0;
  std::string status_text;
  std::string url;
  Headers headers;  // names in lower case
};

// One piece of the body, or the end of it.
struct Piece {
  bool done = false;
  std::string bytes;
};

inline constexpr const char* cancelled_text = "Request cancelled";

// Requests of the page. Every URL, the first and each redirect target, is
// checked against the scope before any connection is made to it. Each
// request runs on a worker thread of its own; the callbacks are called
// exactly once each, on a worker thread or on the caller's.
class Bridge {
 public:
  explicit Bridge(url_scope::Scope scope);
  ~Bridge();  // cancels whatever runs and waits for the workers
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // Registers a request; nothing is sent yet. Fails with
  // "url not allowed on the configured scope: <url>".
  Result<std::uint64_t> start(Request request);
  // Sends it; `done` gets the head once it arrived, or the failure.
  void send(std::uint64_t id, std::function<void(Result<Head>)> done);
  // The next piece of the body as it arrives; `done` is true after the last.
  void read(std::uint64_t id, std::function<void(Result<Piece>)> done);
  // Stops the request; what waits on it fails with "Request cancelled".
  void cancel(std::uint64_t id);
  // Stops the transfer of the rest of the body.
  void cancel_body(std::uint64_t id);

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

struct Fetched {
  int status = 0;
  std::string body;
};

// One blocking GET that follows redirects over http and https only. A body
// longer than `max_bytes`, or a transfer that stalls for a minute, fails.
Result<Fetched> get(const std::string& url, std::size_t max_bytes);

// Sends one POST with a JSON body and only the Content-Type header; waits
// at most `timeout` for the whole request. The status, or the failure.
Result<int> post_json(const std::string& url, const std::string& body, std::chrono::milliseconds timeout);

}  // namespace platform::http_client
