/*
 * Checks where sprites land, what they cover and in which order they paint, mostly by reading back
 * lit pixels and boxes. Sprites go into the fixture's scene through addSprite and children hang
 * from them, so the expected places follow from the parent's transform. The numbers rest on centre
 * being (50, 50).
 */
#include "Fixture.h"
#include "engine/Group.h"

#include <limits>

namespace engine
{
namespace
{
using NodeTest = Fixture;

TEST_F(NodeTest, YIsUpAndAChildCountsFromItsParentsBottomLeft)
{
    // The parent's bottom left is at (10, 60), so the 4 by 4 child centred on it lights 8 to 12
    // across and 58 to 62 up.
    writePicture("child.png", {4, 4}, {red});
    Sprite& parent = addSprite({clear}, {40, 20}, {30, 70});
    Sprite& child = parent.addChild(std::make_unique<Sprite>("child.png"));
    EXPECT_EQ(litBox().min, Vec2(8, 58));
    EXPECT_EQ(litBox().max, Vec2(12, 62));

    // Halved, the way from the parent's position to that corner is (-10, -5), and the turn makes
    // it (-5, 10), hence (25, 80). The child is now 2 wide, so x = 27 lies outside, but its own
    // space still runs to 4, with (2, 2) in the middle.
    parent.setScale(0.5f);
    parent.setRotation(90); // clockwise, which takes the bottom left to the top left
    EXPECT_EQ(litBox().centre(), Vec2(25, 80));
    EXPECT_TRUE(child.covers({25, 80}));
    EXPECT_FALSE(child.covers({27, 80}));
    EXPECT_TRUE(near(child.toLocal({25, 80}), {2, 2}));
}

TEST_F(NodeTest, ANewPictureResizesTheSpriteAndKeepsTheRest)
{
    writePicture("wide.png", {30, 10}, {red, blue});
    Sprite& sprite = addSprite();
    sprite.setFlipped(true);
    sprite.setScale(2);
    sprite.setOpacity(128);
    sprite.setPicture("wide.png");
    EXPECT_EQ(sprite.scale(), Vec2(2));
    EXPECT_EQ(sprite.box().min, Vec2(20, 40));
    EXPECT_EQ(sprite.box().max, Vec2(80, 60));
    EXPECT_TRUE(near(pixel({25, 50}), {0, 0, 128, 255}));

    // The flip and the negative scale cancel out, so red is back on the left.
    sprite.setScale({-2, 2});
    EXPECT_TRUE(near(pixel({25, 50}), {128, 0, 0, 255}));
    EXPECT_TRUE(sprite.covers({25, 50}));
}

TEST_F(NodeTest, ABoxIsUprightInTheParentsSpaceAndIgnoresChildrenAndVisibility)
{
    Sprite& sprite = addSprite({white}, {20, 20});
    sprite.addChild(std::make_unique<Sprite>(sprite.picture())).setPosition({500, 500});
    sprite.hide();
    sprite.setOpacity(0);
    sprite.setRotation(45);
    scene().setScale(3);
    // 14.142 is half the diagonal of a 20 by 20 square.
    EXPECT_TRUE(near(sprite.box().min, centre - 14.142f));
    EXPECT_TRUE(near(sprite.box().max, centre + 14.142f));

    sprite.setRotation(0);
    sprite.setAnchor({0, 1});
    EXPECT_EQ(sprite.box().min, Vec2(50, 30));
}

TEST_F(NodeTest, TouchingEdgesMeetButNothingIsHitAtScaleZero)
{
    Sprite& left = addSprite({white}, {20, 20}, {30, 50});
    Sprite& right = addSprite({white}, {20, 20}, {50, 50});
    EXPECT_TRUE(left.meets(right) && right.meets(left));
    EXPECT_TRUE(left.covers({40, 60}) && left.covers({20, 40}));
    left.setPosition({29.9f, 50});
    EXPECT_FALSE(left.meets(right) || right.meets(left));

    // Both now share one position, so only the zero scale can keep them from meeting.
    left.setPosition(centre);
    const Sprite& child = right.addChild(std::make_unique<Sprite>(right.picture()));
    right.setScale(0);
    EXPECT_FALSE(right.covers(centre));
    EXPECT_FALSE(child.covers(centre));
    EXPECT_FALSE(left.meets(right));
}

TEST_F(NodeTest, HidingPassesToChildrenAndOpacityDoesNot)
{
    writePicture("child.png", {4, 4}, {red});
    Sprite& parent = addSprite();
    const Sprite& child = parent.addChild(std::make_unique<Sprite>("child.png"));
    for (const int opacity : {0, 1, 254})
    {
        parent.setOpacity(opacity);
        EXPECT_EQ(parent.opacity(), opacity);
        EXPECT_EQ(pixel({40, 40}), red);
    }
    parent.hide();
    EXPECT_TRUE(child.isVisible());
    EXPECT_TRUE(litBox().isEmpty());
}

TEST_F(NodeTest, EqualsDrawInOrderOfArrivalAndSettingZArrivesAnew)
{
    Sprite& first = addSprite({red});
    Sprite& second = addSprite({green});
    EXPECT_EQ(pixel(centre), green);
    first.setZ(0);
    EXPECT_EQ(pixel(centre), red);

    constexpr int highest = std::numeric_limits<int>::max();
    // The group sets its members in the order given, so second arrives last and lies on top.
    Group(first, second).setZ(highest);
    EXPECT_EQ(pixel(centre), green);
    first.setZ(highest - 1);
    EXPECT_EQ(pixel(centre), green);
    Group(second, first).stackFrom(-highest);
    EXPECT_EQ(pixel(centre), red);
}

TEST_F(NodeTest, AChildOfNegativeZLiesUnderItsParent)
{
    writePicture("child.png", {10, 10}, {red});
    Sprite& child = addSprite({green}).addChild(std::make_unique<Sprite>("child.png"), -1);
    // This point lies in both the child, 35 to 45, and the parent, so it shows which is on top.
    EXPECT_EQ(pixel({42, 42}), green);
    child.setZ(0);
    EXPECT_EQ(pixel({42, 42}), red);
}
} // namespace
} // namespace engine
