/*
 * Keeps listeners under increasing integer tokens behind one mutex. emit copies the list under the
 * lock and calls the copies after releasing it, so a listener can subscribe or unsubscribe without
 * deadlock. A listener removed during an emit still gets that event.
 */
#include "app/events.hpp"

#include <algorithm>

namespace app {

int EventHub::subscribe(Listener listener) {
  std::lock_guard lock(mutex_);
  const int token = next_token_++;
  listeners_.emplace_back(token, std::move(listener));
  return token;
}

void EventHub::unsubscribe(int token) {
  std::lock_guard lock(mutex_);
  // An unknown or already-removed token removes nothing.
  std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void EventHub::emit(const std::string& event, const nlohmann::json& payload) {
  std::vector<Listener> targets;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [token, listener] : listeners_) targets.push_back(listener);
  }
  for (const auto& listener : targets) listener(event, payload);
}

EventHub& event_hub() {
  static EventHub hub;
  return hub;
}

}  // namespace app
