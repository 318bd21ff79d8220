// The real program in a real window. Runs when a display exists (ctest
// runs it under xvfb-run); skipped otherwise.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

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

std::chrono::microseconds processor_time(const rusage& usage) {
  const auto of = [](const timeval& t) { return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec); };
  return of(usage.ru_utime) + of(usage.ru_stime);
}

class WindowProgram {
 public:
  WindowProgram() {
    char pattern[] = "/tmp/velkora-window-XXXXXX";
    folder_ = mkdtemp(pattern);
    std::filesystem::create_directories(folder_ / "run");
    std::filesystem::permissions(folder_ / "run", std::filesystem::perms::owner_all);
    log_ = folder_ / "stderr.log";
    pid_ = launch();
  }
  ~WindowProgram() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Starts the program with this fixture's folders; stderr goes to the log.
  pid_t launch() const {
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("XDG_RUNTIME_DIR", (folder_ / "run").c_str(), 1);
      setenv("VELKORA_DATA_DIR", (folder_ / "data").c_str(), 1);
      setenv("VELKORA_TRACE_IPC", "1", 1);
      setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
      std::freopen(log_.c_str(), "a", stderr);
      execl(VELKORA_BINARY, VELKORA_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    return pid;
  }

  bool wait_for_log(const std::string& text, std::chrono::seconds limit) const {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
      if (read_log().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
  }

  std::string read_log() const {
    std::FILE* file = std::fopen(log_.c_str(), "r");
    if (file == nullptr) return {};
    std::string text;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, n);
    std::fclose(file);
    return text;
  }

 private:
  std::filesystem::path folder_;
  std::filesystem::path log_;
  pid_t pid_ = -1;
};

// The lines of the X server's window tree that name our window.
std::vector<std::string> windows_titled(const std::string& title) {
  std::vector<std::string> lines;
  std::FILE* tree = popen("xwininfo -root -tree", "r");
  if (tree == nullptr) return lines;
  char line[1024];
  while (std::fgets(line, sizeof line, tree) != nullptr) {
    if (std::string(line).find("\"" + title + "\":") != std::string::npos) lines.emplace_back(line);
  }
  pclose(tree);
  return lines;
}

TEST(WindowMode, OpensTheMainWindowAndItsPageReachesTheBackEndAndASecondLaunchLeavesOneWindow) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
  WindowProgram program;
  ASSERT_TRUE(program.wait_for_log(R"(ipc main get_token -> {"ok":true,"value":null})", std::chrono::seconds(60)))
      << program.read_log();

  auto windows = windows_titled("Velkora Inkarn");
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_NE(windows[0].find("1200x800"), std::string::npos) << windows[0];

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
  EXPECT_EQ(windows_titled("Velkora Inkarn").size(), 1u);
  // Whatever the sanitizers found in the running program ends up here.
  const std::string log = program.read_log();
  EXPECT_EQ(log.find("AddressSanitizer"), std::string::npos) << log;
  EXPECT_EQ(log.find("runtime error:"), std::string::npos) << log;
}

// Without a stored token the main window's page opens the sign-in window
// at its own size and hides itself.
TEST(WindowMode, OpensTheSignInWindowAtItsSizeWhenNoAccountIsStored) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (ctest runs this under xvfb-run)";
  WindowProgram program;
  ASSERT_TRUE(program.wait_for_log("ipc main get_token -> {\"ok\":true,\"value\":null}", std::chrono::seconds(60))) << program.read_log();
  ASSERT_TRUE(program.wait_for_log("ipc login auto_migrate_electron", std::chrono::seconds(60))) << program.read_log();

  const auto windows = windows_titled("Velkora - Connexion");
  ASSERT_EQ(windows.size(), 1u) << program.read_log();
  EXPECT_NE(windows[0].find("500x900"), std::string::npos) << windows[0];
}

}  // namespace
