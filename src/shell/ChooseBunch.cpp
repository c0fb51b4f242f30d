/*
 * Shows the dishes on two pages and opens the one that is tapped. The constructor sorts the
 * sprites into their pages, hidden at scale 0, and init grows those of the page in NEXT_GLOABAL, a
 * global that outlives the screen. From then on turnTo swaps the pages and keeps the global and
 * the arrows in step.
 */
#include "shell/ChooseBunch.h"

#include "kit/DishScreen.h"
#include "services/GameGlobals.h"
#include "services/InterfaceJNI.h"
#include "services/SceneManager.h"

#include <algorithm>

namespace
{
struct Dish
{
    std::string_view picture;
    int page;
    Vec2 point;
    void (*open)();
};

constexpr Dish dishes[] = {
    {"New_Level_7.png", 1, {853, 499}, SceneManager::OnDoughnutScreen},
    {"New_Level_8.png", 1, {853, 140}, SceneManager::OnCakeScreen},
    {"New_Level_6.png", 2, {300, 315}, SceneManager::OnCrepes_Screen},
    {"New_Level_5.png", 2, {291, 480}, SceneManager::OnWaffles_Screen},
    {"New_Level_4.png", 2, {302, 134}, SceneManager::OnPizzaScreen},
    {"New_Level_3.png", 2, {850, 323}, SceneManager::OnBurgerScreen},
    {"New_Level_1.png", 2, {863, 499}, SceneManager::OnPlayAreaSandwish},
    {"New_Level_2.png", 2, {853, 140}, SceneManager::OnHotDogScreen},
    {"New_Level_9.png", 1, {840, 323}, SceneManager::OnGingerbread},
    {"New_Level_10.png", 1, {290, 170}, SceneManager::OnCup_cake},
};

constexpr int bright = 255;
constexpr int dimmed = 150;
} // namespace

ChooseBunch::ChooseBunch()
{
    // The title belongs to the first page but is not among the choices, so it comes and goes with
    // the page and opens nothing.
    firstPage.items.add(add({.picture = "Level_Title.png", .at = at(280, 420), .scale = 0, .hidden = true}));
    for (const Dish& dish : dishes)
    {
        Sprite& picture = add({.picture = dish.picture, .at = at(dish.point), .scale = 0, .hidden = true});
        page(dish.page).items.add(picture);
        choices.push_back({picture, dish.open});
    }
}

Sprite& ChooseBunch::addBackArrow()
{
    Sprite& arrow = add({.picture = "Arrow.png", .at = at(40, 590), .flipped = true});
    arrow.setScale(fit(0.6, 0.5));
    return arrow;
}

Sprite& ChooseBunch::addPageArrow(Vec2 point, bool pointsLeft)
{
    return add({.picture = "BT_Next_Screen_1.png", .at = at(point), .z = 1000, .flipped = pointsLeft});
}

bool ChooseBunch::init()
{
    // NEXT_GLOABAL must be 1 or 2 by now: page() takes any number but 1 for the second page, and
    // with 0 neither arrow would be dimmed.
    page(NEXT_GLOABAL).items.animate().show().scaleTo(fit(), 0.5s);
    // Only once the chooser's own pictures have come in, so as not to take its memory while they do.
    animate().wait(0.1s).then([this] { nextDish = DishScreen::decodeOpeningAhead(); });
    dimArrowToShownPage();
    stars.StarAnimation_1();
    InterfaceJNI::BannerHide();
    return true;
}

void ChooseBunch::TouchOnSprite()
{
    // The search covers both pages, and some dishes share a point, such as {853, 140}. Only the
    // hiding and the zero scale of the other page tell them apart.
    const auto chosen = std::ranges::find_if(choices, [this](const Choice& choice) { return tapped(choice.picture); });
    if (tapped(backArrow))
    {
        CallSound("test10.mp3");
        SceneManager::OnMainMenu();
        InterfaceJNI::IntertialCall();
    }
    else if (tapped(secondPage.arrow))
        turnTo(secondPage);
    else if (tapped(firstPage.arrow))
        turnTo(firstPage);
    else if (chosen != choices.end())
    {
        CallSound("test10.mp3");
        chosen->open();
    }
}

void ChooseBunch::turnTo(Page& next)
{
    // Without this, a tap on the dimmed arrow would shrink and grow the same pictures at once.
    if (next.number == NEXT_GLOABAL)
        return;
    hushAndClick();
    bounce(next.arrow, 0.9, 0.2s);
    TouchEnable(false);
    page(NEXT_GLOABAL).items.animate().scaleTo(0, 0.5s).hide();
    // Waits out the 0.5 seconds in which the old page shrinks, then grows for as long, so touch
    // returns after one second.
    next.items.animate().wait(0.5s).show().scaleTo(fit(), 0.5s).then([this] { TouchEnable(true); });

    // Changed only now, because the shrinking above still needs the old number, while the arrows
    // below need the new one.
    NEXT_GLOABAL = next.number;
    dimArrowToShownPage();
}

void ChooseBunch::dimArrowToShownPage()
{
    for (const Page* each : {&firstPage, &secondPage})
        each->arrow.setOpacity(each->number == NEXT_GLOABAL ? dimmed : bright);
}

void ChooseBunch::BackKeyHandler()
{
    hushAndClick();
    SceneManager::OnMainMenu();
}
