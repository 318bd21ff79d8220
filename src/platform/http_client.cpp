/*
 * Two kinds of HTTP access over libcurl. Bridge serves a page's requests in steps: start checks
 * the URL against the scope and files a Transfer under a new id, and send starts a detached worker
 * that runs curl one URL at a time and follows redirects itself. The header callback builds the
 * Head and publishes it once the final answer's headers end; body bytes either answer a waiting
 * read or queue up. read, cancel and cancel_body meet the worker through the Transfer's mutex and
 * atomics, while get and post_json are blocking one-shot calls.
 */
#include "platform/http_client.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace platform::http_client {
namespace {

using error::AppError;

constexpr int max_redirects = 10;

// curl_global_init must run once before any handle is made; call_once holds for all threads.
void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string out_of_scope(std::string_view url) { return "url not allowed on the configured scope: " + std::string(url); }

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

std::string trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  return std::string(text);
}

bool is_redirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// Owns one easy handle and its header list; curl is null when init fails, which every caller
// checks first.
struct CurlHandle {
  CURL* curl = curl_easy_init();
  curl_slist* headers = nullptr;
  ~CurlHandle() {
    curl_slist_free_all(headers);
    if (curl != nullptr) curl_easy_cleanup(curl);
  }
};

}  // namespace

// One request of the page, shared by the bridge's table and its worker.
struct Transfer {
  Request request;
  // Guards sent, the published and finished flags, failure, pieces and both callbacks; head and
  // redirecting are touched only on the worker.
  std::mutex mutex;
  bool sent = false;
  bool head_published = false;
  bool finished = false;
  std::optional<std::string> failure;
  std::deque<std::string> pieces;
  // Each callback is taken with std::exchange before it runs, so it runs at most once.
  std::function<void(Result<Head>)> on_head;
  std::function<void(Result<Piece>)> on_piece;
  // Atomic because cancel sets these on the caller's thread while curl's callbacks read them on
  // the worker.
  std::atomic<bool> cancelled{false};
  std::atomic<bool> body_cancelled{false};

  // What one pass of curl over one URL has seen so far.
  Head head;
  // Set when the final header block is a redirect with a Location, so that answer's body is
  // dropped and run follows the target.
  bool redirecting = false;

  // Callbacks run after the lock is released, since one that calls read or cancel would otherwise
  // lock the same non-recursive mutex again.
  void publish_head() {
    std::function<void(Result<Head>)> callback;
    {
      std::lock_guard lock(mutex);
      head_published = true;
      callback = std::exchange(on_head, nullptr);
    }
    if (callback) callback(head);
  }

  void push_piece(std::string bytes) {
    std::function<void(Result<Piece>)> callback;
    {
      std::lock_guard lock(mutex);
      // A waiting read gets the bytes directly only when nothing is queued ahead of them, which
      // keeps chunks in order.
      if (on_piece && pieces.empty()) {
        callback = std::exchange(on_piece, nullptr);
      } else {
        pieces.push_back(std::move(bytes));
      }
    }
    if (callback) callback(Piece{false, std::move(bytes)});
  }

  // A failure text sets failure, none sets finished. When no head was published, send's callback
  // gets the failure instead, or "the connection closed before an answer" after a clean end.
  void finish(std::optional<std::string> failed) {
    std::function<void(Result<Head>)> head_callback;
    std::function<void(Result<Piece>)> piece_callback;
    {
      std::lock_guard lock(mutex);
      if (failed) {
        failure = failed;
      } else {
        finished = true;
      }
      if (!head_published) {
        head_callback = std::exchange(on_head, nullptr);
        if (!failure) failure = "the connection closed before an answer";
      }
      // Only a read waiting on an empty queue is answered now; queued chunks stay, and the read
      // that drains them meets the end next.
      if (on_piece && pieces.empty()) piece_callback = std::exchange(on_piece, nullptr);
    }
    if (head_callback) head_callback(fail(AppError::internal(*failure)));
    if (piece_callback) {
      if (failure) {
        piece_callback(fail(AppError::internal(*failure)));
      } else {
        piece_callback(Piece{true, {}});
      }
    }
  }
};

