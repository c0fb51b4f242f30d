/*
 * Takes the tray through the oven: oven.tap judges the tap, and tapOven carries out the event it
 * reports. takeOut leaves TakingOut as the step, by which later calls know that decorating comes
 * next.
 */
#include "dishes/gingerbread/Gingerbread.h"

namespace gingerbread
{
void Gingerbread::callOven()
{
    tray.animate().moveTo(place(990, 175), 0.45s).with().scaleTo(fit(0.8), 0.45s);
    sheet.animate().moveTo(station.wings(1485, 285), 0.9s).hide();
    oven.OwenCall();
}

bool Gingerbread::tapOven()
{
    switch (oven.tap(tray))
    {
    case Oven::Event::None: return false;
    case Oven::Event::DoorOpened:
        // One above the oven, the tray shows in front of it while sliding in; shutDoorOver is
        // given this z later.
        tray.setZ(Oven::z + 1);
        tray.animate().wait(0.3s).moveTo(place(466, 367), 1s).then(oven.next());
        break;
    case Oven::Event::DoorShut: oven.shutDoorOver(tray.z()); break;
    case Oven::Event::TakenOut: takeOut(); break;
    default: break;
    }
    return true;
}

/// Half way through the baking, where the child can watch it happen.
void Gingerbread::brownCookies()
{
    for (const RawCookie& cookie : rawCookies)
        cookie.onTray.animate().wait(2.5s).setPicture("Gingerbreaddish_Fry_Aftre.png");
}

void Gingerbread::takeOut()
{
    step = TakingOut;
    tray.animate().moveTo(place(950, 220), 1s);
    animate().wait(1.1s).then(burst(place(560, 268), "finish.plist"), praise(), coverUp());
}
} // namespace gingerbread
