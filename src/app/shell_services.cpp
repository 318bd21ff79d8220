/*
 * Routes page calls named "shell.<service>.<operation>" to the HTTP bridge, the window host, the
 * updater, the event hub and the platform helpers, turning JSON arguments into typed requests and
 * results into CommandReply values. call checks the permission and the argument nesting first,
 * drops the "shell." prefix and dispatches on the rest. Most branches answer at once. http.send
 * and http.read pass the answer into a bridge callback, and updater calls answer from a detached
 * thread. HTTP bodies cross the boundary as standard base64 text in both directions, and window
 * operations fail when no WindowHost was given.
 */
#include "app/shell_services.hpp"

#include <sodium.h>

#include <thread>

#include "app/events.hpp"
#include "helpers/json_depth.hpp"
#include "platform/opener.hpp"
#include "platform/process.hpp"

namespace app {
namespace {

using error::AppError;

std::string to_base64(std::string_view bytes) {
  // The encoded length counts a terminating NUL, so the buffer is one longer than the text. For 3
  // input bytes it is 4 characters plus 1, and the resize below leaves 4.
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating NUL
  return out;
}

Result<std::string> from_base64(const std::string& text) {
  // Decoding never yields more bytes than there are characters, so text.size() is a large enough
  // buffer. For example, 8 characters decode to at most 6 bytes, and `length` receives the real
  // count used to trim it.
  std::string out(text.size(), '\0');
  std::size_t length = 0;
  // With no ignore set, no character is skipped. Text that does not decode as the original
  // alphabet rejects the whole request.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr,
                        &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    return fail(AppError::validation("the request body is not valid base64"));
  }
  out.resize(length);
  return out;
}

// A failure reaches the page only as its user message, and a success carries the JSON value
// unchanged.
CommandReply answer_of(Result<OrderedJson> result) {
  if (!result) return CommandReply::rejected(result.error().user_message());
  return CommandReply::ok(std::move(*result));
}

// A missing key and a non-string value both give an empty string, so callers test for emptiness to
// catch either one.
std::string text_arg(const Json& args, const char* key) {
  const auto found = args.find(key);
  return found != args.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Only an unsigned JSON integer counts. A negative number, a fraction or a string holding digits
// is rejected as missing.
Result<std::uint64_t> request_id(const Json& args) {
  const auto found = args.find("rid");
  if (found == args.end() || !found->is_number_unsigned()) return fail(AppError::validation("missing request id `rid`"));
  return found->get<std::uint64_t>();
}

// Fills a bridge request from the page's arguments. The method defaults to GET, headers keep their
// order and may repeat, and a non-array "headers" or a non-string "body" is ignored. A single
// malformed header pair rejects the whole request.
Result<platform::http_client::Request> read_request(const Json& args) {
  platform::http_client::Request request;
  request.url = text_arg(args, "url");
  request.method = text_arg(args, "method");
  if (request.method.empty()) request.method = "GET";
  if (const auto headers = args.find("headers"); headers != args.end() && headers->is_array()) {
    for (const auto& pair : *headers) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        return fail(AppError::validation("headers must be a list of [name, value] texts"));
      }
      request.headers.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
    }
  }
  if (const auto body = args.find("body"); body != args.end() && body->is_string()) {
    auto bytes = from_base64(body->get<std::string>());
    if (!bytes) return fail(bytes.error());
    request.body = std::move(*bytes);
  }
  return request;
}

// The page must start with "/", so only the application's own pages open. Size and flags fall back
// to 800x600, resizable, not centred, decorated.
Result<config::WindowSettings> read_window(const Json& args) {
  config::WindowSettings settings;
  settings.label = text_arg(args, "label");
  settings.page = text_arg(args, "url");
  settings.title = text_arg(args, "title");
  if (settings.label.empty()) return fail(AppError::validation("a window needs a label"));
  if (!settings.page.starts_with("/")) return fail(AppError::validation("a window shows a page of the application"));
  settings.width = args.value("width", 800);
  settings.height = args.value("height", 600);
  settings.resizable = args.value("resizable", true);
  settings.center = args.value("center", false);
  settings.decorations = args.value("decorations", true);
  return settings;
}

}  // namespace

// Without an updater, one is built from the configured settings. `windows` is kept as a raw
// pointer and may be null.
ShellServices::ShellServices(std::shared_ptr<platform::http_client::Bridge> bridge, WindowHost* windows,
                             std::shared_ptr<UpdaterService> updater)
    : bridge_(std::move(bridge)),
      updater_(updater ? std::move(updater) : std::make_shared<UpdaterService>(configured_updater_settings())),
      windows_(windows) {}