namespace {

// Called for every header line of every answer curl reads, interim and redirect answers included.
// A status line starts a fresh Head that keeps the URL; e.g. "HTTP/1.1 404 Not Found" gives 404
// and "Not Found".
size_t on_header_line(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    std::string url = std::move(transfer.head.url);
    transfer.head = Head{};
    transfer.head.url = std::move(url);
    const auto first_space = line.find(' ');
    if (first_space != std::string_view::npos) {
      transfer.head.status = std::atoi(std::string(line.substr(first_space + 1, 3)).c_str());
      const auto second_space = line.find(' ', first_space + 1);
      if (second_space != std::string_view::npos) transfer.head.status_text = trim(line.substr(second_space + 1));
    }
  } else if (line == "\r\n" || line == "\n") {
    const int status = transfer.head.status;
    // An interim answer such as 100 is not published; the next status line resets the head.
    if (status >= 100 && status < 200) return size * count;  // informational: the real answer follows
    const bool has_location = std::any_of(transfer.head.headers.begin(), transfer.head.headers.end(),
                                          [](const auto& header) { return header.first == "location"; });
    // A redirect status without a Location is published as the final answer.
    if (is_redirect(status) && has_location) {
      transfer.redirecting = true;
    } else {
      transfer.publish_head();
    }
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    // Names are lowercased and values trimmed; repeated headers stay in order, and lines without a
    // colon are ignored.
    transfer.head.headers.emplace_back(lower(std::string(line.substr(0, colon))), trim(line.substr(colon + 1)));
  }
  return size * count;
}

size_t on_body_bytes(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  if (transfer.redirecting) return size * count;
  // Returning less than given makes curl abort the transfer with a write error.
  if (transfer.cancelled || transfer.body_cancelled) return 0;
  transfer.push_piece(std::string(data, size * count));
  return size * count;
}

// A non-zero answer aborts the transfer, which catches a cancel while no bytes arrive.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<Transfer*>(user);
  return transfer.cancelled || transfer.body_cancelled ? 1 : 0;
}

// One pass over one URL. Answers curl's code and, for a redirect, the target.
CURLcode perform_once(Transfer& transfer, const std::string& url, std::string& error_text, std::string& redirect_url,
                      std::string& effective_url) {
  CurlHandle handle;
  if (handle.curl == nullptr) {
    error_text = "cannot create an HTTP client";
    return CURLE_FAILED_INIT;
  }
  char error_buffer[CURL_ERROR_SIZE] = {};
  CURL* curl = handle.curl;
  const auto& request = transfer.request;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // run follows redirects itself so every target passes the scope check and the method and header
  // rules.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps curl from using signals, which work poorly in worker threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Only connecting is bounded; a slow answer ends only by cancel.
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
  if (request.method == "GET") {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  } else if (request.method == "HEAD") {
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  if (request.body) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
  }
  for (const auto& [name, value] : request.headers) {
    handle.headers = curl_slist_append(handle.headers, (name + ": " + value).c_str());
  }
  // An empty Expect header stops curl from sending Expect: 100-continue before a body.
  handle.headers = curl_slist_append(handle.headers, "Expect:");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, handle.headers);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, on_header_line);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body_bytes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

  transfer.redirecting = false;
  transfer.head = Head{};
  transfer.head.url = url;
  const CURLcode code = curl_easy_perform(curl);
  error_text = error_buffer[0] != '\0' ? error_buffer : curl_easy_strerror(code);
  if (transfer.redirecting) {
    char* target = nullptr;
    curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &target);
    redirect_url = target != nullptr ? target : "";
  }
  char* effective = nullptr;
  curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective);
  effective_url = effective != nullptr ? effective : url;
  return code;
}

// Whether two URLs share scheme, host and port.
bool same_origin(const std::string& a, const std::string& b) {
  // A URL that origin_of cannot read makes the two count as different origins.
  const auto first = url_scope::origin_of(a), second = url_scope::origin_of(b);
  return first && second && first->scheme == second->scheme && first->host == second->host &&
         first->port == second->port;
}

}  // namespace

// Held by shared_ptr because a worker still uses it after signalling the destructor that it is
// done.
struct Bridge::Impl {
  url_scope::Scope scope;
  std::mutex mutex;
  std::condition_variable idle;
  // A transfer leaves the table when forgotten, while its worker keeps it alive through its own
  // shared_ptr.
  std::map<std::uint64_t, std::shared_ptr<Transfer>> transfers;
  std::uint64_t next_id = 1;
  // Workers started and not yet finished, guarded by mutex; the destructor waits for zero.
  int running = 0;

  std::shared_ptr<Transfer> find(std::uint64_t id) {
    std::lock_guard lock(mutex);
    const auto found = transfers.find(id);
    return found == transfers.end() ? nullptr : found->second;
  }

