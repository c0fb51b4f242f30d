#include "engine/platform/BufferAge.h"

#include <dlfcn.h>

#include <algorithm>
#include <string_view>

namespace engine
{
namespace
{
// The names and numbers of the EGL_EXT_buffer_age and GLX_EXT_buffer_age extensions. SDL loads whichever of the two
// libraries it draws with, and so the game asks whichever is loaded and current, without linking either.
constexpr int eglExtensions = 0x3055;
constexpr int eglDraw = 0x3059;
constexpr int eglBufferAge = 0x313D;
constexpr int glxBackBufferAge = 0x20F4;

/// A library that SDL has already loaded. It stays loaded for the rest of the game.
void* loaded(const char* name)
{
    return dlopen(name, RTLD_NOW | RTLD_NOLOAD);
}

template <typename Function>
Function* find(void* library, const char* name)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym gives functions as objects
    return library == nullptr ? nullptr : reinterpret_cast<Function*>(dlsym(library, name));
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

std::function<int()> askEgl()
{
    void* egl = loaded("libEGL.so.1");
    auto* currentContext = find<void*()>(egl, "eglGetCurrentContext");
    auto* currentDisplay = find<void*()>(egl, "eglGetCurrentDisplay");
    auto* currentSurface = find<void*(int)>(egl, "eglGetCurrentSurface");
    auto* queryString = find<const char*(void*, int)>(egl, "eglQueryString");
    auto* querySurface = find<unsigned(void*, void*, int, int*)>(egl, "eglQuerySurface");
    if (!currentContext || !currentDisplay || !currentSurface || !queryString || !querySurface ||
        currentContext() == nullptr || !mentions(queryString(currentDisplay(), eglExtensions), "EGL_EXT_buffer_age"))
        return {};
    return [=] {
        int age = 0;
        return querySurface(currentDisplay(), currentSurface(eglDraw), eglBufferAge, &age) != 0 ? age : 0;
    };
}

std::function<int()> askGlx()
{
    void* glx = loaded("libGLX.so.0");
    auto* currentContext = find<void*()>(glx, "glXGetCurrentContext");
    auto* currentDisplay = find<void*()>(glx, "glXGetCurrentDisplay");
    auto* currentDrawable = find<unsigned long()>(glx, "glXGetCurrentDrawable");
    auto* queryExtensions = find<const char*(void*, int)>(glx, "glXQueryExtensionsString");
    auto* queryDrawable = find<void(void*, unsigned long, int, unsigned*)>(glx, "glXQueryDrawable");
    auto* defaultScreen = find<int(void*)>(loaded("libX11.so.6"), "XDefaultScreen");
    if (!currentContext || !currentDisplay || !currentDrawable || !queryExtensions || !queryDrawable ||
        !defaultScreen || currentContext() == nullptr ||
        !mentions(queryExtensions(currentDisplay(), defaultScreen(currentDisplay())), "GLX_EXT_buffer_age"))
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
