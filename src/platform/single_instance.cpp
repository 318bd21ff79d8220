/*
 * Keeps one running instance per user by pairing an exclusive file lock with a local socket in a
 * private runtime folder. claim_or_hand_over tries the lock first. The winner clears any stale
 * socket, binds and listens, and keeps the lock descriptor open for its whole life. A loser sends
 * its arguments and working folder to that socket as one JSON object and gets null back. The
 * winner later calls listen to have each such hand-over parsed on the GLib main loop and passed to
 * its callback, and its destructor drops the watch, socket file and lock in that order.
 */
#include "platform/single_instance.hpp"

#include <fcntl.h>
#include <glib-unix.h>
#include <glib.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

namespace platform::single_instance {
namespace {

// $XDG_RUNTIME_DIR is the user's own (mode 0700); without it, a folder of
// our own under /tmp that only this user may enter.
std::string runtime_folder() {
  // An empty variable counts as unset, so an empty runtime path never turns the lock and socket
  // into paths at the filesystem root.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') return runtime;
  const std::string folder = "/tmp/velkora-inkarn-" + std::to_string(getuid());
  mkdir(folder.c_str(), 0700);
  struct stat info {};
  // lstat does not follow links, so a symlink or a folder made by another user at this path is
  // refused and an empty path is returned instead.
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) return {};
  chmod(folder.c_str(), 0700);
  return folder;
}

sockaddr_un address_of(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // At most sizeof(sun_path) - 1 bytes are copied and the rest of the zeroed struct ends the path,
  // so a longer path is cut short rather than overflowing.
  path.copy(address.sun_path, sizeof(address.sun_path) - 1);
  return address;
}

int connect_to(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  const sockaddr_un address = address_of(path);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool write_all(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    // A zero-byte write counts as failure, which stops the loop from spinning forever on a stalled
    // socket.
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

// Reads what one second launch sends, at most 1 MiB and 2 seconds.
std::string read_message(int fd) {
  std::string message;
  char buffer[4096];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  // The size is checked before each read, so the message can pass 1 MiB by up to one buffer (4095
  // bytes) at most.
  while (message.size() < (1u << 20)) {
    pollfd ready{fd, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // The remaining time is recomputed on each pass, so the two seconds bound the whole message
    // and not each read; a timeout, poll error or closed peer all end the loop with what has
    // arrived so far.
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    message.append(buffer, static_cast<std::size_t>(n));
  }
  return message;
}

bool same_user(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  // SO_PEERCRED gives the credentials of the process that connected, so this compares its user id
  // with ours.
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

}  // namespace

std::unique_ptr<Instance> claim_or_hand_over(const std::string& name, const Launch& launch) {
  const std::string folder = runtime_folder();
  auto instance = std::unique_ptr<Instance>(new Instance());
  if (folder.empty()) return instance;  // no private folder: run on our own
  const std::string lock_path = folder + "/" + name + ".lock";
  instance->socket_path_ = folder + "/" + name + ".sock";

  instance->lock_fd_ = open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // LOCK_NB makes a held lock fail at once instead of waiting. If the lock file cannot even be
  // opened, this launch also takes the hand-over path below.
  if (instance->lock_fd_ >= 0 && flock(instance->lock_fd_, LOCK_EX | LOCK_NB) == 0) {
    unlink(instance->socket_path_.c_str());  // left by an instance that ended abruptly
    instance->socket_fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = address_of(instance->socket_path_);
    // When socket creation or binding fails, the instance is still returned and keeps the lock,
    // with socket_fd_ at -1, so listen later does nothing.
    if (instance->socket_fd_ >= 0 &&
        (bind(instance->socket_fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
         listen(instance->socket_fd_, 8) != 0)) {
      close(instance->socket_fd_);
      instance->socket_fd_ = -1;
    }
    return instance;
  }

  // Another instance holds the lock: hand this launch over. It may still be
  // starting, so its socket gets a moment to appear.
  const std::string message =
      nlohmann::json{{"arguments", launch.arguments}, {"working_folder", launch.working_folder}}.dump();
  // Up to 20 tries 50 ms apart, about one second in all, for a first instance that holds the lock
  // but has not bound its socket yet. If it never appears, the launch is dropped.
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int fd = connect_to(instance->socket_path_);
    if (fd >= 0) {
      write_all(fd, message);
      close(fd);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (instance->lock_fd_ >= 0) close(instance->lock_fd_);
  instance->lock_fd_ = -1;
  return nullptr;
}

void Instance::listen(std::function<void(Launch)> on_second_launch) {
  if (socket_fd_ < 0) return;
  on_second_launch_ = std::move(on_second_launch);
  watch_ = g_unix_fd_add(
      socket_fd_, G_IO_IN,
      [](int fd, GIOCondition, gpointer data) -> gboolean {
        auto* self = static_cast<Instance*>(data);
        const int client = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return G_SOURCE_CONTINUE;
        const bool trusted = same_user(client);
        const std::string message = trusted ? read_message(client) : std::string();
        close(client);
        const auto parsed = nlohmann::json::parse(message, nullptr, false);
        // With exceptions disabled, bad JSON parses to a discarded value that is not an object, so
        // malformed or foreign messages are ignored the same way.
        if (!trusted || !parsed.is_object()) return G_SOURCE_CONTINUE;
        Launch launch;
        for (const auto& argument : parsed.value("arguments", nlohmann::json::array())) {
          // Entries that are not strings are skipped, not rejected, so the other arguments still
          // reach the callback.
          if (argument.is_string()) launch.arguments.push_back(argument.get<std::string>());
        }
        launch.working_folder = parsed.value("working_folder", "");
        if (self->on_second_launch_) self->on_second_launch_(std::move(launch));
        return G_SOURCE_CONTINUE;
      },
      this);
}

Instance::~Instance() {
  // The watch is removed before the socket is closed, so the callback can never run with a
  // dangling this or a closed descriptor.
  if (watch_ != 0) g_source_remove(watch_);
  if (socket_fd_ >= 0) {
    close(socket_fd_);
    // The socket file is unlinked only by the owner that bound it. Closing the lock descriptor
    // then releases the flock for the next launch.
    unlink(socket_path_.c_str());
  }
  if (lock_fd_ >= 0) close(lock_fd_);
}

}  // namespace platform::single_instance
