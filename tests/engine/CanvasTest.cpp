#include "engine/Canvas.h"

#include "engine/Runtime.h"
#include "support/Camera.h"

#include <gtest/gtest.h>

TEST(Canvas, ShowsNothingUntilItIsPainted)
{
    engine::Runtime runtime({.windowSize = {8, 8}});
    engine::DrawList frame;
    engine::Canvas({8, 8}).drawTree(frame);
    EXPECT_EQ(support::camera().capture(frame, {8, 8}).at(4, 4), engine::Colour(0, 0, 0, 255));
}
