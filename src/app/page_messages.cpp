/*
 * Turns one page message into a reply envelope. Shell-service calls go to the shell services with
 * the window's label and origin, any other command is queued on the data-command worker, and each
 * answer is posted back to the main thread.
 */
#include "app/page_messages.hpp"

#include <cstdio>
#include <utility>

#include "app/command_worker.hpp"
#include "app/ipc_trace.hpp"
#include "app/shell_services.hpp"
#include "platform/web_window.hpp"

namespace app {
namespace {

namespace web = platform::web_window;

// What the page's promise receives: the answer, or the rejection value.
std::string envelope(const CommandReply& reply) {
  OrderedJson out;
  out["ok"] = reply.resolved;
  out[reply.resolved ? "value" : "error"] = reply.value;
  return out.dump();
}

}  // namespace

void handle_page_message(const PageRoad& road, const std::string& label, bool local_origin, const std::string& message,
                         std::function<void(std::string)> reply) {
  Json call = Json::parse(message, nullptr, false);
  // Parsing does not throw: malformed text yields a discarded value, which fails the object test
  // and is rejected.
  if (!call.is_object() || !call.contains("name") || !call["name"].is_string()) {
    return reply(envelope(CommandReply::rejected("The call is not valid JSON.")));
  }
  std::string name = call["name"];
  Json arguments = call.contains("args") ? std::move(call["args"]) : Json::object();
  // Without shell services, a shell-named call falls through to the data dispatcher.
  if (road.services != nullptr && is_shell_call(name)) {
    return road.services->call(name, arguments, {label, local_origin}, [reply](CommandReply answer) {
      web::post_to_main([reply, text = envelope(answer)] { reply(text); });
    });
  }
  CommandCall command_call;
  command_call.arguments = std::move(arguments);
  road.worker->post([dispatch = road.dispatch, trace = road.trace, label, name = std::move(name),
                     command_call = std::move(command_call), reply = std::move(reply)]() mutable {
    const CommandReply answer = dispatch(name, command_call);
    if (trace) {
      // The trace shows the hidden form, while the page still receives the full answer built
      // below.
      const std::string traced = envelope(ipc_trace::traceable(name, answer));
      std::fprintf(stderr, "ipc %s %s -> %s\n", label.c_str(), name.c_str(), traced.c_str());
    }
    web::post_to_main([reply = std::move(reply), text = envelope(answer)] { reply(text); });
  });
}

}  // namespace app
