#include "shared/crash_reporter.hpp"

#include <execinfo.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/http_client.hpp"
#include "platform/process.hpp"

namespace shared::crash_reporter {
namespace {

constexpr const char* error_type = "NativePanic";
constexpr auto report_timeout = std::chrono::seconds(5);
constexpr int fatal_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

std::terminate_handler previous_terminate = nullptr;
struct sigaction previous_actions[std::size(fatal_signals)];
std::atomic<bool> already_reported{false};

// Written once at start, before any handler is installed or thread started.
ReportTarget target;

// Prepared at install time, so the signal handler needs no allocation.
char sender_path[4096] = {};

#if defined(__x86_64__)
constexpr const char* architecture = "x86_64";
#elif defined(__aarch64__)
constexpr const char* architecture = "aarch64";
#else
constexpr const char* architecture = "unknown";
#endif

std::string backtrace_text() {
  void* frames[64];
  const int count = backtrace(frames, 64);
  char** names = backtrace_symbols(frames, count);
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += names != nullptr ? names[i] : "?";
    text += '\n';
  }
  std::free(names);
  return text;
}

void send(const std::string& report) {
  // Any outcome alike: nothing about the report may change the failure.
  (void)platform::http_client::post_json(target.url, report, report_timeout);
}

void report_uncaught_exception() {
  if (!already_reported.exchange(true)) {
    std::string message = "Unknown panic";
    if (auto current = std::current_exception()) {
      try {
        std::rethrow_exception(current);
      } catch (const std::exception& failure) {
        message = failure.what();
      } catch (const std::string& text) {
        message = text;
      } catch (const char* text) {
        message = text != nullptr ? text : "Unknown panic";
      } catch (...) {
      }
    }
    send(build_report(message, "unknown:0:0", backtrace_text()));
  }
  if (previous_terminate != nullptr) previous_terminate();
  std::abort();
}

const char* signal_name(int number) {
  switch (number) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
  }
}

// Waits for `child` to end, but no longer than `limit` from now: the
// sender's own time-out starts only once it runs, and the failing thread may
// be held no longer than that time-out. A sender still running afterwards
// ends by its own time-out. Async-signal-safe.
void wait_at_most(pid_t child, std::chrono::milliseconds limit) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const long long deadline = now.tv_sec * 1000LL + now.tv_nsec / 1000000 + limit.count();
  const timespec pause{0, 20 * 1000 * 1000};
  for (pid_t ended = 0; (ended = waitpid(child, nullptr, WNOHANG)) == 0 || (ended < 0 && errno == EINTR);) {
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (now.tv_sec * 1000LL + now.tv_nsec / 1000000 >= deadline) return;
    nanosleep(&pause, nullptr);
  }
}

// Async-signal-safe: the report is sent by a fresh run of the program,
// started with fork and exec, fed the backtrace through a pipe; the failing
// thread waits for it (at most the report's time-out), then the previous
// handling of the signal takes place.
void on_fatal_signal(int number, siginfo_t*, void*) {
  if (!already_reported.exchange(true) && sender_path[0] != '\0') {
    int feed[2];
    if (pipe(feed) == 0) {
      const pid_t child = fork();
      if (child == 0) {
        dup2(feed[0], STDIN_FILENO);
        close(feed[0]);
        close(feed[1]);
        char* const argv[] = {sender_path, const_cast<char*>(send_report_argument),
                              const_cast<char*>(signal_name(number)), nullptr};
        execv(sender_path, argv);
        _exit(127);
      }
      close(feed[0]);
      if (child > 0) {
        void* frames[64];
        const int count = backtrace(frames, 64);
        backtrace_symbols_fd(frames, count, feed[1]);
      }
      close(feed[1]);
      if (child > 0) wait_at_most(child, report_timeout);
    }
  }
  for (std::size_t i = 0; i < std::size(fatal_signals); ++i) {
    if (fatal_signals[i] == number) sigaction(number, &previous_actions[i], nullptr);
  }
  raise(number);
}

}  // namespace

void configure(ReportTarget given) { target = std::move(given); }

std::string build_report(std::string_view message, std::string_view position, std::string_view backtrace) {
  // nlohmann::json keeps object keys sorted: the alphabetical order.
  const nlohmann::json report = {
      {"appName", target.app_name},
      {"appVersion", target.app_version},
      {"platform", "desktop-macos"},
      {"osVersion", std::string("linux ") + architecture},
      {"errorType", error_type},
      {"errorMessage", message.empty() ? std::string_view("Unknown panic") : message},
      {"stackTrace", "panic at " + std::string(position) + "\n" + std::string(backtrace)},
  };
  return report.dump();
}

void init_panic_hook() {
  const std::string self = platform::process::executable_path();
  self.copy(sender_path, sizeof(sender_path) - 1);
  void* warm_up[1];
  backtrace(warm_up, 1);  // loads the unwinder now, not inside a signal handler

  previous_terminate = std::set_terminate(report_uncaught_exception);
  struct sigaction action {};
  action.sa_sigaction = on_fatal_signal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(fatal_signals); ++i) sigaction(fatal_signals[i], &action, &previous_actions[i]);
}

void report_failure(std::string_view message, std::source_location where) {
  if (already_reported.exchange(true)) return;
  const std::string position =
      std::string(where.file_name()) + ":" + std::to_string(where.line()) + ":" + std::to_string(where.column());
  send(build_report(message, position, backtrace_text()));
}

void fatal(std::string_view message, std::source_location where) {
  report_failure(message, where);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  std::fflush(stderr);
  std::_Exit(101);
}

int send_report_for_signal(int argc, char** argv) {
  const std::string signal = argc > 2 ? argv[2] : "signal";
  const std::string backtrace{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  send(build_report("fatal signal " + signal, "unknown:0:0", backtrace));
  return 0;
}

}  // namespace shared::crash_reporter
