#pragma once

// What a test of the game starts from.

#include "support/Toddler.h"

#include <gmock/gmock.h>

namespace support
{
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// A suite whose tests run on each shape of device.
class OnEveryWindow : public testing::TestWithParam<Vec2>
{
protected:
    Cook cook{GetParam()};
};

inline std::string windowName(const testing::TestParamInfo<Vec2>& info)
{
    return std::to_string(static_cast<int>(info.param.x)) + "x" + std::to_string(static_cast<int>(info.param.y));
}

MATCHER_P(IsNear, point, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - point.x) < 0.5f && std::abs(arg.y - point.y) < 0.5f;
}
} // namespace support

#define RUN_ON_EVERY_WINDOW(suite)                                                                                     \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::ValuesIn(support::windowSizes), support::windowName)
