/*
 * Wraps POSIX calls for the program's private files: replace_file writes a hidden sibling made by
 * mkstemp, syncs it and renames it over the target; create_private_directories makes each missing
 * folder level with mode 0700; make_owner_only sets mode 0600 through an open descriptor. Every
 * failure comes back as strerror's text followed by the errno number.
 */
#include "platform/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

namespace platform::atomic_file {
namespace {

std::string system_text(int code) {
  return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

}  // namespace

std::expected<void, std::string> create_private_directories(const std::filesystem::path& folder) {
  if (folder.empty()) return {};
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return {};
  // Create from the top down so every new level gets owner-only bits.
  std::vector<std::filesystem::path> missing;
  // Walks up until a level exists, e.g. /a/b/c with only /a present collects /a/b/c and /a/b, then
  // the next loop makes /a/b before /a/b/c; the break stops at the root, whose parent is itself.
  for (auto level = folder; !level.empty() && !std::filesystem::exists(level, ec); level = level.parent_path()) {
    missing.push_back(level);
    if (level == level.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    // EEXIST is accepted so a level another process made meanwhile does not fail the call.
    if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return std::unexpected(system_text(errno));
  }
  if (!std::filesystem::is_directory(folder, ec)) return std::unexpected(system_text(ENOTDIR));
  return {};
}

std::expected<void, std::string> make_owner_only(const std::filesystem::path& file, bool create) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
  if (descriptor < 0) {
    if (errno == ENOENT && !create) return {};
    return std::unexpected(system_text(errno));
  }
  const int changed = ::fchmod(descriptor, 0600);
  // Saved before close, which may change errno.
  const int error = errno;
  ::close(descriptor);
  if (changed != 0) return std::unexpected(system_text(error));
  return {};
}

std::expected<void, std::string> replace_file(const std::filesystem::path& path, std::string_view content,
                                              std::filesystem::perms permissions) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  // Same folder as the target so the rename never crosses file systems.
  std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return std::unexpected(system_text(errno));

  auto abandon = [&](int code) -> std::expected<void, std::string> {
    ::close(fd);
    ::unlink(temporary.c_str());
    return std::unexpected(system_text(code));
  };
  std::size_t done = 0;
  // write may take fewer bytes than asked; the loop resumes where it stopped and retries after
  // EINTR.
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return abandon(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fchmod(fd, static_cast<mode_t>(permissions & std::filesystem::perms::all)) != 0) return abandon(errno);
  // The content reaches the disk before the name points to it.
  if (::fsync(fd) != 0) return abandon(errno);
  if (::close(fd) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return std::unexpected(system_text(code));
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary.c_str());
    return std::unexpected(system_text(code));
  }
  return {};
}

}  // namespace platform::atomic_file
