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
  static constexpr std::string_view record_name = "PinData";
  static constexpr auto fields() { return std::tuple{helpers::json_record::field("pin", &PinData::pin)}; }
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
  static constexpr std::string_view record_name = "OfflineResult";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("success", &OfflineResult::success), field("error", &OfflineResult::error),
                      field("userId", &OfflineResult::userId)};
  }
};

struct OfflineModeStatus {
  bool enabled = false;
  std::int64_t syncInterval = 30;
  bool hasPin = false;
  std::optional<std::string> lastUserId;
  static constexpr std::string_view record_name = "OfflineModeStatus";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("enabled", &OfflineModeStatus::enabled),
                      field("syncInterval", &OfflineModeStatus::syncInterval),
                      field("hasPin", &OfflineModeStatus::hasPin), field("lastUserId", &OfflineModeStatus::lastUserId)};
  }
};

struct OfflineSyncStatus {
  bool shouldSync = false;
  std::optional<std::int64_t> daysSinceSync;
  std::optional<std::int64_t> syncInterval;
  static constexpr std::string_view record_name = "OfflineSyncStatus";
  static constexpr auto fields() {
    using helpers::json_record::field;
    return std::tuple{field("shouldSync", &OfflineSyncStatus::shouldSync),
                      field("daysSinceSync", &OfflineSyncStatus::daysSinceSync),
                      field("syncInterval", &OfflineSyncStatus::syncInterval)};
  }
};

namespace commands {

Result<OfflineResult> offline_pin_set(app::AppState& state, PinData data);
Result<OfflineResult> offline_pin_verify(app::AppState& state, PinData data);
Result<OfflineModeStatus> offline_mode_get(app::AppState& state);
Result<bool> offline_mode_set(app::AppState& state, OfflineModeData data);
Result<OfflineSyncStatus> offline_sync_check(app::AppState& state);

}  // namespace commands

}  // namespace domains::offline
