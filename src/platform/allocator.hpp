// How the C library's allocator treats freed memory in this program.
#pragma once

namespace platform::allocator {

// Keeps freed memory in the process for the next call instead of handing it
// back to the system after each one. A chapter's save or read builds JSON
// trees and texts of several hundred kilobytes; with the allocator's
// defaults each of those buffers is mapped, faulted in and returned again on
// every call, which costs more than the encryption and the database work
// together. Called once at start-up, before any thread starts.
void keep_freed_memory_for_reuse();

}  // namespace platform::allocator
