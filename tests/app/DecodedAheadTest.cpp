#include "dishes/burger/BurgerPlay.h"
#include "dishes/cake/CakePlay.h"
#include "dishes/crepes/CrepesPlay.h"
#include "dishes/cupcake/CupcakePlay.h"
#include "dishes/doughnut/DoughnutPlay.h"
#include "dishes/gingerbread/GingerbreadPlay.h"
#include "dishes/hotdog/HotDogPlay.h"
#include "dishes/pizza/PizzaPlay.h"
#include "dishes/sandwich/SandwichPlay.h"
#include "dishes/waffles/WafflesPlay.h"
#include "support/Camera.h"
#include "support/Testing.h"

#include <algorithm>
#include <map>
#include <span>

using namespace support;

namespace
{
/// Notes each time that one of the slowest pictures to decode comes into view on a dish's screen without having been
/// decoded ahead: with nothing held for the frame that shows it, that frame decodes it. Frames are shown in a window,
/// as the game does, so that what was decoded ahead is taken as it would be.
class Watcher final : public Cook
{
public:
    /// Watches the kitchen and the cover on every dish's screen, and the other pictures on the one named.
    Watcher(std::string_view screen, std::span<const char* const> alsoWatched)
    {
        for (const char* picture : alsoWatched)
            watched.emplace(picture, Watched{.onlyOn = screen});
    }

    std::vector<std::string> broughtCold;

protected:
    void runFrame() override
    {
        Cook::runFrame();
        const bool onDish = std::ranges::find(dishScreens, screen()) != dishScreens.end();
        for (auto& [picture, watching] : watched)
        {
            const bool seenNow = onDish && (watching.onlyOn.empty() || screen() == watching.onlyOn) && sees(picture);
            if (seenNow && !watching.seen && !decodedAhead(picture))
                broughtCold.push_back(picture + " at " + std::to_string(time().count()) + " s on " + screen());
            watching.seen = seenNow;
        }
        camera().present(frame(), window());
    }

private:
    static bool decodedAhead(std::string_view picture)
    {
        const engine::Assets::Ahead held = engine::runtime().assets.heldAhead(picture);
        return held.picture->uploaded || (held.pixels && held.pixels->valid());
    }

    struct Watched
    {
        std::string_view onlyOn; ///< a screen, or empty for all
        bool seen = false;
    };
    std::map<std::string, Watched, std::less<>> watched{
        {"BG_PLayarea.png", {}}, {"Lodding.png", {}}, {"Spalsh_Title.png", {}}};
};

struct Recipe
{
    const Dish* dish;
    void (*make)(Cook&);
    /// Beside the kitchen and the cover, on the dish's first screen: large pictures that come in together, or as the
    /// cover lifts.
    std::vector<const char*> watched;
};

const Recipe recipes[] = {
    {&dishes::sandwich, sandwich::makeSandwich, {}},
    {&dishes::hotDog, hotdog::makeHotDog, {"burger_screen5_gasstove.png", "New_Muffins_Pan.png"}},
    {&dishes::burger, makeBurger, {"burger-bun0.png", "burger-bun1.png", "burger-bun2.png"}}, // the first bun
    {&dishes::pizza, pizza::makePizza, {}},
    {&dishes::waffles, makeWaffles, {}},
    {&dishes::crepes, makeCrepes, {}},
    {&dishes::doughnut, makeDoughnuts, {}},
    {&dishes::cake, makeCake, {}},
    {&dishes::gingerbread, gingerbread::makeGingerbread, {}},
    {&dishes::cupcake, makeCupcake, {}},
};

using DecodedAhead = testing::TestWithParam<Recipe>;
} // namespace

TEST_P(DecodedAhead, TheSlowestPicturesComeInDecodedAheadAllThroughTheDish)
{
    Watcher cook(GetParam().dish->screen, GetParam().watched);
    GetParam().make(cook);
    EXPECT_THAT(cook.broughtCold, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, DecodedAhead, testing::ValuesIn(recipes),
                         [](const auto& test) { return test.param.dish->name; });
