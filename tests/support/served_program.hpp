// Starts the real program in serve mode for a test and talks to it over
// loopback HTTP. The child gets a fresh data folder and is stopped with
// SIGTERM when the fixture goes.
#pragma once

#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace test_support {

class ServedProgram {
 public:
  explicit ServedProgram(std::map<std::string, std::string> extra_env = {}, std::string program = VELKORA_BINARY) {
    char pattern[] = "/tmp/velkora-test-XXXXXX";
    data_dir_ = mkdtemp(pattern);
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      setenv("VELKORA_DATA_DIR", data_dir_.c_str(), 1);
      for (const auto& [name, value] : extra_env) setenv(name.c_str(), value.c_str(), 1);
      execl(program.c_str(), program.c_str(), "--serve", "--port", "0", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    stdout_ = fdopen(out[0], "r");
    read_address(std::chrono::seconds(60));
  }

  // Reads the next line of the program's output, waiting at most `limit`,
  // and takes the port and key of the address it prints. False when no
  // address line came.
  bool read_address(std::chrono::milliseconds limit) {
    first_line_.clear();
    port_ = 0;
    key_.clear();
    if (stdout_ == nullptr) return false;
    pollfd ready{fileno(stdout_), POLLIN, 0};
    char line[512] = {};
    if (poll(&ready, 1, static_cast<int>(limit.count())) <= 0 || std::fgets(line, sizeof line, stdout_) == nullptr) {
      return false;
    }
    first_line_ = line;
    const auto at = first_line_.find("http://127.0.0.1:");
    const auto key_at = first_line_.find("#key=");
    if (at == std::string::npos || key_at == std::string::npos) return false;
    port_ = std::stoi(first_line_.substr(at + 17));
    key_ = first_line_.substr(key_at + 5);
    while (!key_.empty() && (key_.back() == '\n' || key_.back() == '\r')) key_.pop_back();
    return true;
  }

  pid_t pid() const { return pid_; }

  ~ServedProgram() {
    stop();
    if (stdout_ != nullptr) std::fclose(stdout_);
    std::error_code ignored;
    std::filesystem::remove_all(data_dir_, ignored);
  }

  // SIGTERM and wait; the exit status, or -1 when it did not exit normally.
  int stop() {
    if (pid_ <= 0) return exit_status_;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exit_status_;
  }

  // Sends `signal` and waits at most `limit` for the program to end; its
  // wait status in `status`. False when it is still running.
  bool signal_and_wait(int signal, std::chrono::milliseconds limit, int& status) {
    if (pid_ <= 0) return false;
    kill(pid_, signal);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  struct Answer {
    int status = 0;
    nlohmann::json body;
    // The body exactly as sent, for answers checked byte for byte.
    std::string raw;
  };

  Answer call(const std::string& command, const std::string& body = "{}",
              const httplib::Headers& headers_override = {}, bool with_key = true) const {
    httplib::Client client("127.0.0.1", port_);
    // A first sign-in derives a key: seconds under sanitizers on a busy machine.
    client.set_read_timeout(60, 0);
    client.set_write_timeout(60, 0);  // bodies of tens of MB on a loaded machine
    httplib::Headers headers = headers_override;
    if (with_key) headers.emplace("X-Ipc-Key", key_);
    auto result = client.Post(("/ipc/" + command).c_str(), headers, body, "application/json");
    if (!result) return {0, nullptr, "no answer: " + httplib::to_string(result.error())};
    return {result->status, nlohmann::json::parse(result->body, nullptr, false), result->body};
  }

  httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) const {
    httplib::Client client("127.0.0.1", port_);
    client.set_decompress(false);  // what arrives, as it arrives
    return client.Get(path.c_str(), headers);
  }

  const std::string& first_line() const { return first_line_; }
  const std::string& key() const { return key_; }
  int port() const { return port_; }
  const std::filesystem::path& data_dir() const { return data_dir_; }

 private:
  std::filesystem::path data_dir_;
  pid_t pid_ = -1;
  FILE* stdout_ = nullptr;
  std::string first_line_;
  std::string key_;
  int port_ = 0;
  int exit_status_ = -1;
};

}  // namespace test_support
