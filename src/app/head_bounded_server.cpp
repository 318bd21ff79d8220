#include "app/head_bounded_server.hpp"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Handlers run on the thread that reads their connection.
thread_local bool close_requested = false;

// Whether `socket` is ready for `events` within `wait` (a negative wait
// counts as none).
bool ready_within(int socket, short events, milliseconds wait) {
  pollfd descriptor{socket, events, 0};
  const int wait_ms = static_cast<int>(std::max<milliseconds::rep>(wait.count(), 0));
  int outcome = 0;
  do outcome = ::poll(&descriptor, 1, wait_ms);
  while (outcome < 0 && errno == EINTR);
  return outcome > 0;
}

void address_of(int socket, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  if ((peer ? ::getpeername(socket, raw, &length) : ::getsockname(socket, raw, &length)) != 0) return;
  std::array<char, NI_MAXHOST> host{};
  std::array<char, NI_MAXSERV> service{};
  if (::getnameinfo(raw, length, host.data(), host.size(), service.data(), service.size(),
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
    return;
  }
  ip = host.data();
  port = std::atoi(service.data());
}

// A connection's socket, read through a buffer. While a head is being read
// every byte handed out counts against the head's budget, and no wait goes
// past its deadline; the head ends at its empty line, after which reads
// (the body) wait the plain read time-out.
class HeadBoundedStream final : public httplib::Stream {
 public:
  HeadBoundedStream(int socket, HeadLimits limits, milliseconds read_wait, milliseconds write_wait)
      : socket_(socket), limits_(limits), read_wait_(read_wait), write_wait_(write_wait) {}

  // Waits up to `idle` for the next request to begin; false when none
  // does or the connection ended.
  bool next_request_begins(milliseconds idle) const {
    return buffered() > 0 || ready_within(socket_, POLLIN, idle);
  }

  void start_head() {
    in_head_ = true;
    head_refused_ = false;
    head_bytes_ = 0;
    at_line_start_ = true;
    after_line_start_cr_ = false;
    head_deadline_ = Clock::now() + limits_.most_time;
  }

  bool is_readable() const override { return buffered() > 0 || ready_within(socket_, POLLIN, read_wait()); }

  bool is_writable() const override { return ready_within(socket_, POLLOUT, write_wait_) && peer_still_there(); }

  // Whether the last head went past its budget or its deadline: what
  // follows it on the connection is no request to answer.
  bool head_refused() const { return head_refused_; }

  ssize_t read(char* into, std::size_t size) override {
    if (buffered() == 0) {
      if (!ready_within(socket_, POLLIN, read_wait())) {
        head_refused_ = in_head_;
        return -1;
      }
      ssize_t received = 0;
      do received = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
      while (received < 0 && errno == EINTR);
      if (received <= 0) return received;
      start_ = 0;
      end_ = static_cast<std::size_t>(received);
    }
    const std::size_t count = std::min(size, buffered());
    if (in_head_ && !count_head_bytes(count)) {
      head_refused_ = true;
      return -1;
    }
    std::memcpy(into, buffer_.data() + start_, count);
    start_ += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* from, std::size_t size) override {
    if (!ready_within(socket_, POLLOUT, write_wait_)) return -1;
    ssize_t sent = 0;
    do sent = ::send(socket_, from, size, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { address_of(socket_, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { address_of(socket_, false, ip, port); }
  socket_t socket() const override { return socket_; }

 private:
  std::size_t buffered() const { return end_ - start_; }

  milliseconds read_wait() const {
    if (!in_head_) return read_wait_;
    return std::min(read_wait_, std::chrono::duration_cast<milliseconds>(head_deadline_ - Clock::now()));
  }

  // Counts the next `count` buffered bytes while they belong to the head;
  // false once the head is longer than its budget.
  bool count_head_bytes(std::size_t count) {
    for (std::size_t i = 0; i < count && in_head_; ++i) {
      if (++head_bytes_ > limits_.most_bytes) return false;
      const char byte = buffer_[start_ + i];
      if (after_line_start_cr_ && byte == '\n') in_head_ = false;  // the empty line
      after_line_start_cr_ = at_line_start_ && byte == '\r';
      at_line_start_ = byte == '\n';
    }
    return true;
  }

  // A peer that closed its end reads as end of file; bytes it sent, or none
  // yet, mean it is still there.
  bool peer_still_there() const {
    char byte = 0;
    const ssize_t peeked = ::recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked > 0 || (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
  }

  int socket_;
  HeadLimits limits_;
  milliseconds read_wait_;
  milliseconds write_wait_;
  std::array<char, 4096> buffer_{};
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  bool in_head_ = false;
  bool head_refused_ = false;
  std::size_t head_bytes_ = 0;
  bool at_line_start_ = true;
  bool after_line_start_cr_ = false;
  Clock::time_point head_deadline_{};
};

}  // namespace

void HeadBoundedServer::close_after_answer() { close_requested = true; }

bool HeadBoundedServer::process_and_close_socket(socket_t socket) {
  using std::chrono::seconds;
  using std::chrono::microseconds;
  HeadBoundedStream stream(socket, limits_,
                           std::chrono::duration_cast<milliseconds>(seconds(read_timeout_sec_) + microseconds(read_timeout_usec_)),
                           std::chrono::duration_cast<milliseconds>(seconds(write_timeout_sec_) + microseconds(write_timeout_usec_)));
  bool answered = false;
  for (std::size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
    // Waited in short steps, so that a stopping server ends idle
    // connections at once rather than after their time-out.
    const auto idle_end = Clock::now() + seconds(keep_alive_timeout_sec_);
    bool begins = false;
    while (!begins && svr_sock_ != INVALID_SOCKET && Clock::now() < idle_end) {
      begins = stream.next_request_begins(std::min(milliseconds(100), std::chrono::duration_cast<milliseconds>(idle_end - Clock::now())));
    }
    if (!begins) break;
    stream.start_head();
    close_requested = false;
    bool connection_closed = false;
    answered = process_request(stream, left == 1, connection_closed, nullptr);
    if (!answered || connection_closed || stream.head_refused() || close_requested) break;
  }
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
  return answered;
}

}  // namespace app
