#include "platform/allocator.hpp"

#include <malloc.h>

namespace platform::allocator {

namespace {
// Buffers below this come from the heap, not from a mapping of their own:
// far above any single document or answer the program handles.
constexpr int mapped_buffer_threshold = 32 * 1024 * 1024;
// Free memory at the top of the heap is given back only beyond this.
constexpr int kept_free_memory = 64 * 1024 * 1024;
}  // namespace

void keep_freed_memory_for_reuse() {
  mallopt(M_MMAP_THRESHOLD, mapped_buffer_threshold);
  mallopt(M_TRIM_THRESHOLD, kept_free_memory);
}

}  // namespace platform::allocator
