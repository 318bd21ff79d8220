#include "app/serve_workers.hpp"

namespace app {

void GrowingWorkerPool::enqueue(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  tasks_.push_back(std::move(task));
  // A worker is started when every running one is busy; past the bound the
  // task waits for the first worker to come free.
  if (idle_ < tasks_.size() && started_ < most_workers_) {
    ++started_;
    threads_.emplace_back([this] { work(); });
  }
  wake_.notify_one();
}

void GrowingWorkerPool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    --idle_;
    if (tasks_.empty()) return;  // stopping, nothing left to do
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
}

void GrowingWorkerPool::shutdown() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    stopping_ = true;
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

}  // namespace app
