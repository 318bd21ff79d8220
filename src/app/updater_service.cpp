/*
 * Keeps the updater's state between calls. check stores a newer release, download turns it into a
 * verified file, and install uses that file and then clears both. call runs one operation at a
 * time under a mutex and maps operation names to steps. Each step needs the state the one before
 * left. check clears both first, so a new check drops any earlier download.
 */
#include "app/updater_service.hpp"

#include "app/app_config.hpp"
#include "platform/process.hpp"

namespace app {
namespace {

using error::AppError;

}  // namespace

// Filled in UpdaterSettings field order: feed URL, running version, public key, program path.
UpdaterSettings configured_updater_settings() {
  return {
      platform::updater::feed_url(config::updater_endpoint(), platform::updater::build_target(), config::version),
      std::string(config::version),
      config::updater_public_key(),
      platform::process::executable_path(),
  };
}

UpdaterService::UpdaterService(UpdaterSettings settings) : settings_(std::move(settings)) {}

Result<OrderedJson> UpdaterService::call(std::string_view operation) {
  // The lock is held through network and install work, so a second caller waits until the first
  // finishes.
  std::lock_guard lock(mutex_);
  if (operation == "check") return check();
  // Starting from an error means an unknown operation name ends in failure.
  Result<void> done = fail(AppError::internal("The updater does not offer " + std::string(operation)));
  if (operation == "download") done = download();
  if (operation == "install") done = install();
  if (operation == "download_and_install") {
    done = download();
    // Installation runs only after a successful download.
    if (done) done = install();
  }
  if (!done) return fail(done.error());
  return OrderedJson(nullptr);
}

Result<OrderedJson> UpdaterService::check() {
  // Cleared before fetching, so a failed or empty check leaves nothing to download or install.
  release_.reset();
  verified_.reset();
  auto offered = platform::updater::fetch_release(settings_.feed_url);
  if (!offered) return fail(offered.error());
  // The feed answered but offered no release.
  if (!*offered) return OrderedJson(nullptr);
  config::SemanticVersion current, candidate;
  if (!config::parse_version(settings_.current_version, current)) {
    return fail(AppError::internal("the running version does not parse"));
  }
  if (!config::parse_version((*offered)->version, candidate)) {
    return fail(AppError::json("the release feed's version does not parse: " + (*offered)->version));
  }
  // An equal or older release is not offered; a feed at 1.2.0 with 1.2.0 running gives null.
  if (candidate <= current) return OrderedJson(nullptr);
  release_ = std::move(**offered);
  return OrderedJson{{"version", release_->version},
                     {"currentVersion", settings_.current_version},
                     {"date", release_->date},
                     {"body", release_->notes}};
}

Result<void> UpdaterService::download() {
  if (!release_) return fail(AppError::validation("no update to download: check for one first"));
  // Cleared first, so a failed download leaves no older file to install.
  verified_.reset();
  auto file = platform::updater::download_verified(*release_, settings_.public_key);
  if (!file) return fail(file.error());
  verified_ = std::move(*file);
  return {};
}

Result<void> UpdaterService::install() {
  if (!verified_) return fail(AppError::validation("no verified update to install: download it first"));
  if (settings_.program.empty()) return fail(AppError::io("cannot find the running program"));
  // On failure, both the release and the file stay, so install can be called again.
  if (auto installed = platform::updater::install(*verified_, settings_.program); !installed) return installed;
  verified_.reset();
  release_.reset();
  return {};
}

}  // namespace app
