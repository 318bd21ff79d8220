// The installation settings file app-config.json.
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include "crypto/key_manager.hpp"
#include "helpers/ids.hpp"
#include "platform/atomic_file.hpp"
#include "platform/folders.hpp"

namespace crypto::key_manager {
namespace {

using helpers::json_record::Json;

// Parses the file's text, refusing a key given twice in one object (the
// plain parser would keep the last one silently).
std::expected<Json, std::string> parse_config_text(const std::string& text) {
  // One set of seen keys per open object, innermost last; a key only clashes with its siblings, so
  // {"a":1,"b":{"a":2}} passes while {"a":1,"a":2} fails on "a".
  std::vector<std::set<std::string>> keys_by_depth;
  std::string duplicate;
  const Json::parser_callback_t watch = [&](int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start: keys_by_depth.emplace_back(); break;
      case Json::parse_event_t::object_end: keys_by_depth.pop_back(); break;
      case Json::parse_event_t::key:
        // insert(...).second is false when the key is already in the innermost set; only the first
        // duplicate met is kept for the message.
        if (!keys_by_depth.empty() && !keys_by_depth.back().insert(parsed.get<std::string>()).second &&
            duplicate.empty()) {
          duplicate = parsed.get<std::string>();
        }
        break;
      default: break;
    }
    return true;
  };
  // With exceptions off, a syntax error yields a discarded value instead of throwing.
  Json parsed = Json::parse(text, watch, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    // Parse again only to obtain the reader's own text.
    auto reparsed = helpers::json_record::parse_json(text);
    // If the second reader accepts the text, the fixed text "invalid JSON" is reported instead.
    return std::unexpected(reparsed ? std::string("invalid JSON") : reparsed.error());
  }
  // Syntax errors take precedence over duplicate keys.
  if (!duplicate.empty()) return std::unexpected("duplicate field `" + duplicate + "`");
  return parsed;
}

}  // namespace

std::filesystem::path config_path() { return platform::folders::app_data_dir() / "app-config.json"; }

Result<AppConfig> read_config() {
  const auto path = config_path();
  std::error_code ec;
  (void)std::filesystem::status(path, ec);
  // A failed status query is treated like a missing file: the defaults, not an error.
  if (ec || !std::filesystem::exists(path, ec)) return AppConfig{};

  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  if (file) content << file.rdbuf();
  // Covers a file that could not be opened or a stream error during the copy; the message comes
  // from errno.
  if (!file || file.bad()) {
    return fail(error::AppError::keyring("Failed to read config: " + std::error_code(errno, std::generic_category()).message()));
  }

  auto parsed = parse_config_text(content.str());
  if (!parsed) return fail(error::AppError::keyring("Config JSON parse error: " + parsed.error()));
  // Maps the parsed object onto AppConfig; a field the record reader refuses fails here with its
  // own text.
  auto config = helpers::json_record::read_record<AppConfig>(*parsed);
  if (!config) return fail(error::AppError::keyring("Config JSON parse error: " + config.error()));
  return *config;
}

Result<void> write_config(const AppConfig& config) {
  const auto path = config_path();
  if (path.has_parent_path()) {
    if (auto made = platform::atomic_file::create_private_directories(path.parent_path()); !made) {
      return fail(error::AppError::internal("Failed to create dir: " + made.error()));
    }
  }
  const std::string text = helpers::json_record::to_json(config).dump(2);
  if (auto written = platform::atomic_file::replace_file(path, text); !written) {
    return fail(error::AppError::internal("Failed to write config: " + written.error()));
  }
  return {};
}

Result<void> set_last_user_id(const std::string& user_id) {
  // Read, change, write: a read failure returns before writing, so an unreadable or unparsable
  // file is never overwritten with defaults.
  auto config = read_config();
  if (!config) return fail(config.error());
  config->last_user_id = user_id;
  return write_config(*config);
}

Result<void> record_pin_failure() {
  auto config = read_config();
  if (!config) return fail(config.error());
  // Capped at INT32_MAX so the counter cannot overflow.
  if (config->pin_failed_attempts < INT32_MAX) ++config->pin_failed_attempts;
  // Every failure from the fifth on moves the lock to now plus 300 seconds; attempts are only
  // cleared by reset_pin_attempts, so after a lock expires one more wrong PIN locks again.
  if (config->pin_failed_attempts >= pin_attempts_before_lock) {
    config->pin_locked_until = helpers::timestamp_in_seconds() + pin_lock_seconds;
  }
  return write_config(*config);
}

Result<void> reset_pin_attempts() {
  auto config = read_config();
  if (!config) return fail(config.error());
  config->pin_failed_attempts = 0;
  config->pin_locked_until.reset();
  return write_config(*config);
}

Result<void> check_pin_rate_limit() {
  auto config = read_config();
  if (!config) return fail(config.error());
  if (!config->pin_locked_until) return {};
  // Example: locked until 1000 and now 950 gives 50, and the failure names 50 seconds; at 1000 or
  // later remaining is at most 0 and the check passes, though the old time stays in the file.
  const std::int64_t remaining = *config->pin_locked_until - helpers::timestamp_in_seconds();
  if (remaining > 0) {
    return fail(error::AppError::authentication("Too many attempts. Try again in " + std::to_string(remaining) +
                                                " seconds."));
  }
  return {};
}

}  // namespace crypto::key_manager
