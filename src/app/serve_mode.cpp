#include "app/serve_mode.hpp"

#include <httplib.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <array>
#include <chrono>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "app/command_table.hpp"
#include "app/events.hpp"
#include "app/head_bounded_server.hpp"
#include "app/interface_files.hpp"
#include "app/serve_workers.hpp"
#include "helpers/ids.hpp"
#include "helpers/text_codecs.hpp"

namespace app {
namespace {

// A command's body may carry a whole book with its cover picture; past this
// it is refused before it is read whole (and so before it takes the command
// lock).
constexpr std::size_t command_body_limit = 32 * 1024 * 1024;
constexpr std::string_view body_too_large = "The command's arguments are larger than 32 MB.";
// Each open page holds one event stream; streams past this many are refused
// so that they can never take the workers the commands need.
constexpr int event_stream_limit = 32;
constexpr std::size_t most_workers = 256;
// A page's request head is a few hundred bytes sent at once; these bounds
// leave a wide margin and still stop a head that never ends.
constexpr HeadLimits head_limits{64 * 1024, std::chrono::seconds(10)};

std::string new_secret() {
  std::array<unsigned char, 16> bytes{};
  helpers::secure_random_bytes(bytes.data(), bytes.size());
  return helpers::to_hex(bytes.data(), bytes.size());
}

bool is_loopback(const std::string& address) { return address == "127.0.0.1" || address == "::1" || address == "::ffff:127.0.0.1"; }

// Constant-time comparison of the presented key with the secret.
bool same_secret(const std::string& given, const std::string& secret) {
  if (given.size() != secret.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < given.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ secret[i]);
  return difference == 0;
}

void answer_json(httplib::Response& res, int status, const OrderedJson& value) {
  res.status = status;
  res.set_content(value.dump(), "application/json");
}

// One SSE subscriber's queue of formatted events.
struct EventQueue {
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<std::string> pending;
};

}  // namespace

struct ServeServer::Impl {
  AppState& state;
  ServeOptions options;
  HeadBoundedServer server{head_limits};
  std::string secret = new_secret();
  int port = 0;
  std::mutex command_mutex;  // commands run one at a time, as in the window
  std::atomic<bool> stopping{false};
  std::atomic<int> event_streams{0};

  std::shared_ptr<ShellServices> services;

  Impl(AppState& s, ServeOptions o, std::shared_ptr<ShellServices> given) : state(s), options(o), services(std::move(given)) {
    if (!services) {
      services = std::make_shared<ShellServices>(
          std::make_shared<platform::http_client::Bridge>(permissions::http_scope()), nullptr);
    }
  }

  // A call of the shell's own services. It may wait (an HTTP bridge read
  // waits for the next piece), so it never takes the commands' lock.
  CommandReply call_shell(const std::string& name, const httplib::Request& req, const Json& arguments) {
    permissions::Caller caller{req.has_header("X-Window-Label") ? req.get_header_value("X-Window-Label") : "main", true};
    auto reply = std::make_shared<std::promise<CommandReply>>();
    auto answered = reply->get_future();
    services->call(name, arguments, caller, [reply](CommandReply value) { reply->set_value(std::move(value)); });
    return answered.get();
  }

  bool allowed_origin(const httplib::Request& req) const {
    if (!req.has_header("Origin")) return true;
    const std::string origin = req.get_header_value("Origin");
    const std::string port_text = std::to_string(port);
    return origin == "http://127.0.0.1:" + port_text || origin == "http://localhost:" + port_text;
  }

  // The key and the origin, checked before anything of the body is read
  // (the pre-routing handler): a refused caller costs no memory.
  std::optional<std::pair<int, const char*>> refusal_of_caller(const httplib::Request& req) const {
    if (!allowed_origin(req)) return std::pair{403, "Forbidden origin"};
    const bool events = req.path == "/ipc-events";
    if (!same_secret(events ? req.get_param_value("key") : req.get_header_value("X-Ipc-Key"), secret)) {
      return std::pair{401, "Unauthorized"};
    }
    return std::nullopt;
  }

