/*
 * Declares the screen that takes gingerbread from flour to the last bite, holding its sprites and
 * helper stations as members that are built together with it. DishScreen reaches the stages
 * through the overridden handlers, and the private methods are grouped by stage. The member
 * initialisers run in order of declaration and lean on one another: place feeds station, station
 * adds the waiting bowls, and the cookies must exist before they are grouped. Moving a member up
 * or down can make an initialiser use something that is not built yet.
 */
#pragma once

#include "dishes/gingerbread/IcingPanel.h"
#include "dishes/gingerbread/Step.h"
#include "dishes/stations/BatterStation.h"
#include "dishes/stations/Oven.h"
#include "kit/DragAndDrop.h"
#include "kit/EatingStage.h"

#include <array>

namespace gingerbread
{
/// Three gingerbread men: spiced dough, rolling and cutting, the oven, icing, and eating. Each stage has its own
/// source file.
class Gingerbread final : public DishScreen
{
public:
    Gingerbread();

private:
    // A new number alone is not enough. The cookie structs hold references, so both arrays compile
    // only when every element has its own initialiser. allCookies names three bodies by hand, and
    // Step has separate cutting and lifting steps for three; neither follows this constant.
    static constexpr std::size_t cookieCount = 3;

    /// What the ingredients become in the bowl, from the bottom up.
    struct Mixture
    {
        Sprite& flour; ///< turns into the dough
        Sprite& soda;
        Sprite& salt;
        Sprite& eggLayer1;
        Sprite& eggLayer2;
        Sprite& butterLayer1;
        Sprite& butterLayer2;
        Sprite& cloves;
        Sprite& cinnamon;
        Sprite& nutmeg;
        Sprite& syrup;
    };

    struct SpiceBowl
    {
        Sprite& bowl;
        Sprite& powder;
    };

    struct RawCookie
    {
        Sprite& onSheet;
        Sprite& onTray;
    };

    struct BakedCookie
    {
        Sprite& body;
        // Needs body to stay declared above it, since members are initialised in that order. A
        // cookie made from just a body still gets its own hidden icing attached.
        Sprite& icing = addTo(body, {.picture = "GingerbreadDecoretion1.png", .at = {100, 142}, .hidden = true});
        bool chosen = false;
    };

    void begin() override;
    void TouchOnSprite() override;
    void onTouchesMoved(Vec2 finger) override;
    void CompleteedTask() override;
    void HandMoveCall() override;
    void InstructionCall() override;
    void Ads_LoadingCall() override;

    // Dough.cpp
    Mixture makeMixture();
    SpiceBowl makeSpiceBowl(std::string_view powder);
    bool tapIngredient();
    void shakeSpice(const SpiceBowl& spice, Sprite& heap, Vec2 over);
    void mix();

    // Cutting.cpp
    RawCookie makeRawCookie(std::size_t index);
    bool accept(const Node& item, Step awaited);
    void callPin();
    bool tapDough();
    void carryDough(Vec2 finger);
    bool tapPin();
    bool tapCutter();
    bool tapRawCookie();

    // Baking.cpp
    void callOven();
    bool tapOven();
    void brownCookies();
    void takeOut();

    // Decorating.cpp
    BakedCookie makeBakedCookie(std::size_t index);
    void setOutForDecorating();
    void pointAtCookie();
    bool tapDecoration();
    void applyIcing(int number);
    void chooseCookie(BakedCookie& cookie);
    void finishCookie(BakedCookie& cookie);
    Timeline& moveCookie(Sprite& body, Vec2 point, double scale, float rotation);

    // Eating.cpp
    Meal describeMeal();
    void finishDecorating();
    void setOutForEating();

    const Mapping place = layout.keepingAspect(245).shiftedIf(layout.isTabletWithSide({1024, 2048}), {0, 100});
    BatterStation station{*this, {.place = place, .praisesEveryStep = true}};
    // Called while the screen is still being built, so it can use place and station but no member
    // declared further down. The same limit holds for the other make methods below.
    Mixture mixture = makeMixture();
    BatterStation::Vessel syrupBottle = station.addSyrupBottle(batter::left);
    Sprite& butterBowl = station.addWaiting("CheeseBowl_2.png", batter::right);
    Sprite& sodaBox = station.addWaiting("Gingerbreadbaking_soda.png", batter::right);
    Sprite& saltShaker = station.addWaiting("Nachos_Salt.png", batter::right);
    SpiceBowl clovesBowl = makeSpiceBowl("Gingerbreadbowl_cloves_powder.png");
    SpiceBowl cinnamonBowl = makeSpiceBowl("Gingerbreadbowl_ground_cinnamon.png");
    SpiceBowl nutmegBowl = makeSpiceBowl("Gingerbreadbowl_nutmeg.png");

    Sprite& sheet = add({.picture = "GingerbreadFlour_Rolling1.png", .at = place(185, 255), .hidden = true});
    // The sheet is its own probe. The target lies 383 along x and 60 along y from where the sheet
    // starts.
    const DragAndDrop doughToTable{
        .item = sheet, .probe = sheet, .target = addProbe({.picture = "Eat.png", .at = place(568, 315), .scale = 0.8})};
    Sprite& pin = add({.picture = "GingerbreadRollng.png", .at = station.wings(1485, 390), .scale = 0.85});
    Sprite& tray = station.addWaiting("Gingerbreaddish_Fry.png", batter::right);
    std::array<RawCookie, cookieCount> rawCookies{makeRawCookie(0), makeRawCookie(1), makeRawCookie(2)};
    Sprite& cutter = add({.picture = "GingerbreadCutter.png", .at = station.wings(-200, 280), .scale = 0.85});
    Oven oven{*this, {.form = loadedByItself, .place = place, .bakingStep = Baking, .onBakingStarts = [this] {
                          brownCookies();
                      }}};

    Sprite& plate1 = add({.picture = "New_hotdog_Dish.png", .at = place(220, 280), .scale = 1.5, .hidden = true});
    Sprite& eatingPlate = add({.picture = "New_hotdog_Dish.png", .at = place(920, 280), .scale = 1.5, .hidden = true});
    std::array<BakedCookie, cookieCount> cookies{makeBakedCookie(0), makeBakedCookie(1), makeBakedCookie(2)};
    // Only the bodies are grouped, because each icing is attached to its body and moves with it.
    const Group allCookies{cookies[0].body, cookies[1].body, cookies[2].body};
    std::size_t turn = 0; ///< the cookie that is being decorated, or is next
    IcingPanel panel{*this, place(568, 540)};
    // Stays below the sprites because describeMeal() runs here, and whatever it refers to must
    // already be built.
    EatingStage eating{*this, describeMeal()};
};
} // namespace gingerbread
