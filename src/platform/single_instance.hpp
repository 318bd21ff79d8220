// One running instance per user: the first launch holds a lock and listens
// on a local socket in the user's private runtime folder; a later launch
// hands its arguments and working folder over that socket and ends.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::single_instance {

struct Launch {
  std::vector<std::string> arguments;
  std::string working_folder;
};

class Instance {
 public:
  ~Instance();  // removes the socket
  // Accepts second launches on the main loop; only connections of the same
  // user are read.
  void listen(std::function<void(Launch)> on_second_launch);

 private:
  friend std::unique_ptr<Instance> claim_or_hand_over(const std::string&, const Launch&);
  Instance() = default;
  int lock_fd_ = -1;
  int socket_fd_ = -1;
  std::string socket_path_;
  unsigned watch_ = 0;
  std::function<void(Launch)> on_second_launch_;
};

// The first instance's handle, or null when another instance runs and this
// launch was handed to it (the caller then ends with status 0). `name`
// names the socket (the application's identifier).
std::unique_ptr<Instance> claim_or_hand_over(const std::string& name, const Launch& launch);

}  // namespace platform::single_instance
