// Offline mode: entry into the last user's local data with a PIN when the
// web service cannot be reached. The PIN only unlocks entry; it takes no
// part in encryption.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/app_state.hpp"
#include "error/app_error.hpp"
#include "helpers/json_record.hpp"

namespace domains::offline {

struct PinData {
  std::string pin;
  VELKORA_RECORD(PinData, pin);
};

// The interface sends its own settings; none of them is kept.
struct OfflineModeData {
  static constexpr std::string_view record_name = "OfflineModeData";
  static constexpr auto fields() { return std::tuple{}; }
};

struct OfflineResult {
  bool success = false;
  std::optional<std::string> error;
  std::optional<std::string> userId;
  VELKORA_RECORD(OfflineResult, success, error, userId);
};

struct OfflineModeStatus {
  bool enabled = false;
  std::int64_t syncInterval = 30;
  bool hasPin = false;
  std::optional<std::string> lastUserId;
  VELKORA_RECORD(OfflineModeStatus, enabled, syncInterval, hasPin, lastUserId);
};

struct OfflineSyncStatus {
  bool shouldSync = false;
  std::optional<std::int64_t> daysSinceSync;
  std::optional<std::int64_t> syncInterval;
  VELKORA_RECORD(OfflineSyncStatus, shouldSync, daysSinceSync, syncInterval);
};

namespace commands {

Result<OfflineResult> offline_pin_set(app::AppState& state, PinData data);
Result<OfflineResult> offline_pin_verify(app::AppState& state, PinData data);
Result<OfflineModeStatus> offline_mode_get(app::AppState& state);
Result<bool> offline_mode_set(app::AppState& state, OfflineModeData data);
Result<OfflineSyncStatus> offline_sync_check(app::AppState& state);

}  // namespace commands

}  // namespace domains::offline
