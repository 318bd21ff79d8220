// The real program in real windows. Runs when a display exists (ctest
// runs it under xvfb-run, in a private keyring); skipped otherwise.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "crypto/key_manager.hpp"
#include "platform/keychain.hpp"
#include "support/child_process.hpp"
#include "support/served_program.hpp"
#include "support/stand_in_service.hpp"
#include "support/window_close_request.hpp"
#include "support/x_clipboard.hpp"

namespace window_mode_test {

using Clock = std::chrono::steady_clock;
using test_support::output_of;
using test_support::spawn_child;
using test_support::wait_for_exit;

// A second launch only starts, hands its arguments over and ends. Its
// processor time shows that whatever else the machine runs (loading the
// toolkit's libraries is most of it); the wall-clock bound catches a launch
// that waits instead of handing over. Instrumented code under the
// sanitizers costs several times the plain build's.
#if defined(__SANITIZE_ADDRESS__)
constexpr auto second_launch_work = std::chrono::seconds(15);
constexpr auto second_launch_wait = std::chrono::seconds(30);
#else
constexpr auto second_launch_work = std::chrono::seconds(2);
constexpr auto second_launch_wait = std::chrono::seconds(10);
#endif

// Deadlines for what a loaded machine may take: a web view starting, a
// page answering a key. They bound a failure, never a success.
constexpr auto page_start = std::chrono::seconds(60);
constexpr auto window_change = std::chrono::seconds(30);

constexpr const char* main_title = "Velkora Inkarn";

// Points of the main window's page (1200 by 800, as the program opens it):
// the middle of the library's first book card (the one after the card that
// adds a work), and the first line of the chapter editor's text.
constexpr int library_card_x = 355, library_card_y = 450;
constexpr int editor_text_x = 290, editor_text_y = 199;
// The web engine's notice about paragraph indents opens over a chapter
// the first time; its button closes it.
constexpr int indent_notice_button_x = 718, indent_notice_button_y = 540;
constexpr const char* indent_notice_title = "Indentation de paragraphe désactivée";
// On a server book's page: the assistant's button, first of the right bar;
// in its open panel, the message field and the panel's title.
constexpr int assistant_button_x = 1172, assistant_button_y = 88;
constexpr int chat_input_x = 893, chat_input_y = 724;
constexpr int panel_title_x = 770, panel_title_y = 91;
constexpr const char* login_title = "Velkora - Connexion";

std::chrono::microseconds processor_time(const rusage& usage) {
  const auto of = [](const timeval& t) { return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec); };
  return of(usage.ru_utime) + of(usage.ru_stime);
}