  void forget(std::uint64_t id) {
    std::lock_guard lock(mutex);
    transfers.erase(id);
  }

  void run(Transfer& transfer) {
    std::string url = transfer.request.url;
    for (int redirects = 0;; ++redirects) {
      std::string error_text, redirect_url, effective_url;
      const CURLcode code = perform_once(transfer, url, error_text, redirect_url, effective_url);
      // The cancel flags are checked before curl's code, since a cancel itself makes curl fail.
      if (transfer.cancelled) return transfer.finish(cancelled_text);
      if (transfer.body_cancelled) return transfer.finish(std::nullopt);
      if (code != CURLE_OK) return transfer.finish(error_text);
      if (!transfer.redirecting) return transfer.finish(std::nullopt);

      // redirects counts passes already made, so the tenth redirect answer in a row fails and at
      // most nine are followed.
      if (redirects + 1 >= max_redirects) return transfer.finish("too many redirects");
      // Every target passes the scope again; an empty one, when curl gives no target, fails too.
      if (redirect_url.empty() || !scope.admits(redirect_url)) return transfer.finish(out_of_scope(redirect_url));
      const int status = transfer.head.status;
      auto& request = transfer.request;
      // 303 turns any method but HEAD into a body-less GET, and 301 and 302 do so for POST only;
      // 307 and 308 keep the method and body.
      if ((status == 303 && request.method != "HEAD") || ((status == 301 || status == 302) && request.method == "POST")) {
        request.method = "GET";
        request.body.reset();
        std::erase_if(request.headers, [](const auto& header) {
          const std::string name = lower(header.first);
          return name == "content-type" || name == "content-length";
        });
      }
      // Credentials stay with the origin they were meant for.
      if (!same_origin(url, redirect_url)) {
        // The request itself is changed, so the header stays dropped for every later hop, even one
        // back to the first origin.
        std::erase_if(request.headers, [](const auto& header) { return lower(header.first) == "authorization"; });
      }
      url = redirect_url;
    }
  }
};

Bridge::Bridge(url_scope::Scope scope) : impl_(std::make_shared<Impl>()) {
  init_curl_once();
  impl_->scope = std::move(scope);
}

// Cancels every listed transfer, answering waiting callbacks on this thread, then blocks until all
// workers have returned from curl.
Bridge::~Bridge() {
  std::vector<std::uint64_t> ids;
  {
    std::lock_guard lock(impl_->mutex);
    for (const auto& [id, transfer] : impl_->transfers) ids.push_back(id);
  }
  for (const auto id : ids) cancel(id);
  std::unique_lock lock(impl_->mutex);
  impl_->idle.wait(lock, [&] { return impl_->running == 0; });
}

Result<std::uint64_t> Bridge::start(Request request) {
  if (!impl_->scope.admits(request.url)) return fail(AppError::validation(out_of_scope(request.url)));
  // Upper-cased so that "get" meets the comparisons in perform_once and run.
  for (auto& c : request.method) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto transfer = std::make_shared<Transfer>();
  transfer->request = std::move(request);
  std::lock_guard lock(impl_->mutex);
  const auto id = impl_->next_id++;
  impl_->transfers.emplace(id, std::move(transfer));
  return id;
}

void Bridge::send(std::uint64_t id, std::function<void(Result<Head>)> done) {
  auto transfer = impl_->find(id);
  if (!transfer) return done(fail(AppError::not_found("unknown request " + std::to_string(id))));
  std::unique_lock lock(transfer->mutex);
  if (transfer->sent) {
    lock.unlock();
    return done(fail(AppError::validation("request " + std::to_string(id) + " was already sent")));
  }
  transfer->sent = true;
  // Stored before the worker starts so its first publish_head can find it.
  transfer->on_head = std::move(done);
  lock.unlock();
  {
    std::lock_guard bridge_lock(impl_->mutex);
    ++impl_->running;
  }
  std::thread([impl = impl_, transfer] {
    impl->run(*transfer);
    std::lock_guard bridge_lock(impl->mutex);
    --impl->running;
    impl->idle.notify_all();
  }).detach();
}

