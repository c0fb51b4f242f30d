// An EGL library under a name that no system gives its own, for the window's tests to have SDL draw through. It is
// the system's library in all but two things: every display says that it tells a buffer's age, and every buffer is
// said to have been shown three frames ago.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace
{
/// The system's library, which this one stands on and passes every other call on to.
void* systemLibrary()
{
    static void* const library = [] {
        Dl_info found{};
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dladdr takes any address
        if (dladdr(reinterpret_cast<void*>(&eglGetDisplay), &found) == 0)
            throw std::runtime_error("the system's EGL library is not loaded");
        return dlopen(found.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    }();
    return library;
}

template <typename Function>
Function* systems(const char* name)
{
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dlsym gives functions as objects
    return reinterpret_cast<Function*>(dlsym(systemLibrary(), name));
}
} // namespace

extern "C" {
EGLBoolean EGLAPIENTRY eglQuerySurface(EGLDisplay dpy, EGLSurface surface, EGLint attribute, EGLint* value)
{
    if (attribute == EGL_BUFFER_AGE_EXT)
    {
        *value = 3;
        return EGL_TRUE;
    }
    static auto* const query = systems<decltype(eglQuerySurface)>("eglQuerySurface");
    return query(dpy, surface, attribute, value);
}

const char* EGLAPIENTRY eglQueryString(EGLDisplay dpy, EGLint name)
{
    static auto* const query = systems<decltype(eglQueryString)>("eglQueryString");
    const char* told = query(dpy, name);
    if (dpy == EGL_NO_DISPLAY || name != EGL_EXTENSIONS || told == nullptr)
        return told;
    static std::map<EGLDisplay, std::string> withAge;
    return withAge.try_emplace(dpy, std::string(told) + " EGL_EXT_buffer_age").first->second.c_str();
}

__eglMustCastToProperFunctionPointerType EGLAPIENTRY eglGetProcAddress(const char* name)
{
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): EGL gives every function as one type
    if (name == std::string_view("eglQuerySurface"))
        return reinterpret_cast<__eglMustCastToProperFunctionPointerType>(&eglQuerySurface);
    if (name == std::string_view("eglQueryString"))
        return reinterpret_cast<__eglMustCastToProperFunctionPointerType>(&eglQueryString);
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
    static auto* const find = systems<decltype(eglGetProcAddress)>("eglGetProcAddress");
    return find(name);
}
}
