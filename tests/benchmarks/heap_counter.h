#pragma once
// The bytes the process holds on the heap, as the C library's allocator counts them.
#include <cstddef>

namespace bench {

std::size_t HeapBytesInUse();

}  // namespace bench
