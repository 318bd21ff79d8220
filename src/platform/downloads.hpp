// Where a file the page hands over as a download is saved.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform::downloads {

// The user's download folder (XDG), else the home folder.
std::filesystem::path downloads_folder();

// `folder` joined with the page's file name, path separators replaced, so
// the file stays in `folder`; when that name is taken, "name (1).ext",
// "name (2).ext", ... as the first free one, so no file is overwritten.
std::filesystem::path free_destination(const std::filesystem::path& folder, std::string_view suggested_name);

}  // namespace platform::downloads
