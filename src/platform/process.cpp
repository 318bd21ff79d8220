#include "platform/process.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform::process {
namespace {

std::vector<std::string>& arguments() {
  static std::vector<std::string> kept;
  return kept;
}

}  // namespace

void remember_arguments(int argc, char** argv) { arguments().assign(argv, argv + argc); }

const std::vector<std::string>& launch_arguments() { return arguments(); }

std::string executable_path() {
  std::error_code failure;
  auto path = std::filesystem::read_symlink("/proc/self/exe", failure);
  return failure ? std::string() : path.string();
}

Result<void> restart() {
  const std::string program = executable_path();
  if (program.empty()) return fail(error::AppError::io("cannot find the running program"));
  std::vector<char*> argv;
  for (auto& argument : arguments()) argv.push_back(argument.data());
  if (argv.empty()) argv.push_back(const_cast<char*>(program.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  return fail(error::AppError::io(std::string("cannot restart: ") + std::strerror(errno)));
}

}  // namespace platform::process
