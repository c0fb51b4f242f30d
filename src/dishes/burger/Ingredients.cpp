/*
 * Shows the ingredients on a shelf and then brings them one by one into a pan. due indexes both
 * recipe and panItems and moves on in bringInNextJar(), so the jar, the load and the heap belong
 * to the same ingredient. A spooned one passes through AwaitIngredient, SpoonToJar, SpoonToPan and
 * AddingIngredient, and goes round again if it has a second spoonful. An egg or the milk takes a
 * single tap.
 */
#include "dishes/burger/Ingredients.h"

#include "dishes/burger/Recipe.h"
#include "dishes/burger/Step.h"
#include "dishes/stations/EggToss.h"

namespace burger
{
namespace
{
// The order matches the numbers in the pictures' names: the first place is for item 1, the ninth
// for item 9.
constexpr Vec2 shelfPlaces[] = {{117, 340}, {237, 210}, {357, 340}, {477, 210}, {597, 340},
                                {717, 210}, {837, 340}, {957, 210}, {1065, 420}};

bool needsSpoon(const Ingredient& ingredient)
{
    return ingredient.kind == Ingredient::Spooned || ingredient.kind == Ingredient::Sprinkled;
}
} // namespace

Ingredients::Ingredients(DishScreen& owner) : Station(owner)
{
    for (int number = 1; const Vec2 place : shelfPlaces)
        shelfItems.push_back(
            &add({.picture = numbered("burger_screen1_item", number++), .at = onShelf(1500, place.y), .hidden = true}));
}

// Makes one heap per ingredient, in recipe order. Heaps are not hidden but have scale 0, so
// growing them is enough to make them appear. This runs while panItems is being initialised, so it
// must not use members declared after that.
std::vector<Sprite*> Ingredients::makePanItems() const
{
    std::vector<Sprite*> heaps;
    heaps.reserve(recipe.size());
    for (const Ingredient& ingredient : recipe)
        heaps.push_back(&add({.picture = ingredient.heap, .at = centred(ingredient.heapPoint), .scale = 0}));
    return heaps;
}

void Ingredients::hideTheOthers() const
{
    for (Sprite* heap : panItems)
        heap->setVisible(heap == &firstInPan());
}

void Ingredients::bringInShelf()
{
    screen.playStep(ShelfArriving);
    Seconds delay = 0s;
    for (std::size_t place = 0; Sprite * item : shelfItems)
    {
        Timeline& arrival = item->animate().wait(delay).show().moveTo(onShelf(shelfPlaces[place++]), 1s);
        // The second item starts 0.8 s after the first, and the others follow at 0.25 s. The ninth
        // starts at 0.8 + 7 × 0.25 = 2.55 s and arrives last, at 3.55 s, which is why it ends the
        // step.
        delay += item == shelfItems.front() ? 0.8s : 0.25s;
        if (item == shelfItems.back())
            arrival.then(finishStep());
    }
}

/// It slides a little too far and springs back.
Timeline& Ingredients::slideIn(Sprite& thing, Seconds delay, Vec2 point) const
{
    // The slide takes 1.5 + 0.2 + 0.2 = 1.9 s after the delay, and whatever the caller appends
    // comes after the spring back.
    Timeline& slide = thing.animate().wait(delay).show().moveTo(centred(point), 1.5s);
    return slide.moveTo(centred(point.x - 20, point.y), 0.2s).moveTo(centred(point), 0.2s);
}

void Ingredients::bringInPan()
{
    screen.TouchEnable(false);
    for (Sprite* item : shelfItems)
        item->animate().moveTo({centred(-250, 0).x, item->position().y}, 1s).hide();
    slideIn(mixingPan, 1s, {568, 280}).then(unlock(), hint());
    slideIn(spoon, 1s, {940, 185});
    slideIn(ingredientJar, 1s, {920, 320});
}

void Ingredients::bringInNextJar()
{
    // Throws if the last ingredient is already due, so the caller must stop before that.
    const Ingredient& next = recipe.at(++due);
    screen.playStep(next.kind == Ingredient::Milk ? AwaitMilk : AwaitIngredient);
    // The picture changes once the old jar is out of sight. The new slide waits 1.5 s, longer than
    // this 1 s exit, so the jar's two timelines do not pull against each other.
    ingredientJar.animate().moveTo(centred(1500, 215), 1s).hide().setPicture(next.jar);
    spoon.animate().moveTo(centred(1500, 320), 1s).hide();

    if (needsSpoon(next))
        slideIn(spoon, 1.5s, {940, 215});
    slideIn(ingredientJar, 1.5s, {920, 320}).then(hint(), unlock());
}

void Ingredients::pointAtWhatIsDue()
{
    if (needsSpoon(recipe.at(due)))
        screen.hand.show({{923, 195}, {890, 320}, 0.6s}, centred);
    else
        screen.hand.show({{860, 340}, {800, 340}, 0.6s}, centred);
}

bool Ingredients::tap()
{
    if (screen.tapped(spoon, AwaitIngredient))
    {
        screen.step = SpoonToJar;
        CallSound("add.mp3");
    }
    else if (screen.tapped(ingredientJar, AwaitIngredient) && recipe.at(due).kind == Ingredient::Egg)
        crackEgg();
    else if (screen.tapped(ingredientJar, AwaitMilk))
        pourMilk();
    else
        return false;
    screen.hand.hide();
    return true;
}

void Ingredients::carrySpoon(Vec2 finger)
{
    // The step tells which way the spoon is going: to the jar while empty, to the pan once filled.
    const bool isFull = screen.step == SpoonToPan;
    const DragAndDrop drag{
        .item = spoon, .probe = toolMarker, .probeOffset = fit(-50, -25), .target = isFull ? panMarker : jarMarker};
    if (drag.follow(finger))
        isFull ? emptySpoon() : fillSpoon();
}

void Ingredients::fillSpoon()
{
    screen.step = SpoonToPan;
    screen.hand.show({{900, 340}, {567, 280}, 1.2s}, centred);

    const SpoonLoad& load = recipe.at(due).load;
    spoonLoad.setPicture(load.picture);
    spoonLoad.setScale(load.scale);
    spoonLoad.setPosition(load.point);
    spoonLoad.setRotation(load.rotation);
    spoonLoad.show();
}

void Ingredients::emptySpoon()
{
    const Ingredient& ingredient = recipe.at(due);
    // The flag is read here with its old value and then changed to mean that another spoonful is
    // due. With a second spoonful, the first call uses first and sets it to true, and the next
    // call uses second and sets it back to false. Without one it stays false, and the step ends at
    // once.
    const Spoonful spoonful = onSecondSpoonful ? ingredient.second.value_or(ingredient.first) : ingredient.first;
    onSecondSpoonful = ingredient.second && !onSecondSpoonful;

    screen.playStep(AddingIngredient);
    spoon.setPosition(centred(spoonful.pouringPoint));
    CallSound("CuttingVeg1.mp3");
    if (ingredient.kind == Ingredient::Sprinkled)
        spoon.animate().then(burst(centred(538, 429), "Sugger.plist"), sound("add_powder.mp3"));

    Timeline& emptying = spoonLoad.animate().scaleTo(0, 2s).hide();
    // heapScale is the size to reach, not an amount to add, so a second spoonful's scale replaces
    // the first's.
    Timeline& growth = panItems.at(due)->animate().scaleTo(fit(spoonful.heapScale), 2s);
    if (onSecondSpoonful)
        growth.then([this] { AddItemInPam(); });
    else
    {
        emptying.then(praise());
        growth.wait(0.35s).then(finishStep());
    }
}

/// Asks for the second spoonful, with the spoon still over the pan.
void Ingredients::AddItemInPam()
{
    // due stays as it is, so the same jar and heap serve again, and onSecondSpoonful makes
    // emptySpoon() choose the other spoonful.
    screen.step = AwaitIngredient;
    screen.TouchEnable(true);
    screen.hand.show({{840, 320}, {620, 380}, 0.95s}, centred);
}

void Ingredients::crackEgg()
{
    screen.step = AddingIngredient;
    CallSound("6_bottom_icon_click.mp3");
    EggToss{.eggTray = ingredientJar,
            .eggInBowl = *panItems.at(due),
            .from = centred(920, 335),
            .over = centred(555, 455),
            .bounce = centred(755, 308),
            .firstHopHeight = 150,
            .crackSound = "CuttingVeg1.mp3"}
        .play(screen);
}

void Ingredients::pourMilk()
{
    screen.step = PouringMilk;
    CallSound("6_bottom_icon_click.mp3");
    ingredientJar.setPicture("burger_screen1_item10.png");
    ingredientJar.setRotation(80);
    ingredientJar.animate().jumpTo(centred(454, 499), 150, 0.6s).wait(1.2s).hide();
    // The jar's jump takes 0.6 s, so the heap and the stream both wait that long before the milk
    // flows.
    panItems.at(due)->animate().wait(0.6s).then(sound("add_water.mp3")).scaleTo(fit(), 0.9s);

    Sprite& stream = add({.picture = "milk0.png", .at = centred(573, 411), .flipped = true, .hidden = true});
    const std::vector<std::string> flow{"milk0.png", "milk1.png", "milk2.png"};
    stream.animate().wait(0.6s).show().frames(flow, 0.2s).frames(flow, 0.2s).hide().then(finishStep());
}
} // namespace burger
