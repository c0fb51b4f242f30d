#include "dishes/pizza/PizzaPlay.h"
#include "support/Camera.h"
#include "support/Testing.h"

#include <algorithm>

using namespace support;

namespace
{
/// Shows each frame in a window, as the game does, and then draws it again whole to see that the two agree.
class Onlooker final : public Cook
{
public:
    using Cook::Cook;

    std::vector<double> mismatchedAt; ///< the times of frames that came out otherwise than when drawn whole
    std::vector<double> sharesDrawn;  ///< of the window, frame by frame

protected:
    void runFrame() override
    {
        Cook::runFrame();
        engine::Display& display = camera();
        const engine::Vec2 windowPixels = display.windowSize();
        sharesDrawn.push_back(static_cast<double>(display.present(frame(), window())) /
                              static_cast<double>(windowPixels.x * windowPixels.y));
        const engine::Image spared = display.shown(window());
        display.forget();
        display.present(frame(), window());
        if (spared.pixels != display.shown(window()).pixels)
            mismatchedAt.push_back(time().count());
    }
};

TEST(ChangesOnly, EveryFrameOfADishIsDrawnAsIfWhole)
{
    Onlooker cook({320, 240}); // in a window of another shape, with bars
    pizza::makePizza(cook);
    EXPECT_THAT(cook.mismatchedAt, IsEmpty());

    // Most of the time only a hand or a sprinkle moves, and at times nothing does.
    std::ranges::sort(cook.sharesDrawn);
    EXPECT_LT(cook.sharesDrawn[cook.sharesDrawn.size() / 2], 0.25);
    EXPECT_EQ(cook.sharesDrawn.front(), 0);
}

TEST(ChangesOnly, TheTitleAtRestIsDrawnAsIfWhole)
{
    // The cook turns this way and that behind the counter and the food, and the words squash. The window is as large as
    // the game, whichever test opened it.
    const CameraResized asLargeAsTheGame({1136, 640});
    Onlooker cook;
    ASSERT_EQ(camera().windowSize(), cook.window());
    cook.open("MainMenu");
    cook.wait(3s);
    EXPECT_THAT(cook.mismatchedAt, IsEmpty());
}
} // namespace
