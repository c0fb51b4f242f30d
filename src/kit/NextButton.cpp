/*
 * Shows, pulses and hides one button sprite, stopping the endless pulse before it starts another.
 */
#include "kit/NextButton.h"

NextButton::NextButton(GameScreen& owner, Vec2 point, int z) :
    sprite(owner.add({.picture = "BT_Next_Screen.png", .at = point, .z = z, .hidden = true})), screen(owner)
{
}

void NextButton::offer(Seconds rest)
{
    sprite.stopAnimations();
    sprite.animate().wait(rest).show().scaleTo(screen.fit(0.9), 0.5s).scaleTo(screen.fit(), 0.5s).forever();
}

void NextButton::pulse(double size, Seconds each)
{
    sprite.stopAnimations();
    // The pulse just stopped may have left the sprite part way between two sizes.
    sprite.setScale(screen.fit());
    sprite.show();
    screen.bounce(sprite, size, each).forever();
}

void NextButton::withdraw()
{
    sprite.stopAnimations();
    sprite.hide();
}