bool eventually(const std::function<bool()>& holds, std::chrono::seconds limit) {
  const auto deadline = Clock::now() + limit;
  while (!holds()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return true;
}

void write_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

class WindowProgram {
 public:
  // `environment` is set over what every launch gets. Without `start_now`
  // the folders are made and start() launches the program.
  explicit WindowProgram(std::map<std::string, std::string> environment = {}, bool start_now = true)
      : environment_(std::move(environment)) {
    char pattern[] = "/tmp/velkora-window-XXXXXX";
    folder_ = mkdtemp(pattern);
    std::filesystem::create_directories(folder_ / "run");
    std::filesystem::permissions(folder_ / "run", std::filesystem::perms::owner_all);
    log_ = folder_ / "stderr.log";
    install_recording_browser();
    environment_["XDG_RUNTIME_DIR"] = (folder_ / "run").string();
    environment_["VELKORA_DATA_DIR"] = (folder_ / "data").string();
    environment_["VELKORA_TRACE_IPC"] = "1";
    environment_["WEBKIT_DISABLE_COMPOSITING_MODE"] = "1";
    if (start_now) start();
  }
  ~WindowProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  WindowProgram(const WindowProgram&) = delete;
  WindowProgram& operator=(const WindowProgram&) = delete;

  // The first launch, or the next one once the program ended.
  void start() { pid_ = launch(); }
  std::filesystem::path data_dir() const { return folder_ / "data"; }

  // Starts the program with this fixture's folders and these arguments;
  // stderr goes to the log.
  pid_t launch(const std::vector<std::string>& arguments = {}) const {
    std::vector<std::string> command{VELKORA_BINARY};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const pid_t pid = spawn_child(command, environment_, -1, log);
    if (log >= 0) close(log);
    return pid;
  }

  // The exit status of the program once it ended by itself within
  // `limit`; -1 when it is still running or was stopped by a signal.
  int wait_for_end(std::chrono::seconds limit) {
    int status = 0;
    if (!eventually([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, limit)) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // SIGTERM, as the session's end sends it, and the wait for the end.
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  // A second launch with these arguments, run to its end: its exit status.
  int second_launch(const std::vector<std::string>& arguments) const { return wait_for_exit(launch(arguments)); }

  bool wait_for_log(const std::string& text, std::chrono::seconds limit) const {
    return eventually([&] { return read_log().find(text) != std::string::npos; }, limit);
  }

  std::string read_log() const {
    std::ifstream file(log_);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // The addresses the program asked the system to open, in order.
  std::vector<std::string> opened_urls() const {
    std::vector<std::string> urls;
    std::ifstream file(folder_ / "opened-urls");
    for (std::string line; std::getline(file, line);) urls.push_back(line);
    return urls;
  }

 private:
  // The system's default handler of web addresses, for this program only:
  // a script that writes each address it is handed down, one a line, so
  // that no browser ever starts and the test sees what would have opened.
  void install_recording_browser() {
    const auto script = folder_ / "record-url";
    write_file(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + (folder_ / "opened-urls").string() + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    write_file(folder_ / "xdg-data" / "applications" / "velkora-test-browser.desktop",
               "[Desktop Entry]\nType=Application\nName=Address recorder\nExec=" + script.string() +
                   " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
    write_file(folder_ / "xdg-config" / "mimeapps.list",
               "[Default Applications]\nx-scheme-handler/http=velkora-test-browser.desktop\n"
               "x-scheme-handler/https=velkora-test-browser.desktop\n");
    environment_["XDG_DATA_HOME"] = (folder_ / "xdg-data").string();
    environment_["XDG_CONFIG_HOME"] = (folder_ / "xdg-config").string();
  }

  std::map<std::string, std::string> environment_;
  std::filesystem::path folder_;
  std::filesystem::path log_;
  pid_t pid_ = -1;
};

// Whatever the sanitizers found in the running program ends up in its log.
void expect_no_sanitizer_report(const WindowProgram& program) {
  const std::string log = program.read_log();
  EXPECT_EQ(log.find("AddressSanitizer"), std::string::npos) << log;
  EXPECT_EQ(log.find("runtime error:"), std::string::npos) << log;
}

// A top-level window as the X server's window tree lists it.
struct XWindow {
  std::string id;
  std::string line;  // id, title, class, geometry
};

std::vector<XWindow> windows_titled(const std::string& title) {
  std::vector<XWindow> found;
  std::istringstream tree(output_of({"xwininfo", "-root", "-tree"}));
  for (std::string line; std::getline(tree, line);) {
    if (line.find("\"" + title + "\":") == std::string::npos) continue;
    std::istringstream words(line);
    std::string id;
    words >> id;
    found.push_back({id, line});
  }
  return found;
}

bool is_shown(const XWindow& window) {
  return output_of({"xwininfo", "-id", window.id}).find("Map State: IsViewable") != std::string::npos;
}

bool run_tool(const std::vector<std::string>& command) { return wait_for_exit(spawn_child(command)) == 0; }

// Keys as a user gives them: the window takes the input focus, a click on
// the top-left margin of its page starts the page's Tab order from the top,
// and the keys go through the X server's test extension.
bool focus_page_top(const XWindow& window) {
  return run_tool({"xdotool", "windowfocus", window.id}) &&
         run_tool({"xdotool", "mousemove", "--window", window.id, "5", "5", "click", "1"});
}

bool press(const std::vector<std::string>& keys) {
  std::vector<std::string> command{"xdotool", "key", "--delay", "50"};
  command.insert(command.end(), keys.begin(), keys.end());
  return run_tool(command);
}

// A click at this point of the window's page, in its own pixels.
bool click_at(const XWindow& window, int x, int y) {
  return run_tool({"xdotool", "windowfocus", window.id}) &&
         run_tool({"xdotool", "mousemove", "--window", window.id, std::to_string(x), std::to_string(y), "click", "1"});
}

bool type(const std::string& text) { return run_tool({"xdotool", "type", "--delay", "30", text}); }

// What the page holds, copied as a user would: Ctrl+A selects the whole
// page (only the editor's text while the editor has the focus) and Ctrl+C
// copies it. Nothing outside the page says when it has drawn; its text
// says what is there.
std::string copied_text(const XWindow& window) {
  if (!run_tool({"xdotool", "windowfocus", window.id}) || !press({"ctrl+a", "ctrl+c"})) return {};
  return test_support::clipboard_text().value_or("");
}

std::string query_value(const std::string& url, const std::string& key) {
  for (const char* separator : {"?", "&"}) {
    const auto at = url.find(separator + key + "=");
    if (at == std::string::npos) continue;
    const auto start = at + key.size() + 2;
    return url.substr(start, url.find('&', start) - start);
  }
  return {};
}

TEST(WindowMode, OpensTheMainWindowAndItsPageReachesTheBackEndAndASecondLaunchLeavesOneWindow) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
  WindowProgram program;
  ASSERT_TRUE(program.wait_for_log(R"(ipc main get_token -> {"ok":true,"value":null})", page_start))
      << program.read_log();

  auto windows = windows_titled(main_title);
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_NE(windows[0].line.find("1200x800"), std::string::npos) << windows[0].line;

  const auto started = Clock::now();
  const pid_t second = program.launch();
  int status = 0;
  rusage usage{};
  wait4(second, &status, 0, &usage);
  const auto took = Clock::now() - started;
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_LT(processor_time(usage), second_launch_work);
  EXPECT_LT(took, second_launch_wait);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(windows_titled(main_title).size(), 1u);
  expect_no_sanitizer_report(program);
}

// The close button of each window: the page is asked first and, having
// nothing unsaved, lets its window go; the last window gone ends the
// program.
TEST(WindowMode, TheCloseButtonClosesAWindowWhosePageLetsItGoAndTheLastOneEndsTheProgram) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
  WindowProgram program;
  // Without a token the main page opens the sign-in window.
  ASSERT_TRUE(program.wait_for_log("ipc login get_token", page_start)) << program.read_log();
  const auto main_window = windows_titled(main_title);
  ASSERT_EQ(main_window.size(), 1u);
  const auto login = windows_titled(login_title);
  ASSERT_EQ(login.size(), 1u);

  ASSERT_TRUE(test_support::request_window_close(main_window[0].id));
  EXPECT_TRUE(eventually([] { return windows_titled(main_title).empty(); }, window_change)) << program.read_log();
  EXPECT_EQ(windows_titled(login_title).size(), 1u);

  ASSERT_TRUE(test_support::request_window_close(login[0].id));
  EXPECT_EQ(program.wait_for_end(window_change), 0) << program.read_log();
  expect_no_sanitizer_report(program);
}

// A sign-in against the web service's stand-in. It stores the token and
// the account's data key in the keychain, so these tests run only in the
// private keyring of scripts/with-private-keyring, and leave it as they
// found it for the tests that expect no account.
class WindowModeSignIn : public ::testing::Test {
 protected:
  static constexpr const char* email = "ana@example.test";
  static constexpr const char* password = "Plume-2024";
  static constexpr const char* account_id = "5b0f4b6e-3c1a-4d2e-9f7a-0c8d6e1b2a34";  // the stand-in's seeded account

  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
    if (std::getenv("VELKORA_PRIVATE_KEYRING") == nullptr) {
      GTEST_SKIP() << "needs the private keyring of scripts/with-private-keyring";
    }
    platform::keychain::use_secret_service_store();
    forget_the_account();
    service_ = std::make_unique<test_support::StandInService>();
    ASSERT_TRUE(service_->running()) << "the web service's stand-in did not start";
  }
  void TearDown() override {
    if (service_) forget_the_account();
  }

  static void forget_the_account() {
    using crypto::key_manager::keychain_service;
    (void)platform::keychain::remove(keychain_service, "token");
    (void)platform::keychain::remove(keychain_service, crypto::key_manager::encryption_key_account(account_id));
  }

  std::map<std::string, std::string> pointed_at_service() const {
    return {{"VELKORA_API_URL", service_->url()}, {"VELKORA_WEB_URL", service_->url() + "site/"}};
  }

  // After a sign-in in the sign-in window: the main page heard
  // `auth-success`, started again and found the token; the sign-in window
  // is gone and the main window back in view.
  void expect_main_page_signed_in(const WindowProgram& program, const XWindow& main_window) {
    ASSERT_TRUE(program.wait_for_log(R"(ipc main get_token -> {"ok":true,"value":")", page_start)) << program.read_log();
    EXPECT_TRUE(eventually([] { return windows_titled(login_title).empty(); }, window_change));
    EXPECT_TRUE(eventually([&] { return is_shown(main_window); }, window_change));
  }

  using EarlierCall = std::function<nlohmann::json(const std::string&, const nlohmann::json&)>;

  // A returning user on `program`'s data folder and keychain, as an earlier
  // run of the program would have left them (through its own commands in
  // serve mode): the account signed in, with a PIN. `settings` go to the
  // stand-in with the account; `more` runs on the earlier program before it ends.
  void returning_user(const WindowProgram& program, const nlohmann::json& settings = nlohmann::json::object(),
                      const std::function<void(const EarlierCall&)>& more = {}) {
    const nlohmann::json account = {{"email", email},     {"password", password},    {"id", account_id},
                                    {"termsAccepted", true}, {"issueToken", true},
                                    {"guideTour", {{{"home-basic", true}}, {{"new-first-book", true}}}}};
    const auto made = service_->control("control", {{"users", {account}}, {"settings", settings}});
    ASSERT_TRUE(made.is_object()) << "the stand-in refused the account";
    const std::string token = made["users"][0]["token"];
    auto environment = pointed_at_service();
    environment["VELKORA_DATA_DIR"] = program.data_dir().string();
    test_support::ServedProgram earlier(environment);
    const EarlierCall ok = [&](const std::string& command, const nlohmann::json& arguments) {
      const auto answer = earlier.call(command, arguments.dump());
      EXPECT_EQ(answer.status, 200) << command << " " << answer.raw;
      return answer.body;
    };
    ok("set_token", {{"token", token}});
    ok("init_user", {{"data", {{"userId", account_id}}}});
    ok("offline_pin_set", {{"data", {{"pin", "2468"}}}});
    ok("sync_user", {{"data", {{"userId", account_id}, {"username", "ana"}, {"email", email}}}});
    if (more) more(ok);
  }

  std::unique_ptr<test_support::StandInService> service_;
};

// Without a stored token the main page opens the sign-in window at its own
// size and hides itself; signing in there brings it back signed in.
TEST_F(WindowModeSignIn, TheSignInWindowOpensAtItsSizeAndASignInThereReachesTheMainPage) {
  WindowProgram program(pointed_at_service());
  ASSERT_TRUE(program.wait_for_log(R"(ipc main get_token -> {"ok":true,"value":null})", page_start)) << program.read_log();
  // The sign-in page asks for the token once its form is on the page.
  ASSERT_TRUE(program.wait_for_log("ipc login get_token", page_start)) << program.read_log();

  const auto login = windows_titled(login_title);
  ASSERT_EQ(login.size(), 1u) << program.read_log();
  EXPECT_NE(login[0].line.find("500x900"), std::string::npos) << login[0].line;
  const auto main_window = windows_titled(main_title);
  ASSERT_EQ(main_window.size(), 1u);
  EXPECT_TRUE(eventually([&] { return !is_shown(main_window[0]); }, window_change)) << "the main window stayed in view";

  // The page's Tab order: FR, EN, e-mail, forgotten password, password.
  ASSERT_TRUE(focus_page_top(login[0]));
  ASSERT_TRUE(press({"Tab", "Tab", "Tab"}));
  ASSERT_TRUE(type(email));
  ASSERT_TRUE(press({"Tab", "Tab"}));
  ASSERT_TRUE(type(password));
  ASSERT_TRUE(press({"Return"}));

  expect_main_page_signed_in(program, main_window[0]);
  const auto sign_ins = service_->requests("login");
  ASSERT_EQ(sign_ins.size(), 1u) << sign_ins.dump();
  EXPECT_EQ(sign_ins[0]["body"], (nlohmann::json{{"email", email}, {"password", password}}));
  expect_no_sanitizer_report(program);
}

// The provider's answer comes back as a deep link handed over by a second
// launch; only the callback that carries the state of the attempt the page
// started signs in.
TEST_F(WindowModeSignIn, ASocialSignInTakesOnlyTheCallbackOfItsOwnAttempt) {
  WindowProgram program(pointed_at_service());
  ASSERT_TRUE(program.wait_for_log("ipc login get_token", page_start)) << program.read_log();
  const auto login = windows_titled(login_title);
  ASSERT_EQ(login.size(), 1u) << program.read_log();
  const auto main_window = windows_titled(main_title);
  ASSERT_EQ(main_window.size(), 1u);

  // The page's Tab order: FR, EN, e-mail, forgotten password, password,
  // submit, register, then the providers, Facebook first.
  ASSERT_TRUE(focus_page_top(login[0]));
  ASSERT_TRUE(press({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Return"}));
  ASSERT_TRUE(eventually([&] { return !program.opened_urls().empty(); }, window_change)) << program.read_log();
  const std::string asked = program.opened_urls().front();
  EXPECT_TRUE(asked.starts_with("https://www.facebook.com/")) << asked;
  const std::string state = query_value(asked, "state");
  ASSERT_TRUE(state.starts_with("desktop-")) << asked;

  const auto callback = [](const std::string& code, const std::string& with_state) {
    return "velkorainkarn://auth?provider=facebook&code=" + code + "&state=" + with_state;
  };
  // Another attempt's callback first. Launches are handed over and their
  // links reach the page in order, so if the page took this one, it would
  // exchange this code and have no attempt left for the next.
  EXPECT_EQ(program.second_launch({callback("code-of-another-attempt", "desktop-00000000-0000-4000-8000-000000000000")}), 0);
  EXPECT_EQ(program.second_launch({callback("code-of-this-attempt", state)}), 0);

  expect_main_page_signed_in(program, main_window[0]);
  const auto exchanges = service_->requests("auth/facebook");
  ASSERT_EQ(exchanges.size(), 1u) << exchanges.dump();
  EXPECT_EQ(exchanges[0]["body"], (nlohmann::json{{"code", "code-of-this-attempt"}, {"state", state}}));
  expect_no_sanitizer_report(program);
}


// Writing in the real window. A local book with one chapter, made as an
// earlier run of the program would have made it (through its own commands
// in serve mode, on the same data folder and keychain); the library opens
// it, the book page opens its chapter, the keyboard types at the end of the
// text and Ctrl+S saves. More typing is left unsaved: the close button then
// leaves the window open (the page asks first). The next start reads back
// the saved text, and only that.
TEST_F(WindowModeSignIn, AChapterTypedAndSavedWithCtrlSIsThereAfterARestart) {
  WindowProgram program(pointed_at_service(), false);
  returning_user(program, nlohmann::json::object(), [](const EarlierCall& ok) {
    const std::string book = ok("create_book", {{"data", {{"title", "Les Marées"}, {"subTitle", ""}}}});
    const std::string chapter = ok("add_chapter", {{"data", {{"bookId", book}, {"title", "Le départ"}, {"chapterOrder", 1}}}});
    const nlohmann::json text = {{"type", "doc"},
                                 {"content", {{{"type", "paragraph"}, {"content", {{{"type", "text"}, {"text", "La marée montait."}}}}}}}};
    ok("save_chapter_content", {{"data", {{"chapterId", chapter}, {"version", 2}, {"content", text}, {"totalWordCount", 17}}}});
  });
  ASSERT_FALSE(::testing::Test::HasFailure());

  // Opens the book from the library; its page opens the chapter last
  // written, whose text reaches the page in the answer of that command.
  const auto open_the_chapter = [&](std::size_t log_from) {
    const auto logged_since = [&](const std::string& text) {
      return eventually([&] { return program.read_log().find(text, log_from) != std::string::npos; }, page_start);
    };
    EXPECT_TRUE(logged_since("ipc main get_books -> {\"ok\":true")) << program.read_log();
    const auto main_window = windows_titled(main_title);
    EXPECT_EQ(main_window.size(), 1u);
    if (main_window.size() != 1u) return std::string();
    EXPECT_TRUE(eventually([&] { return copied_text(main_window[0]).find("Les Marées") != std::string::npos; }, page_start))
        << "the library shows no card";
    EXPECT_TRUE(click_at(main_window[0], library_card_x, library_card_y));
    EXPECT_TRUE(logged_since("ipc main get_last_chapter -> {\"ok\":true")) << program.read_log();
    const std::string log = program.read_log();
    const auto at = log.find("ipc main get_last_chapter ->", log_from);
    return at == std::string::npos ? std::string() : log.substr(at, log.find('\n', at) - at);
  };

  program.start();
  ASSERT_NE(open_the_chapter(0).find("La marée montait."), std::string::npos) << program.read_log();
  const auto main_window = windows_titled(main_title);
  ASSERT_EQ(main_window.size(), 1u);
  // The notice opens with the chapter; while it is open, a click beside it
  // does nothing, so it is closed once it is there and typing waits until
  // it has gone.
  const auto notice_shown = [&] { return copied_text(main_window[0]).find(indent_notice_title) != std::string::npos; };
  ASSERT_TRUE(eventually(notice_shown, window_change)) << "no notice about indents";
  ASSERT_TRUE(click_at(main_window[0], indent_notice_button_x, indent_notice_button_y));
  ASSERT_TRUE(eventually([&] { return !notice_shown(); }, window_change)) << "the notice stayed open";
  ASSERT_TRUE(click_at(main_window[0], editor_text_x, editor_text_y));
  ASSERT_TRUE(press({"ctrl+End"}));
  ASSERT_TRUE(type(" Le phare veillait."));
  // With the editor in focus the copy is its text alone: the typing reached it.
  std::string typed;
  ASSERT_TRUE(eventually([&] { return (typed = copied_text(main_window[0])).find("La marée montait. Le phare veillait.") != std::string::npos; },
                         window_change))
      << typed;
  ASSERT_TRUE(press({"ctrl+End", "ctrl+s"}));
  ASSERT_TRUE(program.wait_for_log("ipc main save_chapter_content -> {\"ok\":true", window_change)) << program.read_log();

  ASSERT_TRUE(type(" Sans suite."));
  ASSERT_TRUE(test_support::request_window_close(main_window[0].id));
  std::this_thread::sleep_for(std::chrono::seconds(3));
  EXPECT_EQ(program.wait_for_end(std::chrono::seconds(1)), -1) << "closed over unsaved text without asking";
  EXPECT_EQ(windows_titled(main_title).size(), 1u);
  program.stop();

  const std::size_t second_run = program.read_log().size();
  program.start();
  const std::string read_back = open_the_chapter(second_run);
  EXPECT_NE(read_back.find("La marée montait. Le phare veillait."), std::string::npos) << program.read_log().substr(second_run);
  EXPECT_EQ(read_back.find("Sans suite"), std::string::npos) << read_back;
  expect_no_sanitizer_report(program);
}


// The assistant's chat in the real window: the answer is posted through
// the shell's HTTP bridge and streamed back one piece at a time, slowly
// enough to copy what the panel shows while it grows.
TEST_F(WindowModeSignIn, AStreamedChatAnswerArrivesInPiecesThroughTheHttpBridge) {
  WindowProgram program(pointed_at_service(), false);
  returning_user(program, {{"aiStreamDelayMs", 900}});
  ASSERT_FALSE(::testing::Test::HasFailure());
  ASSERT_TRUE(service_->control("library", {{"books", {{{"title", "Les Brumes"}, {"sorvaneEnabled", true}}}}}).is_object());
  program.start();
  ASSERT_TRUE(program.wait_for_log("ipc main get_books -> {\"ok\":true", page_start)) << program.read_log();
  const auto main_window = windows_titled(main_title);
  ASSERT_EQ(main_window.size(), 1u);
  // Fixed waits, as in the chapter scenario: nothing outside the page says
  // when it has drawn.
  std::this_thread::sleep_for(std::chrono::seconds(4));  // the library drawn
  ASSERT_TRUE(click_at(main_window[0], library_card_x, library_card_y));
  std::this_thread::sleep_for(std::chrono::seconds(4));  // the book page drawn
  ASSERT_TRUE(click_at(main_window[0], assistant_button_x, assistant_button_y));
  std::this_thread::sleep_for(std::chrono::seconds(3));  // the panel open
  ASSERT_TRUE(click_at(main_window[0], chat_input_x, chat_input_y));
  ASSERT_TRUE(type("Mon heros doute"));
  ASSERT_TRUE(press({"Return"}));
  ASSERT_TRUE(eventually([&] { return !service_->requests("sorvane/chatbot/send").empty(); }, window_change))
      << "the message was not sent" << program.read_log();

  // What the page shows, copied as a user would: a click beside the text
  // (the panel's title) leaves the message field, Ctrl+A selects the page,
  // Ctrl+C copies it.
  const auto shown_page = [&]() -> std::string {
    if (!click_at(main_window[0], panel_title_x, panel_title_y) || !press({"ctrl+a", "ctrl+c"})) return {};
    return test_support::clipboard_text().value_or("");
  };
  // The answer's part of it, empty before the first piece.
  const auto shown_answer = [&]() -> std::string {
    const std::string page = shown_page();
    const auto from = page.find("Voici ce que je pense");
    if (from == std::string::npos) return {};
    return page.substr(from, page.find("Contexte", from) - from);
  };
  const auto chat_streams = [&] {
    nlohmann::json chats = nlohmann::json::array();
    for (const auto& each : service_->streams()) {
      if (each.value("path", "") == "sorvane/chatbot/send") chats.push_back(each);
    }
    return chats;
  };
  const auto finished = [&] {
    const auto chats = chat_streams();
    return !chats.empty() && chats[0].value("finished", false);
  };
  std::vector<std::string> seen;
  const auto deadline = Clock::now() + window_change;
  while (!finished() && Clock::now() < deadline) {
    const std::string now = shown_answer();
    if (!now.empty() && (seen.empty() || now != seen.back())) seen.push_back(now);
  }
  ASSERT_TRUE(finished()) << chat_streams().dump() << program.read_log();
  std::string whole;
  ASSERT_TRUE(eventually([&] { return (whole = shown_answer()).find("Voir la référence") != std::string::npos; }, window_change))
      << whole;

  // The pieces the stand-in sent one by one reached the panel as they came:
  // it showed parts of the answer, each holding more than the one before.
  const auto chats = chat_streams();
  ASSERT_EQ(chats.size(), 1u) << chats.dump();
  EXPECT_FALSE(chats[0]["closedEarly"].get<bool>());
  EXPECT_GE(chats[0]["piecesSent"].get<int>(), 8);
  std::vector<std::string> parts;
  for (const auto& each : seen) {
    if (each.find("Voir la référence") == std::string::npos) parts.push_back(each);
  }
  EXPECT_GE(parts.size(), 2u) << ::testing::PrintToString(seen);
  for (std::size_t at = 1; at < parts.size(); ++at) EXPECT_GT(parts[at].size(), parts[at - 1].size()) << parts[at];
  EXPECT_NE(whole.find("une piste à creuser"), std::string::npos) << whole;
  EXPECT_NE(whole.find("une autre, plus sombre"), std::string::npos) << whole;
  // The closing piece carried the cost: the credits shown follow it.
  EXPECT_NE(shown_page().find("118 crédits"), std::string::npos);
  const auto sent = service_->requests("sorvane/chatbot/send");
  ASSERT_EQ(sent.size(), 1u) << sent.dump();
  EXPECT_EQ(sent[0]["body"]["message"], "Mon heros doute");
  expect_no_sanitizer_report(program);
}

}  // namespace window_mode_test
