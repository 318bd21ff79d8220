// Events from the back end to every page (`oauth-callback`, `auth-success`):
// each front door subscribes and forwards them to its pages.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

class EventHub {
 public:
  using Listener = std::function<void(const std::string& event, const nlohmann::json& payload)>;

  // Returns a token for unsubscribe.
  int subscribe(Listener listener);
  void unsubscribe(int token);

  // Delivers to every listener, on the calling thread.
  void emit(const std::string& event, const nlohmann::json& payload);

 private:
  std::mutex mutex_;
  int next_token_ = 1;
  std::vector<std::pair<int, Listener>> listeners_;
};

EventHub& event_hub();

}  // namespace app
