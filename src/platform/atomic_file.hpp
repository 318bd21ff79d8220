// Replacing a small file as a whole, so a crash or a full disk leaves either
// the old content or the new one, never a half-written file.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::atomic_file {

// Writes `content` to a temporary file in the same folder, flushes it to
// disk and renames it over `path`. The new file gets `permissions` (by
// default readable and writable by its owner only). On failure the old file
// is untouched and the error is the system's description.
std::expected<void, std::string> replace_file(
    const std::filesystem::path& path, std::string_view content,
    std::filesystem::perms permissions = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

// Creates `folder` and any missing parents; the folders created are
// accessible to their owner only. An existing folder is left as it is.
std::expected<void, std::string> create_private_directories(const std::filesystem::path& folder);

// Makes `file` readable and writable by its owner only, whatever the folder
// and the process's umask would give it; creates it empty first when it is
// missing and `create` is set. A missing file is otherwise left missing.
std::expected<void, std::string> make_owner_only(const std::filesystem::path& file, bool create);

}  // namespace platform::atomic_file
