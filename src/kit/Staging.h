#pragma once

#include "kit/ScreenLayout.h"
#include "kit/Vocabulary.h"

#include <string>
#include <string_view>

/// A sprite as it is first set out.
struct Prop
{
    std::string_view picture;
    Vec2 at{};        ///< in the window; for a child, from its parent's bottom-left corner
    double scale = 1; ///< of the size that fits the window; for a child, of its parent's scale
    int z = 0;
    float rotation = 0;
    int opacity = 255;
    bool flipped = false;
    bool hidden = false;
};

/// The name of a picture in a series: numbered("Veg_use", 3) is "Veg_use3.png".
[[nodiscard]] std::string numbered(std::string_view stem, int number);
[[nodiscard]] std::vector<std::string> numbered(std::string_view stem, std::initializer_list<int> numbers);

/// The words for setting things out on a screen so that they fit any window.
class Staging
{
public:
    explicit Staging(Node& screenNode);

    const ScreenLayout layout;
    /// at(x, y) is a design point, stretched over the window.
    const Mapping at = layout.GetPositionMin();
    /// centred(x, y) is a design point that keeps its proportions about the middle of the window.
    const Mapping centred = layout.keepingAspect(568);
    /// For things that must hold together on any window: one design point is stretched, and the others keep their
    /// proportions about it.
    [[nodiscard]] Mapping about(Vec2 point) const { return {fit(1, 1), at(point) - point * fit()}; }

    /// A scale or a length of the design, in this window.
    [[nodiscard]] float fit(double factor = 1) const { return static_cast<float>(factor * layout.scaleMin); }
    /// Two scales, or an offset, of the design, in this window.
    [[nodiscard]] Vec2 fit(double x, double y) const { return {fit(x), fit(y)}; }

    Sprite& add(const Prop& prop) const;
    static Sprite& addTo(Node& parent, const Prop& prop);
    /// A sprite that is never seen and is there for its box.
    Sprite& addProbe(Prop prop) const;
    /// A picture stretched over the whole window.
    Sprite& addBackdrop(std::string_view picture, int z = 0) const;
    /// A dusky veil over the whole window.
    Sprite& addDimPanel(int z) const;

    /// Dips a button that was tapped and lets it spring back, taking `each` for either half.
    Timeline& bounce(Node& button, double dip, Seconds each, double rest = 1) const;
    /// Adds two such dips to a timeline, to draw the eye.
    Timeline& beckon(Timeline& timeline, double dip, Seconds each, double rest = 1) const;

private:
    Node& root;
};
