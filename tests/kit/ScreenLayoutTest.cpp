/*
 * Checks how design points of a 1136 × 640 layout are placed in windows of other shapes, and which
 * windows count as tablets. Both tests run a table of windows through a new layout each.
 */
#include "kit/ScreenLayout.h"
#include "support/Testing.h"

using namespace support;

TEST(ScreenLayout, StretchesOrKeepsProportionsAboutAnAnchor)
{
    struct Case
    {
        Vec2 window, stretched, aboutTheMiddle, aboutTheLeft;
    };
    constexpr Vec2 point{568, 320};
    // For 2220 × 1080 the common scale is the smaller one, 1080 / 640 = 1.6875. The anchor itself
    // is stretched, 245 × 2220 / 1136 = 478.8, and the point lies 323 × 1.6875 = 545 to its right,
    // at 1023.8.
    for (const auto& [window, stretched, aboutTheMiddle, aboutTheLeft] :
         {Case{{1136, 640}, point, point, point}, Case{{2220, 1080}, {1110, 540}, {1110, 540}, {1023.8, 540}},
          Case{{2048, 1536}, {1024, 768}, {1024, 576.9}, {1024, 576.9}}})
    {
        const ScreenLayout layout(window);
        EXPECT_THAT(layout.GetPositionMin()(point), IsNear(stretched));
        EXPECT_THAT(layout.keepingAspect(568)(point), IsNear(aboutTheMiddle));
        EXPECT_THAT(layout.keepingAspect(245)(point), IsNear(aboutTheLeft));
    }
}

TEST(ScreenLayout, TakesOnlyNarrowWindowsOfAnExactSizeForTablets)
{
    struct Case
    {
        Vec2 window;
        bool byWidth, bySide;
    };
    // 2047 × 1536 has no listed width but a listed side, so the two questions differ. 1366 × 768
    // has a listed side too, yet it is wider than 3:2. 1024 × 683 is just under that limit and
    // passes.
    for (const auto& [window, byWidth, bySide] :
         {Case{{2048, 1536}, true, true}, Case{{1024, 768}, true, true}, Case{{1024, 683}, true, true},
          Case{{2047, 1536}, false, true}, Case{{2047, 1535}, false, false},
          Case{{1536, 1024}, false, false}, // exactly 3:2
          Case{{1366, 768}, false, false}, Case{{1024, 600}, false, false}})
    {
        const ScreenLayout layout(window);
        EXPECT_EQ(layout.isTabletOfWidth({768, 1024, 1536, 2048}), byWidth) << window.x << 'x' << window.y;
        EXPECT_EQ(layout.isTabletWithSide({768, 1024, 1536, 2048}), bySide) << window.x << 'x' << window.y;
    }
}
