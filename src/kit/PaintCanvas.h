#pragma once

#include "engine/Canvas.h"
#include "kit/GameScreen.h"

/// Spreading and eating are the same trick: the screen shows a photograph of the food, and a brush rubs holes in it
/// through which the live scene shows, be that the sauce or the empty plate.
class PaintCanvas
{
public:
    PaintCanvas(GameScreen& owner, int z);

    /// A PaintBrush. It lies under the background, where only the canvas feels it.
    [[nodiscard]] Sprite& addBrush(std::string_view picture, double scale) const;

    /// Shows a fresh photograph of these layers, drawn in this order.
    void CaptureState(const Group& layers);

    /// Rubs the brush's shape out of the photograph at a point of the window.
    void drawBrush(Sprite& brush, Vec2 point);

    void hide() { canvas.hide(); }
    [[nodiscard]] int z() const { return canvas.z(); }

private:
    GameScreen& screen;
    engine::Canvas& canvas;
};
