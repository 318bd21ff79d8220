// The peak of the heap in use while a piece of work runs: the allocation
// functions of the C library are wrapped for the whole benchmark program,
// so what the libraries allocate (PDF, ZIP, zlib) counts as well as ours.
// Include in one benchmark program only.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace heap_peak {

inline std::atomic<long long> live{0};
inline std::atomic<long long> peak{0};

inline void added(void* pointer) {
  if (pointer == nullptr) return;
  const long long now = live.fetch_add(static_cast<long long>(malloc_usable_size(pointer))) +
                        static_cast<long long>(malloc_usable_size(pointer));
  for (long long seen = peak.load(); now > seen && !peak.compare_exchange_weak(seen, now);) {
  }
}

inline void removed(void* pointer) {
  if (pointer != nullptr) live.fetch_sub(static_cast<long long>(malloc_usable_size(pointer)));
}

// Bytes above the level at the start that `work` had in use at its peak.
template <typename Work>
long long peak_during(Work&& work) {
  const long long start = live.load();
  peak.store(start);
  work();
  return peak.load() - start;
}

}  // namespace heap_peak

extern "C" {
void* malloc(std::size_t size) {
  void* pointer = __libc_malloc(size);
  heap_peak::added(pointer);
  return pointer;
}
void* calloc(std::size_t count, std::size_t size) {
  void* pointer = __libc_calloc(count, size);
  heap_peak::added(pointer);
  return pointer;
}
void* realloc(void* old, std::size_t size) {
  const auto old_size = old != nullptr ? static_cast<long long>(malloc_usable_size(old)) : 0;
  void* pointer = __libc_realloc(old, size);
  if (pointer != nullptr || size == 0) heap_peak::live.fetch_sub(old_size);
  heap_peak::added(pointer);
  return pointer;
}
void free(void* pointer) {
  heap_peak::removed(pointer);
  __libc_free(pointer);
}
void* memalign(std::size_t alignment, std::size_t size) {
  void* pointer = __libc_memalign(alignment, size);
  heap_peak::added(pointer);
  return pointer;
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
  void* pointer = memalign(alignment, size);
  if (pointer == nullptr) return ENOMEM;
  *out = pointer;
  return 0;
}
}
