// Serve mode's HTTP server. The library reads a request's head with no
// bound on its length (any number of header lines, each kept in memory) and
// none on its duration (each read waits up to the read time-out, however
// many reads there are), so one endless or trickled head would hold a
// worker and its memory for as long as its sender likes. This server reads
// every connection through a stream that gives each request's head a byte
// budget and a deadline; past either the read fails, the library answers
// 400 and the connection is closed. Bodies keep the library's own bounds
// (payload length, read time-out).
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace app {

struct HeadLimits {
  std::size_t most_bytes;               // request line and headers together
  std::chrono::milliseconds most_time;  // from the head's first byte to its end
};

class HeadBoundedServer : public httplib::Server {
 public:
  explicit HeadBoundedServer(HeadLimits limits) : limits_(limits) {}

  // Called by a handler refusing a request before its body is read: that
  // body still waits on the connection where the next request's head would
  // be read, so the connection ends after this answer. The handler also
  // says "Connection: close" to the client.
  static void close_after_answer();

 private:
  // The library's keep-alive loop over one connection, on the bounded stream.
  bool process_and_close_socket(socket_t socket) override;

  HeadLimits limits_;
};

}  // namespace app
