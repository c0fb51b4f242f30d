#include "engine/Allocator.h"

#if __has_include(<malloc.h>)
#include <malloc.h> // which is also what says whether the C library is glibc
#endif

namespace engine
{
void keepPicturesOffTheHeap()
{
#ifdef __GLIBC__
    // The holes that freed pictures leave in the heap are never handed back, so that the game would grow with each
    // dish played; from 128 KB up (a picture of 182x182 pixels) each block has pages of its own, while the smaller
    // ones that each frame takes and gives back stay on the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);
#endif
}
} // namespace engine
