#include "heap_counter.h"

#include <malloc.h>

namespace bench {

// Bytes in blocks handed out by the allocator, from its arena and as mapped blocks alike.
std::size_t HeapBytesInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

}  // namespace bench
