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

using namespace support;

namespace
{
/// Notes each time that the kitchen or the cover, the slowest pictures to decode, comes into view on a dish's screen
/// without having been decoded ahead: with nothing held for the frame that shows it, that frame decodes it. Frames are
/// shown in a window, as the game does, so that what was decoded ahead is taken as it would be.
class Watcher final : public Cook
{
public:
    using Cook::Cook;

    std::vector<std::string> broughtCold;

protected:
    void runFrame() override
    {
        Cook::runFrame();
        const bool onDish = std::ranges::find(dishScreens, screen()) != dishScreens.end();
        for (auto& [picture, wasSeen] : watched)
        {
            const bool seenNow = onDish && sees(picture);
            if (seenNow && !wasSeen && !decodedAhead(picture))
                broughtCold.push_back(picture + " at " + std::to_string(time().count()) + " s on " + screen());
            wasSeen = seenNow;
        }
        camera().present(frame(), window());
    }

private:
    static bool decodedAhead(std::string_view picture)
    {
        const engine::Assets::Ahead held = engine::runtime().assets.heldAhead(picture);
        return held.picture->uploaded || (held.pixels && held.pixels->valid());
    }

    std::map<std::string, bool, std::less<>> watched{
        {"BG_PLayarea.png", false}, {"Lodding.png", false}, {"Spalsh_Title.png", false}};
};

struct Recipe
{
    const char* dish;
    void (*make)(Cook&);
};

const Recipe recipes[] = {
    {"sandwich", sandwich::makeSandwich},
    {"hotdog", hotdog::makeHotDog},
    {"burger", makeBurger},
    {"pizza", pizza::makePizza},
    {"waffles", makeWaffles},
    {"crepes", makeCrepes},
    {"doughnut", makeDoughnuts},
    {"cake", makeCake},
    {"gingerbread", gingerbread::makeGingerbread},
    {"cupcake", makeCupcake},
};

using DecodedAhead = testing::TestWithParam<Recipe>;
} // namespace

TEST_P(DecodedAhead, TheKitchenAndTheCoverComeInDecodedAheadAllThroughTheDish)
{
    Watcher cook;
    GetParam().make(cook);
    EXPECT_THAT(cook.broughtCold, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, DecodedAhead, testing::ValuesIn(recipes), [](const auto& test) { return test.param.dish; });
