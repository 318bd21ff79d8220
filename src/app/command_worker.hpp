// One thread of its own that runs jobs one at a time, in the order they were
// handed over: window mode's data commands run here, never on the GTK main
// thread, so a long export or synchronisation leaves the window painting
// and answering while the commands still answer in the order sent.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace app {

class CommandWorker {
 public:
  CommandWorker();
  // Runs what is queued already, then ends the thread.
  ~CommandWorker();
  CommandWorker(const CommandWorker&) = delete;
  CommandWorker& operator=(const CommandWorker&) = delete;

  // Queues `job` after every job posted before it. `job` must not throw.
  void post(std::function<void()> job);

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace app
