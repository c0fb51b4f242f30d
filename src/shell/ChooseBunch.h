#pragma once

#include "kit/StarLoop.h"

#include <vector>

/// The dish chooser: ten dishes on two pages. It opens on the page that it last showed.
class ChooseBunch final : public GameScreen
{
public:
    ChooseBunch();

private:
    struct Page
    {
        int number;
        Sprite& arrow; ///< leads to this page
        Group items{};
    };

    struct Choice
    {
        Sprite& picture;
        void (*open)();
    };

    bool init() override;
    void TouchOnSprite() override;
    void BackKeyHandler() override;

    Sprite& addBackArrow();
    Sprite& addPageArrow(Vec2 point, bool pointsLeft);
    Page& page(int number) { return number == firstPage.number ? firstPage : secondPage; }
    void turnTo(Page& next);
    void dimArrowToShownPage();

    Group shop{addBackdrop("New_Level_BG.png"), addBackdrop("BG_Level_Road.png")};
    Sprite& backArrow = addBackArrow();
    Page firstPage{1, addPageArrow({58, 220}, true)};
    Page secondPage{2, addPageArrow({1079, 220}, false)};
    std::vector<Choice> choices;
    /// Of the dish to come, decoded while the child chooses: the kitchen and the cover, the slowest pictures to decode
    /// and the first that a dish shows.
    std::vector<engine::Assets::Ahead> nextDish;
    StarLoop stars{*this, at.shiftedIf(layout.isTabletWithSide({1024, 2048}), {100, -70}), 0};
};
