// Restarting through the shell's process service, seen from outside: the
// program in serve mode replaces itself with a fresh run of the same
// program and arguments.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>

#include "support/served_program.hpp"

namespace {

using test_support::ServedProgram;

// The sockets a process holds open.
int sockets_held_by(pid_t pid) {
  int count = 0;
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", failure)) {
    std::error_code unreadable;
    if (std::filesystem::read_symlink(entry.path(), unreadable).string().starts_with("socket:")) ++count;
  }
  return count;
}

TEST(ProcessRestart, TheProgramReplacesItselfWithAFreshRunAndLeavesNothingOfTheOldOneOpen) {
  ServedProgram program;
  ASSERT_GT(program.port(), 0) << program.first_line();
  const std::string old_key = program.key();

  // The caller never gets an answer: the process it asked is gone.
  const auto restarted = program.call("shell.process.restart");
  EXPECT_EQ(restarted.status, 0);

  ASSERT_TRUE(program.read_address(std::chrono::seconds(60))) << "the restarted program printed no address";
  EXPECT_NE(program.key(), old_key) << "a fresh run has a fresh key";
  int status = 0;
  EXPECT_EQ(waitpid(program.pid(), &status, WNOHANG), 0) << "the same process, still running";

  // Only its own listening socket: not the old one, nor the connection of
  // the caller that asked for the restart.
  EXPECT_EQ(sockets_held_by(program.pid()), 1);
  EXPECT_EQ(program.call("get_platform").body, "macos");
  EXPECT_EQ(program.stop(), 0);
}

}  // namespace