  void handle_command(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
    const std::string name = req.matches[1];
    if (!helpers::text_codecs::describe_invalid_utf8(name).empty()) {
      return answer_json(res, 400, OrderedJson("The command name is not valid UTF-8."));
    }
    if (req.is_multipart_form_data()) {
      return answer_json(res, 400, OrderedJson("The command's arguments are not valid JSON."));
    }
    // The limit holds for the decompressed body too: a small compressed
    // body never grows past it in memory.
    std::string body;
    bool too_large = false;
    const bool read = reader([&](const char* data, std::size_t size) {
      if (body.size() + size > command_body_limit) {
        too_large = true;
        return false;
      }
      body.append(data, size);
      return true;
    });
    if (too_large || res.status == 413) return answer_json(res, 413, OrderedJson(body_too_large));
    if (!read) return answer_json(res, 400, OrderedJson("The command's arguments could not be read."));

    CommandCall call;
    const std::string content_type = req.get_header_value("Content-Type");
    if (content_type.starts_with("application/octet-stream")) {
      call.bytes_payload = true;
    } else if (!body.empty()) {
      // The JSON reader ends at a NUL as at the end of the text: what
      // follows one would go unread.
      if (body.find('\0') != std::string::npos) {
        return answer_json(res, 400, OrderedJson("The command's arguments contain a NUL character."));
      }
      call.arguments = Json::parse(body, nullptr, false);
      if (call.arguments.is_discarded()) {
        return answer_json(res, 400, OrderedJson("The command's arguments are not valid JSON."));
      }
    }
    if (is_shell_call(name)) {
      const CommandReply shell_reply = call_shell(name, req, call.arguments);
      return answer_json(res, shell_reply.resolved ? 200 : 400, shell_reply.value);
    }
    CommandReply reply;
    {
      std::lock_guard lock(command_mutex);
      reply = dispatch_or_refuse(state, name, call);
    }
    answer_json(res, reply.resolved ? 200 : 400, reply.value);
  }

  void handle_events(const httplib::Request&, httplib::Response& res) {
    if (++event_streams > event_stream_limit) {
      --event_streams;
      return answer_json(res, 503, OrderedJson("Too many event streams are open."));
    }
    auto queue = std::make_shared<EventQueue>();
    const int token = event_hub().subscribe([queue](const std::string& event, const nlohmann::json& payload) {
      nlohmann::json message = {{"event", event}, {"payload", payload}};
      std::lock_guard lock(queue->mutex);
      queue->pending.push_back("data: " + message.dump() + "\n\n");
      queue->ready.notify_one();
    });
    res.set_header("Cache-Control", "no-store");
    res.set_chunked_content_provider(
        "text/event-stream",
        [this, queue](size_t, httplib::DataSink& sink) {
          std::unique_lock lock(queue->mutex);
          queue->ready.wait_for(lock, std::chrono::seconds(1), [&] { return !queue->pending.empty(); });
          if (stopping) return false;
          std::string chunk = ": keep-alive\n\n";
          if (!queue->pending.empty()) {
            chunk = std::move(queue->pending.front());
            queue->pending.pop_front();
          }
          lock.unlock();
          return sink.write(chunk.data(), chunk.size());
        },
        [this, token](bool) {
          event_hub().unsubscribe(token);
          --event_streams;
        });
  }

  void handle_file(const httplib::Request& req, httplib::Response& res) {
    InterfaceResponse file = serve_interface_file(req.path);
    res.status = file.status;
    for (const auto& [name, value] : file.headers) res.set_header(name, value);
    // Sent as it is, through a provider of known length: the library would
    // otherwise compress every answer again at brotli's highest quality,
    // which holds the interface's main script back for tens of seconds on
    // a busy machine. A loopback answer gains nothing from compression.
    if (file.body.empty()) return res.set_content(std::string(), file.mime_type);
    auto body = std::make_shared<const std::string>(std::move(file.body));
    res.set_content_provider(body->size(), file.mime_type,
                             [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               return sink.write(body->data() + offset, length);
                             });
  }