// Order matters: queued chunks come first, then the end or failure, which also forgets the id so
// later reads get not_found, then a refusal of a second waiting read; otherwise the callback waits
// for push_piece or finish.
void Bridge::read(std::uint64_t id, std::function<void(Result<Piece>)> done) {
  auto transfer = impl_->find(id);
  if (!transfer) return done(fail(AppError::not_found("unknown request " + std::to_string(id))));
  std::unique_lock lock(transfer->mutex);
  if (!transfer->pieces.empty()) {
    Piece piece{false, std::move(transfer->pieces.front())};
    transfer->pieces.pop_front();
    lock.unlock();
    return done(std::move(piece));
  }
  if (transfer->finished || transfer->failure) {
    const auto failure = transfer->failure;
    lock.unlock();
    impl_->forget(id);
    if (failure) return done(fail(AppError::internal(*failure)));
    return done(Piece{true, {}});
  }
  if (transfer->on_piece) {
    lock.unlock();
    return done(fail(AppError::validation("a read of request " + std::to_string(id) + " is already waiting")));
  }
  // Parked while still under the lock, so a worker's push_piece or finish that follows sees it.
  transfer->on_piece = std::move(done);
}

// The flag is set first so curl's callbacks stop the pass; the id is forgotten, so later calls on
// it get not_found or do nothing, and waiting callbacks get the cancelled_text failure.
void Bridge::cancel(std::uint64_t id) {
  auto transfer = impl_->find(id);
  if (!transfer) return;
  transfer->cancelled = true;
  std::function<void(Result<Head>)> head_callback;
  std::function<void(Result<Piece>)> piece_callback;
  {
    std::lock_guard lock(transfer->mutex);
    head_callback = std::exchange(transfer->on_head, nullptr);
    piece_callback = std::exchange(transfer->on_piece, nullptr);
    transfer->failure = cancelled_text;
  }
  impl_->forget(id);
  if (head_callback) head_callback(fail(AppError::internal(cancelled_text)));
  if (piece_callback) piece_callback(fail(AppError::internal(cancelled_text)));
}

// Ends the body without an error: a waiting read receives the end, and run then finishes cleanly.
void Bridge::cancel_body(std::uint64_t id) {
  auto transfer = impl_->find(id);
  if (!transfer) return;
  transfer->body_cancelled = true;
  std::function<void(Result<Piece>)> piece_callback;
  {
    std::lock_guard lock(transfer->mutex);
    piece_callback = std::exchange(transfer->on_piece, nullptr);
  }
  impl_->forget(id);
  if (piece_callback) piece_callback(Piece{true, {}});
}

// Blocking fetch where curl itself follows up to max_redirects redirects over http and https, with
// no scope check.
Result<Fetched> get(const std::string& url, std::size_t max_bytes) {
  init_curl_once();
  CurlHandle handle;
  if (handle.curl == nullptr) return fail(AppError::internal("cannot create an HTTP client"));
  struct Sink {
    std::string body;
    std::size_t limit;
    bool too_long = false;
  } sink{{}, max_bytes};
  CURL* curl = handle.curl;
  char error_buffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(max_redirects));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
    auto& out = *static_cast<Sink*>(user);
    // A chunk that would pass the limit is refused whole; e.g. limit 1000 with 900 held and 200
    // arriving aborts the fetch.
    if (out.body.size() + size * count > out.limit) {
      out.too_long = true;
      return 0;
    }
    out.body.append(data, size * count);
    return size * count;
  });
  const CURLcode code = curl_easy_perform(curl);
  // Checked before curl's code, since the refusal shows there as a write error.
  if (sink.too_long) return fail(AppError::validation("the answer is larger than " + std::to_string(max_bytes) + " bytes"));
  if (code != CURLE_OK) return fail(AppError::internal(error_buffer[0] != '\0' ? error_buffer : curl_easy_strerror(code)));
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // Any status, 404 included, is a successful result; the caller judges it.
  return Fetched{static_cast<int>(status), std::move(sink.body)};
}

// Sends body as JSON and returns only the status; the answer body is discarded, and timeout bounds
// the whole exchange.
Result<int> post_json(const std::string& url, const std::string& body, std::chrono::milliseconds timeout) {
  init_curl_once();
  CurlHandle handle;
  if (handle.curl == nullptr) return fail(AppError::internal("cannot create an HTTP client"));
  CURL* curl = handle.curl;
  handle.headers = curl_slist_append(handle.headers, "Content-Type: application/json");
  handle.headers = curl_slist_append(handle.headers, "Accept:");
  handle.headers = curl_slist_append(handle.headers, "Expect:");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, handle.headers);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t count, void*) { return size * count; });
  const CURLcode code = curl_easy_perform(curl);
  if (code != CURLE_OK) return fail(AppError::internal(curl_easy_strerror(code)));
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return static_cast<int>(status);
}

}  // namespace platform::http_client
