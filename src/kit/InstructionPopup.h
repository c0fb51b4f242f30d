#pragma once

#include "engine/Label.h"
#include "kit/GameScreen.h"

struct Instruction
{
    enum class Close
    {
        Direct, ///< touch comes back as the panel goes, and then the dish goes on
        Delayed ///< the dish goes on a second later, and then touch comes back
    };

    std::string_view text;
    Close close = Close::Direct;
    Seconds delay = 0s;
    Seconds dimTime = 5s;
};

/// A few words on a panel that pops up over the dimmed screen, with touch locked.
class InstructionPopup
{
public:
    InstructionPopup(GameScreen& owner, int z);

    void show(const Instruction& instruction, Callback next = {});

    void bringToFront() const { Group{popupDimPanel, popupAlertPanel}.setZ(popupDimPanel.z()); }

private:
    GameScreen& screen;
    Sprite& popupDimPanel;
    Sprite& popupAlertPanel;
    engine::Label& popupLabel;
};
