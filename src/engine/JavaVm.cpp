/*
 * Keeps one pointer for the whole process, atomic so that threads can share it.
 */
#include "engine/JavaVm.h"

#include <atomic>

namespace engine
{
namespace
{
std::atomic<JavaVM*> processVm = nullptr;
}

JavaVM* javaVm()
{
    return processVm;
}

void setJavaVm(JavaVM* vm)
{
    processVm = vm;
}
} // namespace engine
