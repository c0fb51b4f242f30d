/*
 * Plays an egg's hops from tray to bowl. crack() runs two timelines side by side, the egg's own
 * and that of the egg in the bowl, and returns the second, to which play() adds the growth and the
 * step's end.
 */
#include "dishes/stations/EggToss.h"

void EggToss::play(DishScreen& screen) const
{
    crack(screen).scaleTo(screen.fit(), 0.5s).then(screen.finishStep());
}

Timeline& EggToss::crack(DishScreen& screen) const
{
    eggTray.setPicture(trayLeft);

    Sprite& egg = screen.add({.picture = "egg1222.png", .at = from, .scale = eggScale});
    Timeline& hops = egg.animate().jumpTo(bounce.value_or((from + over) / 2.0f), screen.fit(firstHopHeight), 0.6s);
    if (!landingSound.empty())
        hops.then(Cues::sound(std::string(landingSound)));
    hops.jumpTo(over, screen.fit(100), 0.6s).frames({"egg2222.png", "egg3333.png"}, 0.4s);
    if (cracked)
        hops.then(cracked);
    hops.remove();

    // This wait is counted apart from the hops, so a change to their times has to be matched here.
    return eggInBowl.animate().wait(2s).then(Cues::sound(std::string(crackSound))).show();
}
