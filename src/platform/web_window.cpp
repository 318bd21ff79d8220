/*
 * Runs the GTK and WebKitGTK windows that show the app's pages. WindowSystem registers a custom
 * URI scheme whose requests go to the SchemeHandler, and it routes page messages to the
 * MessageHandler along with the sending window's label. Each window gets its own content manager
 * with an injected script that exposes a frozen host object to the page, plus policy hooks that
 * keep navigation on the own origin. Windows live in a map keyed by label. The destroy handler
 * removes a window from that map and quits the main loop once the last one closes while run is
 * active. All calls are expected on the GTK main thread, and post_to_main is the way to get work
 * there.
 */
#include "platform/web_window.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <map>
#include <nlohmann/json.hpp>

#include "platform/downloads.hpp"

namespace platform::web_window {
namespace {

constexpr const char* handler_name = "velkora";

// Installed at the start of every document of a window, outside the served
// text and outside its content security policy: the page's way to the
// back end, and the hand-over of "_blank" links to the system.
std::string page_script(const std::string& label) {
  std::string script = R"JS((() => {
  const post = (message) => window.webkit.messageHandlers.velkora.postMessage(message);
  const handlers = [];
  const early = [];
  const host = Object.freeze({
    label: )JS";
  // The label is JSON-encoded, so quotes or other characters in it cannot break out of the script
  // literal.
  script += nlohmann::json(label).dump();
  // Events delivered before any page handler registers are queued in early. The first onEvent call
  // drains the queue through splice(0), so later handlers see only new events. The click listener
  // runs in the capture phase and hands only http(s), mailto and tel links with target "_blank" to
  // the back end. Other "_blank" links are left to the engine, whose new-window requests
  // decide_policy refuses.
  script += R"JS(,
    call: (message) => post(message),
    onEvent(handler) {
      handlers.push(handler);
      for (const [event, payload] of early.splice(0)) handler(event, payload);
    },
    deliver(event, payload) {
      if (handlers.length === 0) early.push([event, payload]);
      for (const handler of handlers) handler(event, payload);
    },
  });
  Object.defineProperty(window, '__velkoraHost', { value: host });
  document.addEventListener('click', (event) => {
    const link = event.target instanceof Element ? event.target.closest('a') : null;
    if (!link || link.target !== '_blank') return;
    const href = link.href;
    if (!/^(https?:\/\/|mailto:|tel:)/.test(href)) return;
    event.preventDefault();
    post(JSON.stringify({ name: 'shell.opener.open_url', args: { url: href } })).catch(() => {});
  }, true);
})();)JS";
  return script;
}

bool is_own_page(const char* uri) {
  constexpr std::string_view own = "velkora-app://localhost/";
  // A plain prefix test, so a null URI counts as foreign.
  return uri != nullptr && std::string_view(uri).starts_with(own);
}

}  // namespace

bool open_display(int* argc, char*** argv) { return gtk_init_check(argc, argv); }

