#pragma once

#include "kit/Station.h"

#include <vector>

namespace burger
{
/// The board on which a vegetable is cut with six taps on the knife. The screen's step counts them, and the last cut
/// ends in the screen's CompleteedTask().
class CuttingPad : Station
{
public:
    explicit CuttingPad(DishScreen& owner);

    /// The vegetable and the knife hop on, with touch locked. Picture 0 of the series is the whole vegetable, and
    /// 1 to 7 are its pieces from right to left.
    void layOut(std::string_view series);

    /// True if the screen's present tap made a cut.
    bool tap();

    void leave();
    /// Comes back empty. The result is its timeline, for what follows.
    Timeline& comeBack(Seconds delay);

private:
    [[nodiscard]] Sprite& addPiece() const;
    void cut();

    Sprite& cuttingPad = add({.picture = "HotDog_Cutting_Pad.png", .at = at(568, 220)});
    Sprite& wholeVegetable = addPiece();
    Sprite& padKnife = addTo(cuttingPad, {.picture = "Knif1.png", .z = 1, .rotation = -45, .hidden = true});
    // Both in the order of cutting. A piece of the stack vanishes as its twin appears, laid aside.
    std::vector<Sprite*> stackPieces;
    std::vector<Sprite*> cutPieces;
    Group everything{padKnife};
    std::size_t cutsMade = 0;
};
} // namespace burger
