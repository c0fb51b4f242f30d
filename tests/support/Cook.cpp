/*
 * Gives the tests a player who looks at the screen and acts on what is there. Looking starts from
 * seen(), which cuts the drawn sprites down to those a person could see, and boxOf, tap and the
 * hand's helpers find their places through it. Waiting goes through waitUntil, which runs frames
 * until a condition holds and otherwise throws through giveUp with the state of the game. Gestures
 * are made of down, move and up, and the longer ones stop at a limit, so a stuck game fails a test
 * rather than hanging it.
 */
#include "support/Cook.h"

#include "support/Camera.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

namespace support
{
namespace
{
constexpr int mostMoves = 3600;

// Food is told from other pictures by its blending, and both foodLeft and eatWhatShows rely on
// that.
bool isCanvas(const engine::Quad& quad)
{
    return quad.blend == engine::Blend::StraightAlpha;
}

/// The share of a picture that is solidly painted, which leaves out its shadow.
Rect paintedShare(const std::string& picture)
{
    static std::map<std::string, Rect> known;
    if (known.contains(picture))
        return known.at(picture);
    const auto image = engine::Image::loadPng(std::filesystem::path(JOLLY_ASSETS) / picture);
    // The box starts inside out, so the first solid pixel sets both corners. Rows count down from
    // the top and the share counts up, so row 0 becomes height 1.
    Rect painted{{1, 1}, {0, 0}};
    for (int row = 0; row < image.size.y; ++row)
        for (int x = 0; x < image.size.x; ++x)
            if (const Vec2 point = Vec2(x, image.size.y - row) / Vec2(image.size); image.at(x, row).a > 128)
                painted = {glm::min(painted.min, point), glm::max(painted.max, point)};
    return known[picture] = painted;
}
} // namespace

std::vector<SpriteView> Cook::seen() const
{
    std::vector<SpriteView> views = sprites();
    // Brushes lie under the backdrop, which is drawn next.
    const auto backdrop =
        std::ranges::find_if(views, [&](const SpriteView& view) { return view.box.size().x >= window().x - 1; });
    // The backdrop itself stays. Where no picture is as wide as the window, this erases the whole
    // list and nothing counts as seen.
    views.erase(views.begin(), backdrop);
    std::erase_if(views, [&](const SpriteView& view) {
        return view.opacity == 0 || engine::intersection(view.box, {{0, 0}, window()}).isEmpty();
    });
    return views;
}

int Cook::count(std::string_view picture) const
{
    return static_cast<int>(std::ranges::count(seen(), picture, &SpriteView::picture));
}

Rect Cook::boxOf(std::string_view picture) const
{
    const std::vector<SpriteView> views = seen();
    // Sprites come in drawing order, so searching from the end finds the topmost of several alike.
    const auto topmost =
        std::find_if(views.rbegin(), views.rend(), [&](const auto& view) { return view.picture == picture; });
    // giveUp throws, so the end is never read from.
    if (topmost == views.rend())
        giveUp("seeing " + std::string(picture));
    return topmost->box;
}

bool Cook::sitsIn(std::string_view food, std::string_view vessel) const
{
    const auto painted = [&](std::string_view picture) {
        return engine::bounds(engine::onto(boxOf(picture)), paintedShare(std::string(picture)));
    };
    const Rect inner = painted(food);
    // The food's lower left corner and its right edge at half height must lie in the vessel; its
    // top may stick out.
    return painted(vessel).contains(inner.min) && painted(vessel).contains({inner.max.x, inner.centre().y});
}

bool Cook::isDrawnOver(std::string_view upper, std::string_view lower) const
{
    std::vector<SpriteView> fromTop = seen();
    std::ranges::reverse(fromTop);
    const auto under = std::ranges::find(fromTop, lower, &SpriteView::picture);
    // The topmost of each picture is compared. If either is absent the answer is false, since a
    // missing upper one is found at the end, which is never before under.
    return under != fromTop.end() && std::ranges::find(fromTop, upper, &SpriteView::picture) < under;
}

engine::Colour Cook::colourAt(Vec2 point) const
{
    // Image rows count down from the top: in a window 640 high, a point at height 600 is in row
    // 40.
    return shot().at(static_cast<int>(point.x), static_cast<int>(window().y - point.y));
}

std::vector<Vec2> Cook::foodLeft() const
{
    // A small picture is enough, and much quicker.
    const float shrink = 400 / window().x;
    // A window of 2048x1536 is drawn at 400x300.
    const Vec2 size = glm::floor(window() * shrink);
    engine::DrawList quads = frame();
    for (engine::Quad& quad : quads)
        quad.shape = engine::placement({0, 0}, 0, Vec2(shrink)) * quad.shape;
    const engine::Image shown = camera().capture(quads, size);
    std::erase_if(quads, isCanvas);
    // The same frame without its canvases shows what lies beneath, so wherever the two pictures
    // differ there is food left.
    const engine::Image beneath = camera().capture(quads, size);

    const auto differs = [&](int x, int row) {
        return glm::distance(glm::vec3(shown.at(x, row)), glm::vec3(beneath.at(x, row))) > 30;
    };
    std::vector<Vec2> points;
    // The outermost pixels are skipped because each pixel is judged together with its four
    // neighbours. The middle of a pixel that counts is scaled back up to window points.
    for (int row = 1; row + 1 < shown.size.y; ++row)
        for (int x = 1; x + 1 < shown.size.x; ++x)
            if (differs(x, row) && differs(x - 1, row) && differs(x + 1, row) && differs(x, row - 1) &&
                differs(x, row + 1))
                points.push_back((Vec2(x, shown.size.y - 1 - row) + 0.5f) / shrink); // a crumb is too small to count
    return points;
}

void Cook::look(std::string_view moment)
{
    const char* folder = std::getenv("JOLLY_SHOTS");
    if (!folder)
        return;
    std::ostringstream name;
    // The number takes at least two digits so that names sort in the order taken: the eighth
    // picture of a 1136x640 window starts with 1136x640-07.
    name << window().x << 'x' << window().y << '-' << picturesTaken / 10 << picturesTaken % 10 << '-' << moment
         << ".png";
    ++picturesTaken;
    std::filesystem::create_directories(folder);
    if (!shot().savePng(std::filesystem::path(folder) / name.str()))
        giveUp("saving " + name.str());
}

void Cook::giveUp(std::string_view what) const
{
    std::ostringstream message;
    message << "gave up on " << what << " in " << screen() << " at step " << step().value_or(-1) << ", touch "
            << (canTouch() ? "on" : "off") << ", window " << window().x << 'x' << window().y;
    throw std::runtime_error(message.str());
}

void Cook::waitUntil(const Condition& done, std::string_view what, Seconds patience)
{
    // The condition is asked before the first frame, so one that already holds takes no time. A
    // game that has quit cannot get any further, so that ends the wait early too.
    for (const Seconds start = time(); !done(); runFrame())
        if (time() - start > patience || hasQuit())
            giveUp(what);
}

void Cook::waitFor(std::string_view picture)
{
    waitUntil([&] { return sees(picture); }, "waiting for " + std::string(picture));
}

void Cook::waitForStep(int awaited)
{
    // A step may begin with touch locked, and the caller is about to act, so both are awaited.
    waitUntil([&] { return step() == awaited && canTouch(); }, "waiting for step " + std::to_string(awaited));
}

void Cook::waitForTouch()
{
    waitUntil([&] { return canTouch(); }, "waiting for touch");
}

void Cook::tapAt(Vec2 point)
{
    down(point);
    up();
}

void Cook::tap(std::string_view picture)
{
    constexpr int framesAtRest = 3;
    Vec2 last{};
    int still = 0;
    waitUntil(
        [&] {
            if (!canTouch() || !sees(picture))
                return false;
            const Vec2 middle = boxOf(picture).centre();
            // The exchange stores the new middle and compares it with the one before. Three
            // comparisons without movement are needed, so the button has been looked at four times
            // in one place.
            still = glm::distance(std::exchange(last, middle), middle) < 0.01f ? still + 1 : 0;
            return still >= framesAtRest;
        },
        "tapping " + std::string(picture));
    tapAt(last);
}

void Cook::snatch(std::string_view picture)
{
    waitUntil(
        [&] {
            // A button may be tapped while it moves, but not before its middle has come into the
            // window.
            return canTouch() && sees(picture) && Rect{{0, 0}, window()}.contains(boxOf(picture).centre());
        },
        "snatching " + std::string(picture));
    tapAt(boxOf(picture).centre());
}

Vec2 Cook::fingertip() const
{
    const Rect hand = boxOf("Hand.png");
    // The hand points to the right, so its tip is the middle of its right edge.
    return {hand.max.x, hand.centre().y};
}

void Cook::tapHinted(std::string_view picture)
{
    Vec2 spot{};
    waitUntil(
        [&] {
            if (!canTouch() || !sees("Hand.png") || !sees(picture))
                return false;
            // Anywhere along the pointing finger will do.
            const Vec2 knuckle = boxOf("Hand.png").centre();
            const Rect box = boxOf(picture);
            // The spot is the place on the finger nearest to the picture's middle. With the
            // knuckle at 300 and the tip at 360, a picture centred on 400 is tapped at 360,
            // provided its box reaches that far.
            spot = {std::clamp(box.centre().x, knuckle.x, fingertip().x), knuckle.y};
            return box.contains(spot);
        },
        "the hand pointing at " + std::string(picture));
    tapAt(spot);
}

void Cook::followHand(const Condition& done)
{
    waitUntil([&] { return canTouch() && sees("Hand.png"); }, "waiting for the hand");
    std::vector<Vec2> path;
    // Watching stops after 180 frames or when the hand vanishes. It was in sight when the wait
    // ended and no frame has run since, so the path has at least one point.
    for (int watched = 0; watched < 180 && sees("Hand.png"); ++watched, runFrame())
        path.push_back(fingertip());

    down(path.front());
    for (std::size_t moves = 1; !done(); ++moves)
    {
        if (moves > mostMoves)
            giveUp("following the hand");
        // The path starts over from its first point when it runs out, as often as it takes.
        move(path[moves % path.size()]);
    }
    up();
}

void Cook::drag(Vec2 from, Vec2 to)
{
    constexpr int moves = 30;
    down(from);
    // The last step has i / moves equal to 1 and so ends on the target itself.
    for (int i = 1; i <= moves; ++i)
        move(glm::mix(from, to, static_cast<float>(i) / moves));
    up();
}

void Cook::rub(const Rect& area, const Condition& done)
{
    down(area.centre());
    for (int moves = 0; !done(); ++moves)
    {
        if (moves > mostMoves)
            giveUp("rubbing");
        const auto phase = static_cast<float>(moves);
        // The finger starts in the middle and sweeps from side to side about every 48 moves, while
        // it drifts up and down about every 300. The sines keep it within the area and the unequal
        // speeds spread its track over it.
        move(area.centre() + area.size() / 2.0f * Vec2(std::sin(phase * 0.13f), std::sin(phase * 0.021f)));
    }
    up();
}

void Cook::choose(const Dish& dish)
{
    if (screen() != "ChooseBunch")
    {
        snatch("Play_BT.png");
        waitUntil([&] { return screen() == "ChooseBunch"; }, "reaching the chooser");
    }
    wait(0.5s);
    // There are two pages, so a card that is not in sight must be on the other one, and the arrow
    // leading there is tapped.
    if (!sees(dish.card))
    {
        tapAt(dish.page == 2 ? at(1079, 220) : at(58, 220));
        waitForTouch();
    }
    tap(dish.card);
    if (screen() != dish.screen)
        giveUp(std::string("opening the ") + dish.name);
    // The sounds of getting here are dropped, so a test hears only the dish.
    takeSounds();
}

int Cook::eatWhatShows()
{
    constexpr int mostBites = 500;
    // Food counts as served for as long as the frame holds a canvas, and eating ends when the last
    // one is gone.
    const auto isServed = [&] { return std::ranges::any_of(frame(), isCanvas); };
    waitUntil([&] { return isServed() && canTouch() && !sees("BG_CompleteQuestion.png"); }, "being served");
    int bites = 0;
    for (; isServed(); ++bites)
    {
        const std::vector<Vec2> food = foodLeft();
        // Food that is still drawn but cannot be seen, or that is there after 500 bites, would
        // keep this loop going for ever.
        if (food.empty() || bites == mostBites)
            giveUp(food.empty() ? "eating, with no food left to see" : "eating food that cannot be bitten");
        tapAt(food[whim() % food.size()]);
        waitForTouch();
    }
    return bites;
}

Cook::Condition Cook::stepChanges() const
{
    // The present step is noted when the condition is made, so make it before the action that
    // should change the step. It also holds this cook, which has to outlive it.
    return [this, present = step()] { return step() != present; };
}
} // namespace support
