/*
 * Resolves the data folders from the environment, reading an empty variable as unset, with
 * VELKORA_DATA_DIR taking precedence over the XDG rules.
 */
#include "platform/folders.hpp"

#include <cstdlib>

namespace platform::folders {
namespace {

// Null for unset or empty, so each caller falls through to its next choice.
const char* non_empty_env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::filesystem::path user_data_base() {
  if (const char* xdg = non_empty_env("XDG_DATA_HOME")) return xdg;
  if (const char* home = non_empty_env("HOME")) return std::filesystem::path(home) / ".local" / "share";
  return ".";
}

std::filesystem::path app_data_dir() {
  if (const char* dir = non_empty_env("VELKORA_DATA_DIR")) return dir;
  return user_data_base() / app_identifier;
}

}  // namespace platform::folders
