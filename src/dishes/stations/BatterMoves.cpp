/*
 * Plays the moves that put ingredients into the batter bowl and whisk them. Most run several
 * timelines at once, on different sprites or on the same one, and nothing joins these but matching
 * waits: lift() takes 0.6s, so by default a heap or stream starts at 0.65s. The container's own
 * timeline usually carries the ending, with its way out through putAway() and then finishStep().
 * Whoever changes one duration must check the waits beside it.
 */
#include "dishes/stations/BatterStation.h"
#include "dishes/stations/EggToss.h"

using namespace batter;

std::vector<std::string> batter::swirls(std::initializer_list<Swirl> stretches)
{
    // A stretch {a, b, 2} yields a, b, a, b, and one with no turns adds nothing.
    std::vector<std::string> pictures;
    for (const Swirl& swirl : stretches)
    {
        for (int turn = 0; turn < swirl.turns; ++turn)
        {
            pictures.emplace_back(swirl.first);
            pictures.emplace_back(swirl.second);
        }
    }
    return pictures;
}

void BatterStation::lift(Sprite& container, const Tilt& tilt)
{
    Timeline& lifting = container.animate().moveTo(place(tilt.over), 0.45s).rotateTo(tilt.angle, 0.15s);
    // Queued behind the move and the tilt, the new picture appears 0.45s + 0.15s = 0.6s after the
    // call. An empty name keeps the present picture.
    if (!tilt.picture.empty())
        lifting.setPicture(tilt.picture);
}

Timeline& BatterStation::putAway(Timeline& timeline, Side side) const
{
    return timeline.moveTo(place(side.stand), 0.45s).moveTo(wings(side.away), 0.45s);
}

void BatterStation::pourFlour(Sprite& heap, float size)
{
    lift(flourBag, {{330, 475}, 70, "Flour2.png"});
    heap.animate().wait(0.65s).scaleTo(size, 2.5s);
    flourBag.animate().wait(0.65s).then(sound("add_powder.mp3")).wait(1.4s).then(sound("add_powder.mp3"));
    // The heap is full at 0.65s + 2.5s = 3.15s, the stars follow at 3.65s, and the step finishes
    // at 4.7s, when the bag has turned upright (0.15s) and left (0.9s).
    Timeline& pouring = flourBag.animate().wait(0.65s).then(burst(place(440, 440), "Crepes_Screen_flour.plist"));
    putAway(pouring.wait(3s).then(sparkle(), praise()).rotateTo(0, 0.15s), left).then(finishStep());
}

void BatterStation::shake(Sprite& container, Sprite& heap, const Shake& how)
{
    lift(container, how.tilt);
    container.animate()
        .wait(0.65s)
        .then(sound("add_powder.mp3"), burst(place(how.lip), std::string(how.plist)))
        .wait(1.2s)
        .then(sound("add_powder.mp3"));
    heap.animate().wait(0.65s).scaleTo(how.size, 2.5s);
    // The default stop of 3.15s is the moment the heap is full. Its growth time is fixed above, so
    // a shorter stop would right the container while the heap still grows.
    putAway(container.animate().wait(how.stop).rotateTo(0, 0.15s), right).then(sparkle(), finishStep(), extraPraise());
}

void BatterStation::pour(const Vessel& vessel, Sprite& pool, const Pour& how)
{
    putAway(tip(vessel, pool, how), left).then(finishStep());
}

Timeline& BatterStation::tip(const Vessel& vessel, Sprite& pool, const Pour& how)
{
    lift(vessel.body, how.tilt);
    pool.animate().wait(how.start).scaleTo(how.size, how.growFor);
    vessel.stream.animate().wait(how.start).show();
    for (const Seconds splash : {how.firstSplash, how.secondSplash})
        vessel.body.animate().wait(splash).then(sound("add_water.mp3"));
    // The capture refers to the sprite itself and not to the Vessel, which may be gone when the
    // pour ends; the sprite must still exist then.
    const auto dry = [&stream = vessel.stream] { Milk_DharSTOP(stream); };
    return vessel.body.animate().wait(how.stop).then(sparkle(), dry, praise()).rotateTo(0, 0.15s);
}