  void install_routes() {
    server.set_tcp_nodelay(true);  // small answers must not wait for delayed ACKs
    server.new_task_queue = [] { return new GrowingWorkerPool(most_workers); };
    // No read of a request waits long (the head has its own bounds, see
    // head_limits), a connection left idle between requests is closed soon,
    // and a body past the limit is refused from its declared length,
    // without being kept.
    server.set_read_timeout(std::chrono::seconds(5));
    server.set_keep_alive_timeout(2);
    server.set_payload_max_length(command_body_limit);
    // Runs once the head is read and before any body is.
    server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      using Outcome = httplib::Server::HandlerResponse;
      const auto refuse = [&](int status, const char* text) {
        answer_json(res, status, OrderedJson(text));
        res.set_header("Connection", "close");
        HeadBoundedServer::close_after_answer();
        return Outcome::Handled;
      };
      if (!is_loopback(req.remote_addr)) return refuse(403, "Forbidden");
      const bool command = req.method == "POST" && req.path.starts_with("/ipc/");
      if (req.method != "GET" && req.method != "HEAD" && !command) return refuse(405, "Method not allowed");
      if (command || req.path == "/ipc-events") {
        if (auto refusal = refusal_of_caller(req)) return refuse(refusal->first, refusal->second);
      }
      return Outcome::Unhandled;
    });
    server.Post(R"(/ipc/(.*))", [this](const httplib::Request& req, httplib::Response& res,
                                       const httplib::ContentReader& reader) { handle_command(req, res, reader); });
    server.Get("/ipc-events", [this](const httplib::Request& req, httplib::Response& res) { handle_events(req, res); });
    server.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { handle_file(req, res); });
  }
};

ServeServer::ServeServer(AppState& state, ServeOptions options, std::shared_ptr<ShellServices> services)
    : impl_(std::make_unique<Impl>(state, options, std::move(services))) {
  impl_->install_routes();
}

ServeServer::~ServeServer() = default;

bool ServeServer::bind() {
  if (impl_->options.port == 0) {
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    return impl_->port > 0;
  }
  impl_->port = impl_->options.port;
  return impl_->server.bind_to_port("127.0.0.1", impl_->options.port);
}

int ServeServer::port() const { return impl_->port; }
const std::string& ServeServer::secret() const { return impl_->secret; }
std::string ServeServer::url() const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + "/#key=" + impl_->secret;
}

void ServeServer::listen() { impl_->server.listen_after_bind(); }

void ServeServer::stop() {
  impl_->stopping = true;
  impl_->server.stop();
}

namespace {

// SIGINT and SIGTERM end serve mode. Libraries may have started threads of
// their own before main, with the signals unblocked, so the signals are
// caught wherever they land and passed to the waiting thread through a pipe.
int stop_pipe[2] = {-1, -1};

void on_stop_signal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = write(stop_pipe[1], &byte, 1);
}

}  // namespace

int run_serve_mode(AppState& state, ServeOptions options) {
  if (pipe2(stop_pipe, O_CLOEXEC) != 0) {
    std::fprintf(stderr, "Cannot prepare the stop signal\n");
    return 1;
  }
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);

  ServeServer server(state, options);
  if (!server.bind()) {
    std::fprintf(stderr, "Cannot listen on 127.0.0.1:%d\n", options.port);
    return 1;
  }
  std::printf("Velkora Inkarn is serving at %s\n", server.url().c_str());
  std::fflush(stdout);

  std::atomic<bool> listening_ended{false};
  std::thread signal_waiter([&] {
    char byte = 0;
    while (read(stop_pipe[0], &byte, 1) < 0 && errno == EINTR) {
    }
    // A stop asked before the server has started accepting would be lost:
    // keep asking until listen() has returned.
    while (!listening_ended) {
      server.stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  server.listen();
  listening_ended = true;
  // listen() also returns when the server fails; wake the waiter either way.
  on_stop_signal(0);
  signal_waiter.join();
  return 0;
}

}  // namespace app
