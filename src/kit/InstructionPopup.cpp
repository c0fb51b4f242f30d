/*
 * Plays a prompt on two timelines, one for the dimming and one for the panel, which begin after
 * the same delay.
 */
#include "kit/InstructionPopup.h"

#include "kit/Cues.h"

InstructionPopup::InstructionPopup(GameScreen& owner, int z) :
    screen(owner),
    popupDimPanel(screen.addDimPanel(z)),
    popupAlertPanel(screen.add({.picture = "Alert_Task.png", .at = screen.at(568, 320), .scale = 0, .z = z})),
    popupLabel(popupAlertPanel.addChild(std::make_unique<engine::Label>("ARLRDBD_0.TTF", 35)))
{
    popupDimPanel.setOpacity(190);
    popupDimPanel.hide();
    popupLabel.setPosition({229, 146});
}

void InstructionPopup::show(const Instruction& instruction, Callback next)
{
    screen.TouchEnable(false);
    popupLabel.setText(std::string(instruction.text));
    popupDimPanel.animate().wait(instruction.delay).show().wait(instruction.dimTime).hide();

    // The panel is gone 0.7 + 3 + 0.7 = 4.4 s after the delay, while the dimming lasts 5 s by
    // default.
    Timeline& panel = popupAlertPanel.animate().wait(instruction.delay);
    panel.then(Cues::sound("pop_up_open.mp3")).scaleTo(screen.fit(), 0.7s).wait(3s);
    panel.then(Cues::sound("pop_up_close.mp3")).scaleTo(0, 0.7s);

    const auto unlock = [this] { screen.TouchEnable(true); };
    // The last TouchEnable() call wins: a lock set by `next` holds in the first branch, but is
    // undone in the second.
    if (instruction.close == Instruction::Close::Direct)
        panel.then(unlock, std::move(next));
    else
        panel.wait(1s).then(std::move(next), unlock);
}
