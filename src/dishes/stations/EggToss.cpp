#include "dishes/stations/EggToss.h"

void EggToss::play(DishScreen& screen) const
{
    eggTray.setPicture("burger_screen1_item61.png");

    Sprite& egg = screen.add({.picture = "egg1222.png", .at = from});
    Timeline& hops = egg.animate().jumpTo(bounce.value_or((from + over) / 2.0f), firstHopHeight, 0.6s);
    hops.jumpTo(over, 100, 0.6s).frames({"egg2222.png", "egg3333.png"}, 0.4s).remove();

    Timeline& landing = eggInBowl.animate().wait(2s).then(Cues::sound(std::string(crackSound)));
    landing.show().scaleTo(screen.fit(), 0.5s).then(screen.finishStep());
}
