// The worker threads of serve mode's HTTP server. A connection holds its
// worker for as long as it is open (an idle keep-alive connection until its
// time-out, an event stream until the page goes), so a fixed pool is
// starved by a few open tabs. This pool starts a worker whenever none is
// free, up to a bound far above what pages open; an idle worker only waits.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace app {

class GrowingWorkerPool : public httplib::TaskQueue {
 public:
  explicit GrowingWorkerPool(std::size_t most_workers) : most_workers_(most_workers) {}
  ~GrowingWorkerPool() override { shutdown(); }

  void enqueue(std::function<void()> task) override;
  // Runs the tasks already queued, then ends every worker.
  void shutdown() override;

 private:
  void work();

  const std::size_t most_workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  std::size_t started_ = 0;  // workers running or parked
  std::size_t idle_ = 0;     // workers waiting for a task
  bool stopping_ = false;
};

}  // namespace app