void post_to_main(std::function<void()> work) {
  // The function is heap-boxed for the C callback. The destroy notify deletes it after its single
  // run, or when the source is removed without running.
  auto* boxed = new std::function<void()>(std::move(work));
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      boxed, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

struct Window {
  std::string label;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  WebKitUserContentManager* content = nullptr;
};

struct WindowSystem::Impl {
  SchemeHandler serve;
  MessageHandler on_message;
  WebKitWebContext* context = nullptr;
  std::map<std::string, std::unique_ptr<Window>> windows;
  bool running = false;

  Window* find(const std::string& label) {
    const auto found = windows.find(label);
    return found == windows.end() ? nullptr : found->second.get();
  }

  static void answer_scheme(WebKitURISchemeRequest* request, gpointer data) {
    auto* self = static_cast<Impl*>(data);
    const char* path = webkit_uri_scheme_request_get_path(request);
    // A request without a path is served as "/".
    SchemeAnswer answer = self->serve(path != nullptr ? path : "/");
    auto* bytes = g_bytes_new(answer.body.data(), answer.body.size());
    auto* stream = g_memory_input_stream_new_from_bytes(bytes);
    auto* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(answer.body.size()));
    webkit_uri_scheme_response_set_status(response, static_cast<guint>(answer.status), nullptr);
    webkit_uri_scheme_response_set_content_type(response, answer.mime_type.c_str());
    auto* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const auto& [name, value] : answer.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
    soup_message_headers_append(headers, "Access-Control-Allow-Origin", origin);
    // The response and headers hold what they still need, so this function only drops its own
    // references to the response, stream and bytes.
    webkit_uri_scheme_response_set_http_headers(response, headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, response);
    g_object_unref(response);
    g_object_unref(stream);
    g_bytes_unref(bytes);
  }

  // Pages stay on the own origin: any navigation elsewhere, in any frame,
  // and any request for a new browser window is refused. A file the page
  // made itself (an object URL of its own origin) is saved as a download,
  // never shown in place of the page.
  static gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                gpointer) {
    // Returning FALSE leaves response decisions to the engine's default handling. Every other
    // decision is settled here and returns TRUE.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
    auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string_view target(uri != nullptr ? uri : "");
    const bool navigation = type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION;
    // uri + 5 skips "blob:", so "blob:" followed by the own page prefix is downloaded. Every
    // new-window decision falls to the last branch and is ignored.
    if (navigation && target.starts_with("blob:") && is_own_page(uri + 5)) {
      webkit_policy_decision_download(decision);
    } else if (navigation && (is_own_page(uri) || target == "about:blank")) {
      webkit_policy_decision_use(decision);
    } else {
      webkit_policy_decision_ignore(decision);
    }
    return TRUE;
  }

  // Saved in the user's download folder under the page's file name, never
  // over an existing file (the engine's own choice would overwrite it).
  static gboolean decide_destination(WebKitDownload* download, gchar* suggested_name, gpointer) {
    const auto path = platform::downloads::free_destination(platform::downloads::downloads_folder(),
                                                            suggested_name != nullptr ? suggested_name : "");
    // When the path cannot be turned into a file URI, no destination is set.
    if (gchar* destination = g_filename_to_uri(path.c_str(), nullptr, nullptr)) {
      webkit_download_set_destination(download, destination);
      g_free(destination);
    }
    return TRUE;
  }

  static void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
    // The destination hook is attached per download, because the context only reports that a
    // download began.
    g_signal_connect(download, "decide-destination", G_CALLBACK(decide_destination), nullptr);
  }

  static gboolean on_script_message(WebKitUserContentManager* manager, JSCValue* value, WebKitScriptMessageReply* reply,
                                    gpointer data) {
    auto* self = static_cast<Impl*>(data);
    Window* sender = nullptr;
    // The sender is found by matching the content manager, since each window has its own.
    for (auto& [label, window] : self->windows) {
      if (window->content == manager) sender = window.get();
    }
    if (sender == nullptr || !jsc_value_is_string(value)) {
      webkit_script_message_reply_return_error_message(reply, "unexpected message");
      return TRUE;
    }
    char* text = jsc_value_to_string(value);
    const std::string message(text);
    g_free(text);
    auto* context = JSC_CONTEXT(g_object_ref(jsc_value_get_context(value)));
    // The reply and JS context are referenced here, so the answer may come later from any point on
    // the main thread. The reply callback must run once to return the value and release both
    // references.
    webkit_script_message_reply_ref(reply);
    // Tells the handler whether the sending view is currently showing an own page or something
    // else.
    const bool local = is_own_page(webkit_web_view_get_uri(sender->view));
    self->on_message(sender->label, local, message, [reply, context](std::string answer) {
      JSCValue* result = jsc_value_new_string(context, answer.c_str());
      webkit_script_message_reply_return_value(reply, result);
      g_object_unref(result);
      webkit_script_message_reply_unref(reply);
      g_object_unref(context);
    });
    return TRUE;
  }

  // The window manager's close button asks the page first: the engine runs
  // its `beforeunload` handler (the editor's question about unsaved
  // changes) and emits "close" only when the page lets it go. A page whose
  // process no longer answers cannot ask, and its window closes at once.
  static gboolean on_delete_request(GtkWidget*, GdkEvent*, gpointer data) {
    auto* window = static_cast<Window*>(data);
    // Returning FALSE lets GTK destroy the window. Returning TRUE keeps it open until the page
    // emits "close".
    if (!webkit_web_view_get_is_web_process_responsive(window->view)) return FALSE;
    webkit_web_view_try_close(window->view);
    return TRUE;
  }

  static void on_page_let_go(WebKitWebView* view, gpointer) {
    GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
    if (gtk_widget_is_toplevel(top)) gtk_widget_destroy(top);
  }

  static void on_destroy(GtkWidget*, gpointer data) {
    auto* window = static_cast<Window*>(data);
    auto* self = static_cast<Impl*>(g_object_get_data(G_OBJECT(window->window), "velkora-system"));
    // The label is copied because erasing the entry destroys the Window that owns it.
    const std::string label = window->label;
    self->windows.erase(label);
    // The running flag keeps the destructor's own teardown from calling gtk_main_quit outside run.
    if (self->windows.empty() && self->running) gtk_main_quit();
  }
};

WindowSystem::WindowSystem(SchemeHandler serve, MessageHandler on_message) : impl_(std::make_unique<Impl>()) {
  impl_->serve = std::move(serve);
  impl_->on_message = std::move(on_message);
  impl_->context = webkit_web_context_get_default();
  // impl_ is passed as callback data, so the Impl must outlive the web context's use of this
  // scheme.
  webkit_web_context_register_uri_scheme(impl_->context, scheme, Impl::answer_scheme, impl_.get(), nullptr);
  auto* security = webkit_web_context_get_security_manager(impl_->context);
  // Registering the scheme as secure and CORS-enabled lets its pages use secure-context features
  // and make cross-origin requests.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme);
  g_signal_connect(impl_->context, "download-started", G_CALLBACK(Impl::on_download_started), nullptr);
}

WindowSystem::~WindowSystem() {
  impl_->running = false;
  while (!impl_->windows.empty()) gtk_widget_destroy(impl_->windows.begin()->second->window);
}

