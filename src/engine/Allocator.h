#pragma once

namespace engine
{
/// Has the C library give the memory of each large block back to the system as soon as it is freed. It holds for the
/// whole process, so a program calls it once as it starts, before it makes any picture.
void keepPicturesOffTheHeap();
} // namespace engine
