/*
 * Checks what a canvas shows after nodes are painted, erased or faded on it, by reading pixels of
 * the whole scene. Each test starts with a blue sheet and a canvas of the same size in front of
 * it, so blue on screen means that the canvas lets it through there. Brushes are removed or hidden
 * after their last paint, which leaves the canvas alone to account for what is seen.
 */
#include "engine/Canvas.h"

#include "Fixture.h"
#include "support/Camera.h"

namespace engine
{
namespace
{
class CanvasTest : public Fixture
{
protected:
    static Canvas& addCanvas()
    {
        Canvas& added = scene().addChild(std::make_unique<Canvas>(window));
        added.setPosition(centre);
        return added;
    }

    static void paintOnce(Canvas& target, Sprite& brush, Channels channels = Channels::All)
    {
        target.paint(brush, channels);
        brush.remove();
    }

    // Bites a square of 20 points out of the canvas. Only the alpha channel is written, so `ink`
    // counts by its alpha alone: 255 takes all, 128 about half.
    void stamp(Colour ink, Vec2 at)
    {
        Sprite& brush = addSprite({ink}, {20, 20}, at);
        brush.setBlend(Blend::Erase);
        paintOnce(canvas, brush, Channels::AlphaOnly);
    }

    // Declared before `canvas`, since members are made in this order and the table must lie behind
    // it.
    Sprite& table = addSprite({blue}, window);
    Canvas& canvas = addCanvas();
};

TEST_F(CanvasTest, KeepsNodesAsTheyWereAtTheCallUntilItIsCleared)
{
    Sprite& brush = addSprite({red}, {10, 10}, {20, 80});
    canvas.paint(brush);
    brush.setPosition({80, 20});
    brush.setPicture(table.picture());
    brush.hide();
    paintOnce(canvas, brush);
    tick();
    runtime().assets.releaseUnusedPictures();
    table.hide();
    EXPECT_EQ(pixel({20, 80}), red);
    EXPECT_EQ(litBox().min, Vec2(15, 75));
    EXPECT_EQ(litBox().max, Vec2(25, 85));

    canvas.clear();
    paintOnce(canvas, addSprite({green}));
    EXPECT_EQ(pixel({20, 80}), black);
    EXPECT_EQ(pixel(centre), green);
}

TEST_F(CanvasTest, KeepsAnotherCanvasAsItWasAtTheCall)
{
    Canvas& other = addCanvas();
    paintOnce(other, addSprite({red}));
    canvas.paint(other);
    paintOnce(other, addSprite({green}));
    other.hide();
    EXPECT_EQ(pixel(centre), red);
}

TEST_F(CanvasTest, AStampScalesAlphaAndKeepsColourSoThatNoBiteGlows)
{
    paintOnce(canvas, addSprite({red}, window));
    stamp(white, {20, 20});
    stamp({0, 255, 0, 128}, centre);
    EXPECT_EQ(pixel({20, 20}), blue);
    EXPECT_EQ(pixel({80, 80}), red);
    // The stamp leaves 1 - 128/255, or 0.498, of the red: 127, with 128 of the blue. The next one
    // leaves 0.498 of that, 63.
    EXPECT_TRUE(near(pixel(centre), {127, 0, 128, 255}));

    stamp({0, 255, 0, 128}, centre);
    EXPECT_TRUE(near(pixel(centre), {63, 0, 192, 255}));
}

TEST_F(CanvasTest, AStampOpensACanvasThatHidEverything)
{
    paintOnce(canvas, addSprite({red}, window));
    EXPECT_EQ(pixel({20, 80}), red);
    stamp(white, {20, 80});
    // The bite spans 10 to 30 across and 70 to 90 up, so these two points lie just inside opposite
    // corners.
    EXPECT_EQ(pixel({11, 89}), blue);
    EXPECT_EQ(pixel({29, 71}), blue);
}

TEST_F(CanvasTest, TranslucentLayersLeaveAnOpaqueBackgroundOpaque)
{
    paintOnce(canvas, addSprite({red}, window));
    paintOnce(canvas, addSprite({{0, 255, 0, 128}}));
    EXPECT_TRUE(near(pixel(centre), {127, 128, 0, 255}));
}

TEST_F(CanvasTest, FadesWithoutDarkening)
{
    paintOnce(canvas, addSprite({red}));
    canvas.setOpacity(128);
    EXPECT_TRUE(near(pixel(centre), {128, 0, 127, 255}));
}

TEST_F(CanvasTest, SurvivesAChangeOfResolution)
{
    paintOnce(canvas, addSprite({red}, window));
    stamp({0, 0, 0, 128}, centre);
    const Image before = frame();
    support::camera().present(runtime().stage.draw(), window); // the camera's own window is of another size
    EXPECT_TRUE(frame().pixels == before.pixels);
}
} // namespace
} // namespace engine