Result<void> WindowSystem::open(const WindowOptions& options) {
  if (impl_->find(options.label) != nullptr) {
    return fail(error::AppError::validation("a window with label `" + options.label + "` already exists"));
  }
  auto window = std::make_unique<Window>();
  window->label = options.label;
  window->content = webkit_user_content_manager_new();
  auto* script = webkit_user_script_new(page_script(options.label).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(window->content, script);
  webkit_user_script_unref(script);
  g_signal_connect(window->content, "script-message-with-reply-received::velkora",
                   G_CALLBACK(Impl::on_script_message), impl_.get());
  // The handler name matches the signal detail "::velkora" above and the messageHandlers name used
  // in the page script.
  webkit_user_content_manager_register_script_message_handler_with_reply(window->content, handler_name, nullptr);

  window->view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", impl_->context,
                                              "user-content-manager", window->content, nullptr));
  // The view now holds its own reference to the content manager. The Window keeps only a borrowed
  // pointer, used to identify message senders.
  g_object_unref(window->content);
  g_signal_connect(window->view, "decide-policy", G_CALLBACK(Impl::decide_policy), nullptr);
  if (options.min_width > 0 || options.min_height > 0) {
    gtk_widget_set_size_request(GTK_WIDGET(window->view), options.min_width, options.min_height);
  }

  window->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  auto* gtk_window = GTK_WINDOW(window->window);
  gtk_window_set_title(gtk_window, options.title.c_str());
  gtk_window_set_default_size(gtk_window, options.width, options.height);
  gtk_window_set_resizable(gtk_window, options.resizable);
  gtk_window_set_decorated(gtk_window, options.decorations);
  if (options.center) gtk_window_set_position(gtk_window, GTK_WIN_POS_CENTER);
  gtk_container_add(GTK_CONTAINER(window->window), GTK_WIDGET(window->view));
  // Stored on the widget so on_destroy, which receives only the Window, can reach the Impl.
  g_object_set_data(G_OBJECT(window->window), "velkora-system", impl_.get());
  g_signal_connect(window->window, "destroy", G_CALLBACK(Impl::on_destroy), window.get());
  g_signal_connect(window->window, "delete-event", G_CALLBACK(Impl::on_delete_request), window.get());
  g_signal_connect(window->view, "close", G_CALLBACK(Impl::on_page_let_go), nullptr);

  // A path without a leading slash gets one, so "index.html" and "/index.html" load the same page.
  const std::string uri = std::string(origin) + (options.path.starts_with('/') ? "" : "/") + options.path;
  webkit_web_view_load_uri(window->view, uri.c_str());
  gtk_widget_show_all(window->window);
  gtk_window_present(gtk_window);
  // The raw Window pointers given to the signal handlers stay valid while this map owns the
  // window, until on_destroy erases it.
  impl_->windows.emplace(options.label, std::move(window));
  return {};
}

std::vector<std::string> WindowSystem::labels() const {
  std::vector<std::string> all;
  for (const auto& [label, window] : impl_->windows) all.push_back(label);
  return all;
}

Result<void> WindowSystem::act(std::string_view action, const std::string& label) {
  Window* window = impl_->find(label);
  if (window == nullptr) return fail(error::AppError::not_found("window not found: " + label));
  if (action == "show") {
    gtk_widget_show(window->window);
  } else if (action == "hide") {
    gtk_widget_hide(window->window);
  } else if (action == "focus") {
    gtk_window_present(GTK_WINDOW(window->window));
  } else if (action == "center") {
    // Setting CENTER_ALWAYS and then NONE centers the window once without keeping it pinned there.
    gtk_window_set_position(GTK_WINDOW(window->window), GTK_WIN_POS_CENTER_ALWAYS);
    gtk_window_set_position(GTK_WINDOW(window->window), GTK_WIN_POS_NONE);
  } else if (action == "close") {
    // After the caller's answer went out: the caller may be this window.
    GtkWidget* widget = window->window;
    post_to_main([this, label, widget] {
      // The label is looked up again because the window may have been destroyed before the idle
      // callback runs.
      if (impl_->find(label) != nullptr) gtk_widget_destroy(widget);
    });
  } else {
    return fail(error::AppError::validation("unknown window action " + std::string(action)));
  }
  return {};
}

void WindowSystem::deliver_to_every_page(const std::string& event, const std::string& payload_json) {
  // The event name is JSON-encoded, but payload_json is inserted as it is, so it must already be a
  // valid JSON text. The guard skips pages that have no host object.
  const std::string script = "window.__velkoraHost && window.__velkoraHost.deliver(" + nlohmann::json(event).dump() +
                             ", " + payload_json + ");";
  for (auto& [label, window] : impl_->windows) {
    webkit_web_view_evaluate_javascript(window->view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
  }
}

void WindowSystem::run() {
  // With no windows, nothing would ever call gtk_main_quit, so the loop is not entered.
  if (impl_->windows.empty()) return;
  impl_->running = true;
  gtk_main();
  impl_->running = false;
}

}  // namespace platform::web_window
