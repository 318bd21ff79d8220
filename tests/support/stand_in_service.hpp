// The web service's stand-in (tools/stand-in, run by Node) on a free
// loopback port, for tests of the real program against it. Stopped with
// SIGTERM when the fixture goes.
#pragma once

#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "support/child_process.hpp"

namespace test_support {

class StandInService {
 public:
  // Waits at most `limit` for the service to name its address.
  explicit StandInService(std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return;
    const std::string server = std::string(VELKORA_TEST_DATA) + "/../../tools/stand-in/server.mjs";
    pid_ = spawn_child({"node", server}, {{"STAND_IN_PORT", "0"}}, out[1]);
    close(out[1]);
    output_ = fdopen(out[0], "r");
    if (pid_ <= 0 || output_ == nullptr) return;
    pollfd ready{fileno(output_), POLLIN, 0};
    char line[512] = {};
    if (poll(&ready, 1, static_cast<int>(limit.count())) <= 0 || std::fgets(line, sizeof line, output_) == nullptr) {
      return;
    }
    // "Stand-in web service listening on http://localhost:<port>/"
    const std::string text = line;
    const auto at = text.find("http://localhost:");
    if (at != std::string::npos) port_ = std::atoi(text.c_str() + at + 17);
  }
  ~StandInService() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      wait_for_exit(pid_);
    }
    if (output_ != nullptr) std::fclose(output_);
  }
  StandInService(const StandInService&) = delete;
  StandInService& operator=(const StandInService&) = delete;

  bool running() const { return port_ > 0; }
  // The service root as the program is given it: "localhost", which the
  // shell's URL scope admits.
  std::string url() const { return "http://localhost:" + std::to_string(port_) + "/"; }

  // A call of the control door (`path` "control", "library", ...) with
  // this body: its answer, null when it refused or could not be asked.
  nlohmann::json control(const std::string& path, const nlohmann::json& body) const {
    httplib::Client client("127.0.0.1", port_);
    const auto answer = client.Post(("/__stand-in/" + path).c_str(), body.dump(), "application/json");
    if (!answer || answer->status != 200) return nullptr;
    return nlohmann::json::parse(answer->body, nullptr, false);
  }

  // The requests received on `path` (e.g. "login"), in arrival order, as
  // the control door lists them; an empty list when it cannot be asked.
  nlohmann::json requests(const std::string& path) const {
    httplib::Client client("127.0.0.1", port_);
    const auto answer = client.Get("/__stand-in/log", httplib::Params{{"path", path}}, httplib::Headers{});
    if (!answer || answer->status != 200) return nlohmann::json::array();
    const auto log = nlohmann::json::parse(answer->body, nullptr, false);
    return log.is_object() && log.contains("requests") ? log["requests"] : nlohmann::json::array();
  }

  // The generation streams the service sent, oldest first, each with its
  // `path`, `piecesSent`, `finished` and `closedEarly`; empty when it
  // cannot be asked.
  nlohmann::json streams() const {
    httplib::Client client("127.0.0.1", port_);
    const auto answer = client.Get("/__stand-in/streams");
    if (!answer || answer->status != 200) return nlohmann::json::array();
    const auto sent = nlohmann::json::parse(answer->body, nullptr, false);
    return sent.is_object() && sent.contains("streams") ? sent["streams"] : nlohmann::json::array();
  }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  int port_ = 0;
};

}  // namespace test_support
