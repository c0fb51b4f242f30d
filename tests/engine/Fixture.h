#pragma once

#include "engine/Runtime.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <ostream>

namespace glm
{
template <length_t Length, typename T>
void PrintTo(const vec<Length, T>& value, std::ostream* out)
{
    for (length_t i = 0; i < Length; ++i)
        *out << (i == 0 ? "(" : ", ") << +value[i];
    *out << ")";
}
} // namespace glm

namespace engine
{
using namespace std::chrono_literals;

constexpr Colour clear{0, 0, 0, 0};
constexpr Colour black{0, 0, 0, 255};
constexpr Colour white{255, 255, 255, 255};
constexpr Colour red{255, 0, 0, 255};
constexpr Colour green{0, 255, 0, 255};
constexpr Colour blue{0, 0, 255, 255};

/// Equal but for rounding.
testing::AssertionResult near(Vec2 actual, Vec2 expected);
testing::AssertionResult near(Colour actual, Colour expected);

/// An engine with an empty scene in a small window, and an asset folder of its own.
class Fixture : public testing::Test
{
protected:
    static constexpr Vec2 window{100, 100};
    static constexpr Vec2 centre{50, 50};

    Fixture();
    ~Fixture() override;

    /// Replaces the engine with a fresh one.
    void restart(std::unique_ptr<AudioDevice> device = std::make_unique<AudioDevice>());

    void write(const std::string& name, std::string_view content) const;
    [[nodiscard]] std::string read(const std::string& name) const;
    /// A picture of upright stripes of equal width, from left to right. Its size is in points.
    void writePicture(const std::string& name, glm::ivec2 size, const std::vector<Colour>& stripes) const;
    void copyGameAsset(const std::string& name) const;
    /// Runs `action` with no right to read the named file. Root may read any file, so a test run as root reads with
    /// the rights of nobody meanwhile, on this thread alone.
    void withoutRightToRead(const std::string& name, const std::function<void()>& action) const;

    static Layer& scene() { return *runtime().stage.scene(); }
    /// Adds a sprite with a new picture to the scene.
    Sprite& addSprite(const std::vector<Colour>& stripes = {white}, glm::ivec2 size = {20, 20}, Vec2 at = centre);

    static void tick() { runtime().runFrame(runtime().frameInterval()); }
    static void pass(Seconds time) { runtime().runFrame(toGameTime(time)); }

    static Image frame();
    /// The colour on screen at a point that counts from the bottom left.
    static Colour pixel(glm::ivec2 point);
    /// The box around all that is not black on screen.
    static Rect litBox();

    /// Expects `action` to write one line to stderr, with `subject` in it. A decoder's own remarks may come before it.
    static void expectOneComplaint(const std::string& subject, const std::function<void()>& action);
    /// Expects `action` to write nothing to stderr, not even a decoder's remark.
    static void expectNoComplaint(const std::function<void()>& action);

    const std::filesystem::path folder;
    std::optional<Runtime> running;

private:
    int picturesMade = 0;
};
} // namespace engine
