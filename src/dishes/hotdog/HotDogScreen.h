#pragma once

#include "dishes/hotdog/Step.h"
#include "kit/DragAndDrop.h"
#include "kit/EatBanner.h"
#include "kit/EatingStage.h"
#include "kit/NextButton.h"

#include <array>

namespace hotdog
{
/// The hot dog: onion is fried and spiced, a bun is cut and toasted, seven toppings go on, and it is eaten.
/// Each stage has its own source file.
class HotDogScreen final : public DishScreen
{
public:
    HotDogScreen();

private:
    struct Pan
    {
        Sprite& gasStove;
        Sprite& fryingPan;
        Sprite& oilFilm; ///< stands in for the oil while that soaks in
        Sprite& panOil;  ///< carries all that is in the pan, so that stirring turns it as one
        std::vector<Sprite*> onionPieces;
        Sprite& panGarlic;
        Sprite& panSalt;
        Sprite& panPaprika;
    };

    struct Bowl
    {
        Sprite& back;
        Sprite& content;
        Sprite& front;
        Group whole{back, front};
    };

    struct Spoon
    {
        Sprite& sprite;
        Sprite& spoonOil;
        Sprite& spoonSalt;
        Sprite& spoonPaprika;
        Sprite& oilStream;
    };

    struct Clump
    {
        Glide ontoBlade; ///< from where it lies, once the spatula has reached it
        Sprite& sprite;
        Vec2 rest, exit;
        bool served = false;
    };

    struct Bread
    {
        Sprite& grill;
        Sprite& cuttingPad;
        Sprite& bun; ///< carries the toppings
        Sprite& knife;
        Sprite& bunTop;   ///< hides the blade while it is in the bun
        Sprite& bunFront; ///< keeps the toppings inside the bun
    };

    struct Topping
    {
        Sprite& bowl;
        Sprite& layer;
        std::string_view emptied; ///< the bowl's picture afterwards, unless there is plenty left
    };

    /// Whether the spatula's next touch on the pan sets it turning.
    enum class Swirl
    {
        Idle,
        Armed,
        Turning
    };

    void Ads_LoadingCall() override;
    void TouchOnSprite() override;
    void onTouchesMoved(Vec2 finger) override;
    void CompleteedTask() override;
    void HandMoveCall() override;
    void InstructionCall() override;
    [[nodiscard]] BurstStyle burstStyle(std::string_view plist) const override;
    void CallAllItem();
    [[nodiscard]] Callback nextItem();
    bool pickUp(Sprite& tool, Step awaited, Step next);

    // Pan.cpp
    Pan makePan();
    void InstructionCallAfter();
    Bowl makeBowl(std::string_view content, Vec2 contentPoint);
    Timeline& callBowl(const Bowl& bowl, Seconds delay, float x);
    void tipOverPan(const Bowl& bowl);

    // Spoonfuls.cpp
    Spoon makeSpoon();
    void callOil();
    bool tapSpoon();
    bool spoonReaches(const Node& target, Vec2 finger);
    void dragSpoon(Vec2 finger);
    void scoop(const Bowl& bowl, Sprite& spoonful, float size, float leftInBowl);
    void pourOil();
    void finishOil();
    void callSalt();
    void sprinkle(Sprite& spoonful, Vec2 lip, std::string_view plist, Sprite& heap, float heapSize);
    Timeline& clearAway(const Bowl& bowl);
    void callPaprika();

    // Onion.cpp
    static std::vector<Sprite*> makeOnionPieces(Sprite& panOil);
    bool tapBowl();
    void pourOnion();
    void darkenOnion();
    void pourGarlic();

    // Stirring.cpp
    void callSpatula();
    void startFrying();
    bool tapSpatula();
    bool spatulaReaches(const Node& target, Vec2 finger);
    void stir(Vec2 finger);
    void startCooking();
    void swirlPan();
    void restPan();
    void brownOnion();

    // Serving.cpp
    std::array<Clump, 3> makeClumps();
    void callDish();
    void chooseClump(Vec2 finger);
    void carryClump(Vec2 finger);
    void serve(Clump& clump);
    void sendOnionAway();

    // Bun.cpp
    Bread makeBread();
    void HotDogCuttingCall();
    bool tapKnife();
    void clearPad();
    void BredChange();
    bool tapBun();
    void plateBun();

    // Toppings.cpp
    std::vector<Topping> makeToppings();
    [[nodiscard]] const Topping& dueTopping() const;
    void callToppings();
    void inviteToDecorate();
    bool tapTopping();
    void putOn(const Topping& topping);
    bool tapNext();

    // Eating.cpp
    Meal describeMeal();

    // What belongs to the pan, the dish or the bun keeps its distance from it on every shape of window.
    const Mapping byPan = about({450, 292});
    const Mapping byDish = about({925, 195});
    const Mapping byBun = about({568, 300});

    Pan pan = makePan();
    const Bowl oilBowl = makeBowl("Burrito_Bowl_Oil.png", {95, 80});
    const Bowl onionBowl = makeBowl("Burrito_Bowl_Onion.png", {95, 80});
    const Bowl garlicBowl = makeBowl("Burrito_Bowl_garlic.png", {100, 75});
    const Bowl saltBowl = makeBowl("Pizza_Bowl_Sugar.png", {100, 70});
    const Bowl paprikaBowl = makeBowl("HotDog_Bowl_Paprika.png", {103, 62});
    Spoon spoon = makeSpoon();
    Sprite& spatula = add({.picture = "Use_tool1.png", .at = at(1500, 314), .scale = 0.75, .z = 3});
    Sprite& servingDish = add({.picture = "New_hotdog_Dish.png", .at = at(1450, 195), .scale = 1.1});
    std::array<Clump, 3> clumps = makeClumps();
    Bread bread = makeBread();
    std::vector<Topping> toppings = makeToppings();
    NextButton nextButton{*this, at(1095, 355)};
    EatBanner banner{*this, at(568, -44)};
    EatingStage eating{*this, describeMeal()};

    Sprite& dragProbe = addProbe({.picture = "Dummy_1_1.png", .scale = 1.125});
    /// Big enough that a finger on the bowl fills the spoon, although the spoon hangs to the finger's left.
    Sprite& dropTarget = addProbe({.picture = "Dummy_1_1.png", .at = at(783, 290), .scale = 2});
    Sprite& panTarget = addProbe({.picture = "Hotdogbread1.png", .at = byPan(450, 455)});
    Sprite& onionArea = addProbe({.picture = "HotDog_onion_cooked_2.png", .at = byPan(450, 300)});

    int oilDoses = 0;
    std::size_t onionShade = 0; ///< how often the onion has darkened
    bool cooking = false;       ///< the spatula has touched the pan, and from then on the clock does the rest
    Swirl swirl = Swirl::Idle;
    int fryState = 0; ///< which side of the bun is up, counting from 1 once it is on the grill
};
} // namespace hotdog
