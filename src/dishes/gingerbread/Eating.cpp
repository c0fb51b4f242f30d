/*
 * Sets the table for the finished cookies and describes the meal to the eating stage.
 * finishDecorating sets Serving before it covers the screen, so that Ads_LoadingCall goes on to
 * setOutForEating and not to the decorating. Cookies and bite markers are both given in design
 * points and mapped by place, so they keep together.
 */
#include "dishes/gingerbread/Gingerbread.h"

namespace gingerbread
{
namespace
{
constexpr Marker biteMarkers[] = {{{382, 365}}, {{410, 296}}, {{360, 300}}, {{464, 314}},
                                  {{394, 224}}, {{480, 240}}, {{516, 379}}, {{597, 381}},
                                  {{544, 310}}, {{631, 310}}, {{595, 244}}, {.point = {534, 236}, .scale = 0.625}};
}

Meal Gingerbread::describeMeal()
{
    return {.plate = eatingPlate,
            .layers = {eatingPlate, cookies[0].body, cookies[1].body, cookies[2].body},
            .food = allCookies,
            .markers = {.markers = biteMarkers,
                        .place = place,
                        .picture = "Eat.png",
                        .scale = 0.8,
                        .marking = Marking::EveryMarkerMet},
            .biteScale = 0.8,
            .eatStep = Eating,
            .finishedStep = Eaten,
            .buttonZ = 2001,
            .onServedAgain = [this] {
                CallSound("choose.mp3");
                menu.MenuAnimation();
            }};
}

void Gingerbread::finishDecorating()
{
    step = Serving;
    animate().wait(0.6s).then(burst(place(560, 268), "finish.plist"), praise(), coverUp());
}

void Gingerbread::setOutForEating()
{
    plate1.hide();
    panel.hide();
    eatingPlate.setPosition(place(525, 300));
    eatingPlate.setScale(fit(2.2));

    const auto lay = [this](Sprite& cookie, Vec2 point, float rotation) {
        cookie.setPosition(place(point));
        cookie.setRotation(rotation);
    };
    // The decorating left the cookies at sizeOnPlate, 0.53, and on their finished seats, so scale,
    // position and rotation are set afresh to suit the enlarged plate.
    allCookies.setScale(fit(0.8));
    lay(cookies[0].body, {400, 295}, -12);
    lay(cookies[1].body, {505, 300}, 0);
    lay(cookies[2].body, {595, 310}, 5);
}
} // namespace gingerbread
