#pragma once

#include "support/Testing.h"

namespace support
{
/// What every meal has in common, watched at one spot of the food. It starts once the dish is served.
class Tasting
{
public:
    Tasting(Cook& eater, Vec2 point) : cook(eater), spot(point), unbitten(cook.colourAt(spot)) {}

    void expectBite() const
    {
        cook.takeSounds();
        cook.tapAt(spot);
        cook.look("bitten");
        EXPECT_THAT(cook.takeSounds(), ElementsAre("eat 2.mp3"));
        EXPECT_NE(cook.colourAt(spot), unbitten) << "the bite leaves a hole";
    }

    void expectEatenUp(int finishedStep) const
    {
        cook.eatWhatShows();
        cook.wait(2s);
        cook.look("eaten");
        EXPECT_EQ(cook.step(), finishedStep);
        EXPECT_FALSE(cook.boxOf("BT_Back.png").meets(cook.boxOf("BT_setting.png"))) << "the menu opens";
    }

    void expectServedAgain() const
    {
        cook.tap("BT_Eat Again.png");
        cook.waitForTouch();
        EXPECT_EQ(cook.colourAt(spot), unbitten);
        EXPECT_THAT(cook.missing(), IsEmpty());
    }

    /// All three, for a dish with nothing of its own to check in between.
    void expectWholeMeal(int finishedStep) const
    {
        expectBite();
        expectEatenUp(finishedStep);
        expectServedAgain();
    }

private:
    Cook& cook;
    Vec2 spot;
    engine::Colour unbitten;
};
} // namespace support
