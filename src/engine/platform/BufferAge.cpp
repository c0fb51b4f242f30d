#include "engine/platform/BufferAge.h"

#include <SDL_video.h>
#include <dlfcn.h>

#include <algorithm>
#include <string_view>

namespace engine
{
namespace
{
// The numbers of the EGL_EXT_buffer_age and GLX_EXT_buffer_age extensions. SDL draws through one of the two
// interfaces and finds the functions of either, wherever the system keeps them, so the game links neither.
constexpr int eglExtensions = 0x3055;
constexpr int eglDraw = 0x3059;
constexpr int eglBufferAge = 0x313D;
constexpr int glxScreen = 0x800C;
constexpr int glxBackBufferAge = 0x20F4;

/// A function of the interface that SDL draws through, or of the other. Asked for one that it lacks, a dispatching
/// library may hand back a stand-in that returns garbage, and so only a function of the very name asked counts.
template <typename Function>
Function* find(const char* name)
{
    void* function = SDL_GL_GetProcAddress(name);
    Dl_info found{};
    if (function == nullptr || dladdr(function, &found) == 0 || found.dli_sname == nullptr ||
        std::string_view(found.dli_sname) != name)
        return nullptr;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): SDL gives functions as objects
    return reinterpret_cast<Function*>(function);
}

bool mentions(const char* extensions, std::string_view name)
{
    for (std::string_view rest = extensions == nullptr ? "" : extensions; !rest.empty();)
    {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name)
            return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

/// Whether the context that SDL made is the one current through an interface, which is then the one that SDL uses.
bool drawsThrough(void* (*currentContext)())
{
    return currentContext != nullptr && SDL_GL_GetCurrentContext() != nullptr &&
           currentContext() == SDL_GL_GetCurrentContext();
}

std::function<int()> askEgl()
{
    auto* currentContext = find<void*()>("eglGetCurrentContext");
    auto* currentDisplay = find<void*()>("eglGetCurrentDisplay");
    auto* currentSurface = find<void*(int)>("eglGetCurrentSurface");
    auto* queryString = find<const char*(void*, int)>("eglQueryString");
    auto* querySurface = find<unsigned(void*, void*, int, int*)>("eglQuerySurface");
    if (!drawsThrough(currentContext) || !currentDisplay || !currentSurface || !queryString || !querySurface ||
        !mentions(queryString(currentDisplay(), eglExtensions), "EGL_EXT_buffer_age"))
        return {};
    return [=] {
        int age = 0;
        return querySurface(currentDisplay(), currentSurface(eglDraw), eglBufferAge, &age) != 0 ? age : 0;
    };
}

std::function<int()> askGlx()
{
    auto* currentContext = find<void*()>("glXGetCurrentContext");
    auto* currentDisplay = find<void*()>("glXGetCurrentDisplay");
    auto* currentDrawable = find<unsigned long()>("glXGetCurrentDrawable");
    auto* queryContext = find<int(void*, void*, int, int*)>("glXQueryContext");
    auto* queryExtensions = find<const char*(void*, int)>("glXQueryExtensionsString");
    auto* queryDrawable = find<void(void*, unsigned long, int, unsigned*)>("glXQueryDrawable");
    int screen = 0;
    if (!drawsThrough(currentContext) || !currentDisplay || !currentDrawable || !queryContext || !queryExtensions ||
        !queryDrawable || queryContext(currentDisplay(), currentContext(), glxScreen, &screen) != 0 ||
        !mentions(queryExtensions(currentDisplay(), screen), "GLX_EXT_buffer_age"))
        return {};
    return [=] {
        unsigned age = 0;
        queryDrawable(currentDisplay(), currentDrawable(), glxBackBufferAge, &age);
        return static_cast<int>(age);
    };
}
} // namespace

BufferAge::BufferAge() : ask(askEgl())
{
    if (!ask)
        ask = askGlx();
}
} // namespace engine
