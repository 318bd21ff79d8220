// The updater as the shell offers it to the pages: check for a newer
// release, download it, install it, or download and install it. Each step
// builds on the one before in the same process; nothing downloaded is used
// before its signature verified. The interface of this version never calls
// it.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "app/command.hpp"
#include "platform/updater.hpp"

namespace app {

struct UpdaterSettings {
  std::string feed_url;  // with target and version filled in
  std::string current_version;
  std::string public_key;         // the minisign key text, base64-encoded once more
  std::filesystem::path program;  // the file an update replaces
};

// From the configuration: the feed under the API base URL for this build's
// platform and the running version, the configured key, the running program.
UpdaterSettings configured_updater_settings();

class UpdaterService {
 public:
  explicit UpdaterService(UpdaterSettings settings);

  // "check": {"version", "currentVersion", "date", "body"} of a release newer
  // than the running version, or null. "download": fetches and verifies the
  // release the last check found. "install": puts the last verified download
  // in place of the program. "download_and_install": both. Blocks; one
  // operation at a time.
  Result<OrderedJson> call(std::string_view operation);

 private:
  Result<OrderedJson> check();
  Result<void> download();
  Result<void> install();

  std::mutex mutex_;
  UpdaterSettings settings_;
  std::optional<platform::updater::Release> release_;
  std::optional<platform::updater::VerifiedFile> verified_;
};

}  // namespace app
