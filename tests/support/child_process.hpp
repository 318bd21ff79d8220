// Starting other programs from a test without a shell: the arguments go as
// they are, and nothing but async-signal-safe work happens between fork and
// exec (posix_spawn), which matters once the test process has threads of
// its own (the keychain's D-Bus worker, for one).
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

// This process's environment with `changes` set over it.
inline std::vector<std::string> environment_with(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (!changes.contains(text.substr(0, text.find('=')))) entries.push_back(text);
  }
  for (const auto& [name, value] : changes) entries.push_back(name + "=" + value);
  return entries;
}

// Starts `arguments[0]` (looked up on PATH) with the environment changes;
// its standard output and error go to the descriptors given, when not -1.
// Answers the child's id, or -1 when it could not start.
inline pid_t spawn_child(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& changes = {},
                         int output = -1, int errors = -1) {
  std::vector<char*> argv;
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const auto environment = environment_with(changes);
  std::vector<char*> envp;
  for (const auto& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  if (errors >= 0) posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? pid : -1;
}

// The child's exit status once it ended; -1 when it did not start or was
// ended by a signal.
inline int wait_for_exit(pid_t pid) {
  if (pid <= 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// What the program writes on its standard output, once it ended.
inline std::string output_of(const std::vector<std::string>& arguments) {
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) return {};
  const pid_t pid = spawn_child(arguments, {}, pipe_ends[1]);
  close(pipe_ends[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(pipe_ends[0]);
  wait_for_exit(pid);
  return text;
}

// What a program wrote (standard output and error together) and how it ended.
struct ProgramRun {
  int status = -1;
  std::string output;
};

inline ProgramRun run_program(const std::vector<std::string>& arguments,
                              const std::map<std::string, std::string>& changes = {}) {
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) return {};
  const pid_t pid = spawn_child(arguments, changes, pipe_ends[1], pipe_ends[1]);
  close(pipe_ends[1]);
  ProgramRun run;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
    run.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(pipe_ends[0]);
  run.status = wait_for_exit(pid);
  return run;
}

// Whether a program of that name is on PATH.
inline bool on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "";
  for (std::size_t start = 0; start <= folders.size();) {
    const auto end = std::min(folders.find(':', start), folders.size());
    const std::string candidate = folders.substr(start, end - start) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace test_support
