#include "engine/Allocator.h"

#if __has_include(<malloc.h>)
#include <malloc.h> // which is also what says whether the C library is glibc
#endif

namespace engine
{
void keepPicturesOffTheHeap()
{
#ifdef __GLIBC__
    // Freed pictures would leave holes in the heap that are never handed back, and the game would grow with each dish
    // played. So each block from 128 KB up (a picture of 182x182 pixels) has pages of its own, which go back as it
    // goes, and the heap keeps up to 2 MB free at its top for the smaller blocks that each frame takes and gives back.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 2 * 1024 * 1024);
#endif
}
} // namespace engine
