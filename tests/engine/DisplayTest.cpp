/*
 * Checks the pixels that sprites, bars and labels end up as, and how little the display draws to
 * get them. The earlier tests read a captured frame. The later ones present the stage to the
 * camera's own window, take the number of pixels that `present` says it drew, and compare the
 * window with one drawn whole. In those tests a scene is presented once before anything is
 * counted, because a saving can only be measured against a picture that is already there.
 */
#include "Fixture.h"
#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/ProgressBar.h"
#include "support/Camera.h"

#include <algorithm>

namespace engine
{
namespace
{
using DisplayTest = Fixture;

TEST_F(DisplayTest, BlendsByThePicturesAlphaTimesTheSpritesOpacity)
{
    addSprite({blue}, window);
    // The veil spans 5 to 95, so its three stripes are 30 wide and the points at 20, 50 and 80 lie
    // in the middle of each.
    Sprite& veil = addSprite({red, {255, 0, 0, 128}, {0, 255, 0, 0}}, {90, 90});
    EXPECT_EQ(pixel({20, 50}), red);
    EXPECT_TRUE(near(pixel({50, 50}), {128, 0, 127, 255}));
    EXPECT_EQ(pixel({80, 50}), blue);
    veil.setOpacity(128);
    EXPECT_TRUE(near(pixel({20, 50}), {128, 0, 127, 255}));
    // The two alphas multiply: 128/255 of 128 is 64, which leaves 191 of the blue.
    EXPECT_TRUE(near(pixel({50, 50}), {64, 0, 191, 255}));
}

TEST_F(DisplayTest, AnEnlargedEdgeHasNoDarkFringe)
{
    addSprite({white}, window);
    // The clear stripes are black underneath, so a filter that mixed colours without weighing them
    // by alpha would draw grey along the enlarged edges.
    addSprite({clear, white, clear}, {3, 3}).setScale(25);
    for (const Colour colour : frame().pixels)
        ASSERT_TRUE(near(colour, white));
}

TEST_F(DisplayTest, LeavesOutOnlyWhatABackdropReallyHides)
{
    addSprite({blue}, window);
    Sprite& cover = addSprite({red}, window);
    EXPECT_EQ(pixel({1, 1}), red);
    cover.setRotation(45);
    // A square turned by 45 degrees reaches only 50 points from its centre along the window's
    // diagonal, and this corner is about 69 away.
    EXPECT_EQ(pixel({1, 1}), blue);
    cover.setRotation(0);
    cover.setOpacity(128);
    EXPECT_TRUE(near(pixel({1, 1}), {128, 0, 127, 255}));
    cover.setOpacity(255);
    cover.setPosition({55, 50});
    // The cover now begins 5 points from the left, so it is still opaque but no longer fills the
    // window.
    EXPECT_EQ(pixel({1, 1}), blue);
    addSprite({clear, green}, window);
    // The picture fills the window, but its left half is clear, so it must not count as hiding
    // what is behind it.
    EXPECT_EQ(pixel({1, 1}), blue);
}

TEST_F(DisplayTest, LeavingOutWhatIsClearOrHiddenChangesNoPixel)
{
    addSprite({blue, white}, window);
    // Seven stripes of 20 points: opaque, clear and translucent ones side by side, so that each
    // kind of border between them is cut at many offsets below.
    Sprite& fence = addSprite({red, red, clear, clear, {0, 255, 0, 128}, green, green}, {140, 70});
    for (const float scale : {0.3f, 1.0f, 2.7f})
        for (int shift = 0; shift < 16; ++shift)
            for (const float degrees : {0.0f, 1e-5f, 30.0f}) // what is turned is cut otherwise
            {
                fence.setScale(scale);
                fence.setFlipped(shift % 2 == 1);
                // Runs from 8 steps left of and below the centre to 7 steps right of and above it.
                // The odd fractions keep the edges off whole pixels.
                fence.setPosition(centre + Vec2(5.3f, 1.3f) * static_cast<float>(shift - 8) + 0.05f);
                fence.setRotation(degrees);
                fence.setOpacity(254); // and so hides nothing
                // Serves as the reference. One step of opacity changes a channel by about 1 at
                // most, which `near` forgives, so a larger difference comes from what was left
                // out.
                const Image sparingNothing = frame();
                fence.setOpacity(255);
                ASSERT_TRUE(std::ranges::equal(sparingNothing.pixels, frame().pixels,
                                               [](Colour a, Colour b) { return bool(near(a, b)); }))
                    << "scale " << scale << ", shift " << shift << ", turned " << degrees;
            }
}

TEST_F(DisplayTest, AShrunkPictureDoesNotShimmerWhetherItIsShrunkFromTheStartOrLater)
{
    // Two stripes to a point and every fourth one white, so that at full size one point holds a
    // white stripe and its neighbour holds none. The mean is 255 / 4, or 64.
    std::vector<Colour> stripes(80, black);
    for (std::size_t i = 0; i < stripes.size(); i += 4)
        stripes[i] = white;
    Sprite& later = addSprite(stripes, {40, 40});
    EXPECT_NE(pixel({50, 50}), pixel({51, 50}));
    later.setScale(0.25f);
    // The 80 stripes now share 10 points. Each pixel covers 8 of them, 2 of which are white.
    EXPECT_TRUE(near(pixel(centre), {64, 64, 64, 255}));
    later.setScale(0.125f);
    const Image shrunkLater = frame();

    later.hide();
    addSprite(stripes, {40, 40}).setScale(0.125f);
    const Image fromTheStart = frame();
    // Either way each pixel that it covers whole is the mean of its stripes, whoever made its mipmaps.
    for (const Image* shrunk : {&shrunkLater, &fromTheStart})
        for (int y = 48; y < 52; ++y)
            for (int x = 48; x < 52; ++x)
                EXPECT_TRUE(near(shrunk->at(x, y), {64, 64, 64, 255}))
                    << (shrunk == &shrunkLater ? "later" : "from the start") << " at " << x << ", " << y;
}

TEST_F(DisplayTest, PicturesShrunkAtOnceSinceTheyWereUploadedHaveTheirMipmapsMadeOneAFrame)
{
    // Each picture's mipmaps take the driver milliseconds, so those still to come are drawn meanwhile with plain
    // filtering, and then again where they are, once they have them.
    std::vector<Colour> stripes(80, black);
    for (std::size_t i = 0; i < stripes.size(); i += 4)
        stripes[i] = white;
    std::vector<Sprite*> row; // each at half its pixels, which needs no mipmaps
    for (const float x : {20.0f, 50.0f, 80.0f})
        row.push_back(&addSprite(stripes, {40, 40}, {x, 50}));
    // With a window the size of the game, a pixel of what is shown is a point of the scene, and
    // `isGrey` can look sprites up by position.
    const support::CameraResized asLargeAsTheGame(window);
    Display& display = support::camera();
    const auto present = [&] {
        display.present(runtime().stage.draw(), window);
        return display.shown(window);
    };
    // Uploads the pictures while they are still large. Without this frame they would be shrunk
    // from the start, which is another case than the one tested.
    present();

    for (Sprite* each : row)
        each->setScale(0.25f);
    for (long frames = 1; frames <= 3; ++frames)
    {
        const Image shown = present();
        const auto isGrey = [&](const Sprite* each) {
            // These rows lie evenly about the middle of the window, so it makes no difference that
            // image rows count from the top.
            for (int y = 48; y < 52; ++y)
                for (int x = -2; x < 2; ++x)
                    if (!near(shown.at(static_cast<int>(each->position().x) + x, y), {64, 64, 64, 255}))
                        return false;
            return true;
        };
        // One sprite more turns grey in each frame: 1, then 2, then all 3.
        EXPECT_EQ(std::ranges::count_if(row, isGrey), frames);
    }
    // Nothing is left to be made by now, so the window must match a frame captured from the same
    // scene.
    EXPECT_TRUE(present().pixels == frame().pixels);
}

TEST_F(DisplayTest, AProgressBarUncoversItsPictureFromTheLeft)
{
    writePicture("bar.png", {80, 10}, {red, green});
    ProgressBar& bar = scene().addChild(std::make_unique<ProgressBar>("bar.png"));
    bar.setPosition(centre);
    // Percentages outside 0 to 100 are held to that range: -5 shows nothing and 140 the full 80
    // points. The 75 comes last because the checks after the loop rely on it.
    for (const auto& [percentage, width] : {std::pair<float, float>{-5, 0}, {0, 0}, {25, 20}, {140, 80}, {75, 60}})
    {
        bar.setPercentage(percentage);
        EXPECT_EQ(litBox().size().x, width) << percentage;
    }
    EXPECT_EQ(litBox().min, Vec2(10, 45));
    // The bar shows 10 to 70, and its colours still meet at 50, the middle of the whole picture.
    // Were it squeezed instead of cut, they would meet at 40 and this pixel would be green.
    EXPECT_EQ(pixel({47, 50}), red);
    EXPECT_EQ(pixel({53, 50}), green);
}

TEST_F(DisplayTest, ALabelDrawsUprightWhiteTextInCentredLines)
{
    copyGameAsset("ARLRDBD_0.TTF");
    Label& label = scene().addChild(std::make_unique<Label>("ARLRDBD_0.TTF", 30));
    label.setPosition(centre);
    label.setText("L");
    const Rect letter = litBox();
    const float lineHeight = label.size().y;
    EXPECT_NEAR(letter.size().y, 21, 3);
    // An L has ink at the foot and none at the top right, so this pair of points fails if the text
    // is upside down or mirrored.
    EXPECT_EQ(pixel({letter.centre().x, letter.min.y + 2}), white);
    EXPECT_EQ(pixel(letter.max - 3.0f), black);

    label.setText("      \nI");
    EXPECT_NEAR(label.size().y, 2 * lineHeight, 2);
    EXPECT_NEAR(litBox().centre().x, centre.x, 2);
    EXPECT_LT(litBox().max.y, centre.y);

    label.setText("");
    EXPECT_TRUE(litBox().isEmpty());
    EXPECT_TRUE(runtime().assets.failed().empty());
}

TEST_F(DisplayTest, ABackdropShowsNothingOfTheOneWhoseMemoryItTakesOver)
{
    // Only the middle 100 of the 1000 points are in view, and two stripes meet exactly in the
    // centre of the window.
    constexpr glm::ivec2 wide{1000, 100};
    addSprite({green}, window);
    Sprite& first = addSprite({red}, wide);
    EXPECT_EQ(pixel({25, 50}), red);

    // The red picture must be out of use before it can be released, hence the removal and a frame
    // first. The new picture has the same size, and its clear half must show the green behind it,
    // not the red that was there.
    first.remove();
    tick();
    runtime().assets.releaseUnusedPictures();
    addSprite({clear, blue}, wide);
    EXPECT_EQ(pixel({25, 50}), green);
    EXPECT_EQ(pixel({75, 50}), blue);
}
TEST_F(DisplayTest, PresentsOnlyWhatChangedAndSoJustWhatDrawingTheWholeWindowWould)
{
    copyGameAsset("ARLRDBD_0.TTF");
    addSprite({blue, white}, window);
    Sprite& block = addSprite({red}, {20, 20}, {25, 25});
    Sprite& veil = addSprite({clear, {0, 255, 0, 128}, clear}, {30, 30}, {75, 70});
    Canvas& canvas = scene().addChild(std::make_unique<Canvas>(window)); // which takes the window's points
    canvas.setPosition(centre);
    Label& label = scene().addChild(std::make_unique<Label>("ARLRDBD_0.TTF", 12));
    label.setPosition({75, 20});
    label.setText("A");
    Sprite& brush = addSprite({green}, {8, 8}, {25, 75});
    brush.hide();

    Display& display = support::camera();
    const float windowPixels = display.windowSize().x * display.windowSize().y;
    const Vec2 game = window;
    // The changes build on each other and must stay in this order: a later one starts from the
    // scene that the earlier ones left.
    const struct
    {
        const char* change;
        std::function<void()> make;
        float mostDrawn; ///< a share of the window
    } changes[] = {
        {"nothing", [] {}, 0},
        {"a move",
         [&] {
             block.setPosition({28, 24});
         },
         0.5f},
        {"a fade", [&] { veil.setOpacity(100); }, 0.5f},
        {"a turn", [&] { veil.setRotation(20); }, 0.5f},
        {"a move behind", [&] { block.setZ(-1); }, 0.5f},
        {"a move back to the front", [&] { block.setZ(0); }, 0.5f},
        {"paint on a canvas",
         [&] {
             brush.show();
             canvas.paint(brush, Channels::All);
         },
         1}, // a canvas is not drawn until it is painted on
        {"more paint, where the brush never showed",
         [&] {
             // The brush was last shown at its old place, over paint of its own colour. It is
             // painted at the new place and hidden before the next frame.
             brush.setPosition({40, 85});
             canvas.paint(brush, Channels::All);
             brush.hide();
         },
         0.5f},
        {"new text", [&] { label.setText("B"); }, 0.5f},
        {"going", [&] { veil.hide(); }, 0.5f},
    };
    display.present(runtime().stage.draw(), game);
    for (const auto& [change, make, mostDrawn] : changes)
    {
        make();
        tick();
        const auto drawn = static_cast<float>(display.present(runtime().stage.draw(), game));
        const Image spared = display.shown(game);
        // After this the next `present` draws the whole window, which gives the picture to compare
        // with and also the starting point for the next change.
        display.forget();
        EXPECT_EQ(display.present(runtime().stage.draw(), game), windowPixels) << change;
        EXPECT_TRUE(spared.pixels == display.shown(game).pixels) << change;
        EXPECT_LE(drawn, mostDrawn * windowPixels) << change;
    }
    // The bars move.
    EXPECT_EQ(display.present(runtime().stage.draw(), {80, 100}), windowPixels);
}

TEST_F(DisplayTest, DrawsAgainOnlyWhereAChangeCanBeSeenAndSoJustWhatDrawingTheWholeWindowWould)
{
    // The game is shown 1.6 times as large, from 62 pixels in, and drawn again by cells of 16 pixels a side. The view
    // is blocked by tiles of 16 points.
    addSprite({blue}, window);
    // Spans 69 to 75 both ways, inside the single tile from 64 to 80.
    Sprite& hidden = addSprite({white}, {6, 6}, {72, 72});
    addSprite({red}, {50, 50}, {75, 80}).setRotation(10); // which covers the tile under `hidden` and then some
    Sprite& peeker = addSprite({white}, {30, 30}, {64, 24});
    peeker.setRotation(10);
    peeker.setOpacity(254);                 // so that it hides nothing, and nothing of what lies behind it changes
    addSprite({green}, {64, 48}, {32, 24}); // a wall in front of the left half of `peeker`, on whole tiles

    Display& display = support::camera();
    const Vec2 game = window;
    display.forget();
    display.present(runtime().stage.draw(), game);
    const struct
    {
        const char* change;
        std::function<void()> make;
        std::size_t mostDrawn;
    } changes[] = {
        {"a fade behind a turned picture", [&] { hidden.setOpacity(100); }, 0},
        // The cells right of the wall, three across and five up, where its whole box would reach over five across.
        {"a turn half behind a wall", [&] { peeker.setRotation(14); }, std::size_t{3} * 5 * 16 * 16},
    };
    for (const auto& [change, make, mostDrawn] : changes)
    {
        make();
        tick();
        const std::size_t drawn = display.present(runtime().stage.draw(), game);
        const Image spared = display.shown(game);
        display.forget();
        display.present(runtime().stage.draw(), game);
        EXPECT_TRUE(spared.pixels == display.shown(game).pixels) << change;
        EXPECT_LE(drawn, mostDrawn) << change;
    }
}

TEST_F(DisplayTest, DrawsAgainJustTheCellsAroundEachOfManyChangesOrTheWholeWindowWhereMostChanged)
{
    // The game is shown 1.6 times as large, from 62 pixels in, and drawn again by cells of 16 pixels a side. Each dot
    // lies in the middle of a cell of its own, with a cell between it and the next.
    Sprite& backdrop = addSprite({blue}, window);
    std::vector<Sprite*> dots;
    // The first dot is at 6.25 * 1.6 + 62 = 72, the middle of the cell from 64 to 80. The next is
    // at 104, in the cell from 96 to 112.
    for (const float across : {6.25f, 26.25f, 46.25f, 66.25f, 86.25f})
        for (const float up : {5.0f, 25.0f, 45.0f, 65.0f, 85.0f})
            dots.push_back(&addSprite({white}, {1, 1}, {across, up}));
    Display& display = support::camera();
    const Vec2 game = window;
    display.forget();
    display.present(runtime().stage.draw(), game);

    for (Sprite* dot : dots)
        dot->setOpacity(128);
    tick();
    // 25 dots of one cell each make 6400 pixels, where a single box around them all would take in
    // the cells between them too.
    EXPECT_EQ(display.present(runtime().stage.draw(), game), dots.size() * 16 * 16);
    // A step of 1 in opacity is enough to change the backdrop, and with it all of the game's area.
    // The count expected then includes the bars beside the game.
    backdrop.setOpacity(254);
    tick();
    EXPECT_EQ(display.present(runtime().stage.draw(), game), display.windowSize().x * display.windowSize().y);
}
} // namespace
} // namespace engine