void ShellServices::call(std::string_view name, const Json& args_in, const permissions::Caller& caller,
                         ShellAnswer answer) {
  // The permission check comes before any argument is read, so a denied caller learns nothing
  // about its arguments' validity.
  if (auto allowed = permissions::check(name, caller); !allowed) {
    return answer(CommandReply::rejected(allowed.error().user_message()));
  }
  // Depth is checked before anything walks the arguments.
  if (helpers::nested_deeper_than(args_in)) {
    return answer(CommandReply::rejected(std::string(arguments_nested_too_deeply)));
  }
  // Anything other than an object is treated as no arguments, so the lookups below see an empty
  // object.
  const Json args = args_in.is_object() ? args_in : Json::object();
  // Takes away the six characters of "shell."; for example, "shell.window.list" becomes
  // "window.list".
  const std::string_view operation = name.substr(6);  // after "shell."

  if (operation.starts_with("http.")) return call_http(operation, args, std::move(answer));
  if (operation.starts_with("window.")) return answer(answer_of(call_window(operation, args)));
  if (operation.starts_with("updater.")) return call_updater(operation, std::move(answer));
  if (operation == "event.emit") {
    const auto event = text_arg(args, "event");
    if (event.empty()) return answer(CommandReply::rejected("an event needs a name"));
    // A missing payload is emitted as JSON null.
    event_hub().emit(event, args.contains("payload") ? args["payload"] : Json());
    return answer(CommandReply::ok(nullptr));
  }
  // Listening is acknowledged with no action taken here.
  if (operation == "event.listen" || operation == "event.unlisten") return answer(CommandReply::ok(nullptr));
  if (operation == "opener.open_url") {
    auto opened = platform::opener::open_url(text_arg(args, "url"));
    return answer(opened ? CommandReply::ok(nullptr) : CommandReply::rejected(opened.error().user_message()));
  }
  if (operation == "process.restart") {
    // Since restart comes back only when it failed, this branch can only reject.
    auto restarted = platform::process::restart();  // returns only on failure
    return answer(CommandReply::rejected(restarted.error().user_message()));
  }
  if (operation == "app.version") return answer(CommandReply::ok(std::string(config::version)));
  if (operation == "app.name") return answer(CommandReply::ok(std::string(config::product_name)));
  if (operation == "app.identifier") return answer(CommandReply::ok(std::string(config::identifier)));
  if (operation == "deep_link.get_current") {
    // A set launch URL is answered as a one-element array, and an empty one as null.
    return answer(launch_url_.empty() ? CommandReply::ok(nullptr) : CommandReply::ok(OrderedJson::array({launch_url_})));
  }
  answer(CommandReply::rejected("The shell does not offer " + std::string(name) + " here"));
}

void ShellServices::call_http(std::string_view operation, const Json& args, ShellAnswer answer) {
  using platform::http_client::Head;
  using platform::http_client::Piece;
  // http.start is the only HTTP operation without a request id, and its answer {"rid": id} gives
  // the page the id the other operations need.
  if (operation == "http.start") {
    auto request = read_request(args);
    if (!request) return answer(CommandReply::rejected(request.error().user_message()));
    auto id = bridge_->start(std::move(*request));
    if (!id) return answer(CommandReply::rejected(id.error().user_message()));
    return answer(CommandReply::ok(OrderedJson{{"rid", *id}}));
  }
  auto id = request_id(args);
  if (!id) return answer(CommandReply::rejected(id.error().user_message()));
  if (operation == "http.send") {
    // The answer moves into the callback, so the page is answered whenever the bridge delivers the
    // response head.
    return bridge_->send(*id, [answer = std::move(answer)](Result<Head> head) {
      if (!head) return answer(CommandReply::rejected(head.error().user_message()));
      OrderedJson headers = OrderedJson::array();
      // Each header becomes a [name, value] pair, so repeated names and their order survive.
      for (const auto& [key, value] : head->headers) headers.push_back({key, value});
      answer(CommandReply::ok(OrderedJson{
          {"status", head->status}, {"statusText", head->status_text}, {"url", head->url}, {"headers", headers}}));
    });
  }
  if (operation == "http.read") {
    return bridge_->read(*id, [answer = std::move(answer)](Result<Piece> piece) {
      if (!piece) return answer(CommandReply::rejected(piece.error().user_message()));
      // A done piece carries no chunk. Otherwise the chunk's raw bytes go out as base64 text.
      if (piece->done) return answer(CommandReply::ok(OrderedJson{{"done", true}}));
      answer(CommandReply::ok(OrderedJson{{"done", false}, {"chunk", to_base64(piece->bytes)}}));
    });
  }
  // Both cancels are answered with null straight away. So is any other http operation that carries
  // a valid rid.
  if (operation == "http.cancel") bridge_->cancel(*id);
  if (operation == "http.cancel_body") bridge_->cancel_body(*id);
  answer(CommandReply::ok(nullptr));
}

// Feeds and downloads take their time: they run on a worker of their own.
void ShellServices::call_updater(std::string_view operation, ShellAnswer answer) {
  // The lambda copies the shared pointer and the step name, so both outlive this call and the
  // caller's string_view. The substr(8) drops "updater.", and the UpdaterService mutex runs one
  // step at a time.
  std::thread([updater = updater_, step = std::string(operation.substr(8)), answer = std::move(answer)] {
    answer(answer_of(updater->call(step)));
  }).detach();
}

Result<OrderedJson> ShellServices::call_window(std::string_view operation, const Json& args) {
  // Serve mode builds ShellServices without a window host, so every window call fails here.
  if (windows_ == nullptr) return fail(AppError::internal("this front door has no windows"));
  if (operation == "window.list") {
    OrderedJson labels = OrderedJson::array();
    for (const auto& label : windows_->labels()) labels.push_back(label);
    return labels;
  }
  if (operation == "window.create") {
    auto settings = read_window(args);
    if (!settings) return fail(settings.error());
    if (auto created = windows_->create(*settings); !created) return fail(created.error());
    return OrderedJson(nullptr);
  }
  const std::string label = text_arg(args, "label");
  // The substr(7) drops "window." before matching. The label is passed on as read, even when
  // empty, and the host decides.
  for (const char* action : {"show", "hide", "focus", "close", "center"}) {
    if (operation.substr(7) == action) {
      if (auto done = windows_->act(action, label); !done) return fail(done.error());
      return OrderedJson(nullptr);
    }
  }
  return fail(AppError::internal("The shell does not offer shell." + std::string(operation) + " here"));
}

}  // namespace app
