/*
 * Has SDL's offscreen video driver load a given EGL library, opens a window and a GLES 2 context
 * through it, and checks that BufferAge reports the age which that library tells.
 */
#include "engine/platform/BufferAge.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace
{
/// SDL's video, off screen, drawing through the EGL library at `path`.
struct OffscreenVideo
{
    explicit OffscreenVideo(const char* path)
    {
        // The hint has to be in place before the video subsystem starts, which is when SDL picks
        // its driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(path) == 0;
    }
    OffscreenVideo(const OffscreenVideo&) = delete;
    OffscreenVideo& operator=(const OffscreenVideo&) = delete;
    ~OffscreenVideo()
    {
        SDL_GL_UnloadLibrary();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    bool opened;
};

TEST(BufferAge, IsToldByTheLibraryThatTheWindowIsDrawnThroughWhateverItIsCalled)
{
    // A library of a name of its own, which says that every buffer was shown three frames ago.
    const OffscreenVideo video(JOLLY_AGE_TELLING_EGL);
    ASSERT_TRUE(video.opened) << SDL_GetError();
    // SDL reads these attributes when it creates the window and the context, so they are set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Declared after the video and before the context, so that the context is deleted first, then
    // the window, and the library is unloaded last.
    const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL), SDL_DestroyWindow);
    ASSERT_TRUE(window) << SDL_GetError();
    const std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context(SDL_GL_CreateContext(window.get()),
                                                                         SDL_GL_DeleteContext);
    ASSERT_TRUE(context) << SDL_GetError();

    EXPECT_EQ(engine::BufferAge()(), 3);
}
} // namespace
