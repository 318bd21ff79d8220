/*
 * Chooses where a download lands: GLib's XDG download folder or the home folder, and in it a
 * sanitized name that no existing entry uses.
 */
#include "platform/downloads.hpp"

#include <glib.h>

#include <string>

namespace platform::downloads {

std::filesystem::path downloads_folder() {
  if (const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD); folder != nullptr && *folder != '\0') {
    return folder;
  }
  return g_get_home_dir();
}

std::filesystem::path free_destination(const std::filesystem::path& folder, std::string_view suggested_name) {
  std::string name(suggested_name);
  for (char& c : name) {
    if (c == '/' || c == '\0') c = '_';
  }
  // "." and ".." name folders, not files
  if (name.empty() || name == "." || name == "..") name = "download";

  // The extension is what follows the last dot, unless the dot starts the name.
  const auto dot = name.rfind('.');
  // A leading dot is no extension: ".bashrc" stays whole, while "a.tar.gz" splits into "a.tar" and
  // ".gz", giving "a.tar (1).gz".
  const bool has_extension = dot != std::string::npos && dot > 0;
  const std::string stem = has_extension ? name.substr(0, dot) : name;
  const std::string extension = has_extension ? name.substr(dot) : "";

  std::error_code error;
  auto candidate = folder / name;
  // symlink_status counts a dangling symlink as taken, since a status that followed the link would
  // find nothing there.
  for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(candidate, error)); ++n) {
    candidate = folder / (stem + " (" + std::to_string(n) + ")" + extension);
  }
  return candidate;
}

}  // namespace platform::downloads
