/*
 * Makes the onion pieces, throws them from the bowl into the pan, darkens them in stages, and
 * pours the garlic. Sprite i in pan.onionPieces belongs to entry i of the pieces table, which
 * gives its first picture, landing point and later pictures. Each pour ends in nextItem(), and
 * CallAllItem() then picks what follows from the current step, so the step has to be set before
 * the pour runs out.
 */
#include "dishes/hotdog/HotDogScreen.h"

namespace hotdog
{
namespace
{
/// What a piece looks like when it is soft, golden and brown.
using Browning = std::array<std::string_view, 3>;
constexpr Browning arc{"Onion_2_2.png", "Onion_4_4.png", "Onion_5_4.png"};
constexpr Browning arcs{"Onion_4_2.png", "Onion_3_4.png", "Onion_4_4.png"};
constexpr Browning ring{"Onion_6_2.png", "Onion_5_3.png", "Onion_6_4.png"};
constexpr Browning rings{"Onion_7_2.png", "Onion_7_3.png", "Onion_7_4.png"};
constexpr Browning tangle{"Onion_8_2.png", "Onion_8_3.png", "Onion_8_4.png"};

struct Piece
{
    int rawShape;
    Vec2 landing; ///< on the oil
    Browning browning;
};

constexpr Piece pieces[] = {
    {1, {203, 293}, tangle}, {8, {269, 305}, tangle}, {2, {121, 187}, tangle}, {3, {260, 276}, tangle},
    {4, {210, 240}, rings},  {5, {156, 88}, ring},    {6, {128, 275}, tangle}, {7, {124, 202}, arc},
    {8, {196, 218}, rings},  {1, {300, 226}, ring},   {2, {148, 160}, rings},  {3, {206, 160}, ring},
    {4, {250, 156}, arcs},   {5, {306, 166}, tangle}, {6, {174, 116}, rings},  {8, {228, 124}, ring},
    {1, {286, 130}, arcs},   {2, {226, 130}, arc},    {3, {190, 226}, rings},  {4, {218, 170}, tangle},
    {5, {148, 160}, rings},  {6, {206, 160}, ring},   {8, {250, 156}, arc},    {7, {316, 166}, rings},
    {1, {174, 116}, ring},   {2, {228, 124}, rings},  {3, {286, 130}, ring},   {4, {226, 130}, arcs},
    {5, {188, 223}, rings},  {8, {211, 162}, ring}};

/// Where and when a piece leaves the tipped bowl. The pieces take these in turn.
struct Leap
{
    Vec2 start;
    Seconds delay;
};

constexpr Leap leaps[] = {{{384, 506}, 0s},   {{416, 494}, 0.3s}, {{416, 466}, 0.4s}, {{374, 468}, 0.5s},
                          {{392, 458}, 0s},   {{400, 428}, 0s},   {{346, 444}, 0.3s}, {{376, 444}, 0.4s},
                          {{352, 414}, 0.5s}, {{334, 434}, 0s}};
} // namespace

// Gets the oil as a parameter because pan itself is still being built when makePan() calls this.
// The order of the table must be kept, as later methods pair sprites and entries by index.
std::vector<Sprite*> HotDogScreen::makeOnionPieces(Sprite& panOil)
{
    std::vector<Sprite*> sprites;
    for (const Piece& piece : pieces)
    {
        const std::string raw = "Onion_" + std::to_string(piece.rawShape) + "_1.png";
        sprites.push_back(&addTo(panOil, {.picture = raw, .hidden = true}));
    }
    return sprites;
}

bool HotDogScreen::tapBowl()
{
    if (tapped(onionBowl.front, AwaitOnion))
        pourOnion();
    else if (tapped(garlicBowl.back, AwaitGarlic))
        pourGarlic();
    else
        return false;
    return true;
}

void HotDogScreen::pourOnion()
{
    playStep(PouringOnion);
    CallSound("10 - tools selcet.mp3");
    tipOverPan(onionBowl);
    onionBowl.content.hide();
    for (std::size_t i = 0; i < std::size(pieces); ++i)
    {
        // Thirty pieces share ten leaps, so piece 12 takes leap 2 and starts after 0.4s.
        const Leap& leap = leaps[i % std::size(leaps)];
        Sprite& piece = *pan.onionPieces[i];
        piece.setPosition(leap.start);
        piece.animate().wait(leap.delay).show().jumpTo(pieces[i].landing, 100, 0.8s).with().rotateBy(360, 0.75s);
    }
    // The latest leap waits 0.5s and flies for 0.8s, so at 1.3s every piece has landed and
    // startFrying() can follow.
    animate().wait(1.3s).then(nextItem());
}

void HotDogScreen::darkenOnion()
{
    // onionShade is the index into each browning, so this can run three times, for 0, 1 and 2.
    // at() throws on a fourth call.
    for (std::size_t i = 0; i < std::size(pieces); ++i)
        pan.onionPieces[i]->setPicture(pieces[i].browning.at(onionShade));
    ++onionShade;
}

void HotDogScreen::pourGarlic()
{
    // Goes straight to the step that waits for the salt spoon, since that is the one for which
    // CallAllItem() calls in the salt.
    playStep(AwaitSaltSpoon);
    tipOverPan(garlicBowl);
    garlicBowl.whole.animate().scaleTo(fit(0.9), 0.15s).scaleTo(fit(), 0.15s).then(unlock());
    garlicBowl.content.animate().scaleTo(0.5f, 0.35s).hide();
    pan.panGarlic.animate().show().jumpTo({224, 196}, 100, 0.8s).with().scaleTo(1, 0.7s).then(nextItem());
}
} // namespace hotdog
