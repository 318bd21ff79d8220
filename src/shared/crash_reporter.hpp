// Reports fatal failures of the back end to the web service: uncaught
// exceptions, fatal signals and the start-up failures that end the process.
// One POST per failure, at most 5 seconds, then the failure takes its
// ordinary course (the previous handler runs).
#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace shared::crash_reporter {

// Who reports and where: set once by the application before anything else.
struct ReportTarget {
  std::string app_name;
  std::string app_version;
  std::string url;  // where reports are posted
};

void configure(ReportTarget target);

// Installs the crash hook in place of the current handlers of uncaught
// exceptions and fatal signals, keeping them to call after reporting.
void init_panic_hook();

// The report's JSON text: seven members, keys in alphabetical order.
std::string build_report(std::string_view message, std::string_view position, std::string_view backtrace);

// Reports `message` from `where` and returns (the caller decides what ends).
void report_failure(std::string_view message, std::source_location where = std::source_location::current());

// Reports `message` from `where`, writes it to standard error and ends the
// process with status 101.
[[noreturn]] void fatal(std::string_view message, std::source_location where = std::source_location::current());

// The separate program run that sends a report on behalf of a process that
// received a fatal signal (no HTTP may happen inside a signal handler).
// Reads the backtrace from standard input. Returns the exit status.
int send_report_for_signal(int argc, char** argv);
inline constexpr const char* send_report_argument = "--send-crash-report";

}  // namespace shared::crash_reporter
