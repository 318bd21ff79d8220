#include "platform/process.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform::process {
namespace {

std::vector<std::string>& arguments() {
  static std::vector<std::string> kept;
  return kept;
}

// Nothing this process holds open may live on in the next one: a listening
// socket or a client's connection would stay open there with nobody serving
// it. Libraries do not all open their descriptors close-on-exec.
void close_on_exec_from(int first) {
#ifdef CLOSE_RANGE_CLOEXEC
  if (close_range(static_cast<unsigned>(first), ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", failure)) {
    const int fd = std::atoi(entry.path().filename().c_str());
    if (fd >= first) fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
  }
}

}  // namespace

void remember_arguments(int argc, char** argv) { arguments().assign(argv, argv + argc); }

const std::vector<std::string>& launch_arguments() { return arguments(); }

// Read once, at the first call (start-up): once an update has been put in
// its place, the running image is a deleted file and the path names the new
// program, which is what a restart must run.
std::string executable_path() {
  static const std::string path = [] {
    std::error_code failure;
    std::string link = std::filesystem::read_symlink("/proc/self/exe", failure).string();
    if (failure) return std::string();
    constexpr std::string_view deleted = " (deleted)";
    if (link.ends_with(deleted)) link.resize(link.size() - deleted.size());
    return link;
  }();
  return path;
}

Result<void> restart() {
  const std::string program = executable_path();
  if (program.empty()) return fail(error::AppError::io("cannot find the running program"));
  std::fflush(nullptr);
  close_on_exec_from(STDERR_FILENO + 1);
  std::vector<char*> argv;
  for (auto& argument : arguments()) argv.push_back(argument.data());
  if (argv.empty()) argv.push_back(const_cast<char*>(program.c_str()));
  argv.push_back(nullptr);
  // The signal mask outlives exec: the next run starts with none blocked,
  // whichever thread asked for the restart.
  sigset_t none, kept;
  sigemptyset(&none);
  pthread_sigmask(SIG_SETMASK, &none, &kept);
  execv(program.c_str(), argv.data());
  const int failure = errno;
  pthread_sigmask(SIG_SETMASK, &kept, nullptr);
  return fail(error::AppError::io(std::string("cannot restart: ") + std::strerror(failure)));
}

}  // namespace platform::process