void BatterStation::Milk_DharSTOP(Sprite& stream)
{
    stream.stopAnimations();
    stream.hide();
}

void BatterStation::crackFirstEgg(Sprite& yolk)
{
    // One egg is still due, so touch comes back here without finishStep(), which is left to the
    // second egg.
    crackEgg("Egge_1.png", {555, 455}, yolk).then(unlock(), hint());
}

void BatterStation::crackSecondEgg(Sprite& yolk)
{
    crackEgg("Bowl_1.png", {655, 455}, yolk).then(finishStep());
}

Timeline& BatterStation::crackEgg(std::string_view eggsLeft, Vec2 over, Sprite& yolk)
{
    return EggToss{.eggTray = eggBowl,
                   .eggInBowl = yolk,
                   .from = place(1035, 290),
                   .over = place(over),
                   .bounce = place(755, 308),
                   .firstHopHeight = 150,
                   .crackSound = "btn_click.mp3",
                   .trayLeft = eggsLeft,
                   .eggScale = 1.5,
                   .landingSound = "btn_click.mp3",
                   .cracked =
                       [sparkle = sparkle(), praise = extraPraise()] {
                           sparkle();
                           praise();
                       }}
        .crack(screen);
}

void BatterStation::dropButter(Sprite& butterBowl, Sprite& firstPiece, Sprite& secondPiece)
{
    // The return type is spelled out because a deduced one would drop the reference, and the cues
    // chained on below would go to a copy. The falling sprite removes itself on landing, and the
    // lasting piece shows 0.01s later: with a delay of 0.5s, at 1.1s and 1.11s.
    const auto drop = [this](Seconds delay, Vec2 landing, Sprite& piece) -> Timeline& {
        Sprite& falling = add({.picture = "Big_Bowl_Cheese.png", .at = place(655, 425), .scale = 1.5, .hidden = true});
        falling.animate().wait(delay).show().jumpTo(place(landing), fit(150), 0.6s).remove();
        return piece.animate().wait(delay + 0.61s).then(sound("btn_click.mp3")).show();
    };
    lift(butterBowl, {{685, 425}, -50, "CheeseBowl_1.png"});
    // By 1.2s the second piece has left the bowl, at 1.11s.
    butterBowl.animate().wait(1.2s).setPicture("Bowl_1.png");
    drop(0.5s, {505, 275}, firstPiece);
    drop(1.11s, {605, 275}, secondPiece).then(sparkle(), extraPraise());
    putAway(butterBowl.animate().wait(2.15s).rotateTo(0, 0.15s), right).then(finishStep());
}

void BatterStation::mix(const Group& ingredients, Sprite& mixture, const std::vector<std::string>& pictures,
                        Seconds pauses)
{
    Timeline& whisking = whisk.animate();
    const auto through = [&](const std::vector<Vec2>& points) -> Timeline& {
        return whisking.moveThrough(place.path(points), 0.45s);
    };
    through({{520, 337}, {583, 377}}).setPicture("Flour_Mix_Tool1.png").wait(pauses);
    through({{671, 395}, {713, 347}, {677, 314}, {625, 290}, {617, 341}, {556, 359}, {520, 337}}).wait(pauses);
    through({{583, 377}, {671, 395}, {713, 347}, {671, 395}, {713, 347}});
    // The step finishes before the whisk slides away, so whatever follows overlaps with its way
    // out.
    whisking.then(sparkle(), extraPraise(), finishStep()).moveTo(wings(1385, 347), 0.45s);

    ingredients.animate().wait(0.55s).fadeTo(0, 0.3s);
    mixture.animate().wait(0.55s).frames(pictures, 0.25s);
}
