/*
 * Runs the game in-process and lets a test act on it and look at it. Every action passes through
 * runFrame(), which advances the game by one fixed interval, so nothing moves between calls.
 * Pictures, text and steps are read afresh from the stage's present scene, so no copy of them can
 * go stale. Sounds are the exception: they are gathered in a list as they are played, until
 * takeSounds() empties it.
 */
#include "support/Player.h"

#include "app/EntryPoint.h"
#include "engine/Label.h"
#include "kit/DishScreen.h"
#include "services/SceneManager.h"
#include "support/Camera.h"

#include <cxxabi.h>

#include <cmath>
#include <map>
#include <utility>

namespace support
{
namespace
{
class Ears final : public engine::AudioDevice
{
public:
    explicit Ears(std::vector<std::string>& memory) : heard(memory) {}

    // The folder is dropped, so tests compare bare file names.
    void playEffect(const std::filesystem::path& file) override { heard.push_back(file.filename()); }
    void stopEffects() override { heard.emplace_back(Player::hush); }

private:
    // Refers to Player::sounds, which is declared before the runtime and so outlives it.
    std::vector<std::string>& heard;
};

const std::map<std::string_view, void (*)()> entries{
    {"MainMenu", SceneManager::OnMainMenu},
    {"ChooseBunch", SceneManager::OnChooseBunch},
    {"PizzaScreen", SceneManager::OnPizzaScreen},
    {"CakeScreen", SceneManager::OnCakeScreen},
    {"DoughnutScreen", SceneManager::OnDoughnutScreen},
    {"BurgerScreen", SceneManager::OnBurgerScreen},
    {"Veg_CuttingBurger", SceneManager::OnVeg_CuttingBurger},
    {"PlayAreaSandwish", SceneManager::OnPlayAreaSandwish},
    {"Veg_Cutting", SceneManager::OnVeg_Cutting},
    {"HotDogScreen", SceneManager::OnHotDogScreen},
    {"Cup_cake", SceneManager::OnCup_cake},
    {"Gingerbread", SceneManager::OnGingerbread},
    {"Crepes_Screen", SceneManager::OnCrepes_Screen},
    {"Waffles_Screen", SceneManager::OnWaffles_Screen},
};
} // namespace

// Members are built in the order of their declaration: sounds, then app, then game. The list must
// exist before Ears is given a reference to it.
Player::Player(Vec2 window, std::uint32_t seed, Speakers speakers) :
    app(createApplication()),
    game({.windowSize = window,
          .assetFolder = JOLLY_ASSETS,
          .audioDevice = speakers ? std::move(speakers) : std::make_unique<Ears>(sounds),
          .seed = seed})
{
    app.start();
}

bool Player::open(std::string_view screenClass)
{
    // An unknown name switches nothing. The answer then depends on the screen already up.
    if (const auto entry = entries.find(screenClass); entry != entries.end())
        entry->second();
    game.stage.betweenFrames();
    return screen() == screenClass;
}

void Player::runFrame()
{
    game.runFrame(game.frameInterval());
}

void Player::wait(Seconds time)
{
    // Rounded to the nearest whole frame. At 60 frames a second, 0.02 s is 1.2 frames and runs
    // one, while 0.005 s runs none.
    for (auto frames = std::llround(time / game.frameInterval()); frames > 0; --frames)
        runFrame();
}

void Player::down(Vec2 point)
{
    game.input.press(point);
    runFrame();
}

void Player::move(Vec2 point)
{
    game.input.move(point);
    runFrame();
}

void Player::up()
{
    game.input.lift();
    runFrame();
}

void Player::back()
{
    game.input.releaseKey(engine::Key::Back);
    runFrame();
}

std::string Player::screen() const
{
    const engine::Layer& scene = *game.stage.scene();
    // The demangled name is allocated with malloc, so it must go back through std::free.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(scene).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // "a::b::Cake" gives "Cake". Without a colon, npos + 1 wraps round to 0 and the whole name is
    // kept.
    return name.substr(name.rfind(':') + 1);
}

std::optional<int> Player::step() const
{
    const auto* dish = dynamic_cast<const DishScreen*>(game.stage.scene());
    return dish ? std::optional(dish->step) : std::nullopt;
}

std::vector<SpriteView> Player::sprites() const
{
    // Transparent sprites and those outside the window are kept too; Cook::seen() is the stricter
    // view.
    std::vector<SpriteView> views;
    game.stage.scene()->visitShown([&](const Node& node, const engine::Transform& toWindow) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
            views.push_back({sprite->picture(), engine::bounds(toWindow, {{0, 0}, node.size()}), node.opacity()});
    });
    return views;
}

std::string Player::text() const
{
    std::string shown;
    // Labels with an empty box are passed over. If several remain, the last one visited wins.
    game.stage.scene()->visitShown([&](const Node& node, const engine::Transform& toWindow) {
        const auto* label = dynamic_cast<const engine::Label*>(&node);
        if (label && !engine::bounds(toWindow, {{0, 0}, node.size()}).isEmpty())
            shown = label->text();
    });
    return shown;
}

engine::Image Player::shot() const
{
    return camera().capture(frame(), window());
}

std::vector<std::string> Player::takeSounds()
{
    // Empties the list but leaves the object in place, so the reference in Ears stays good.
    return std::exchange(sounds, {});
}

std::vector<std::string> Player::missing() const
{
    return {game.assets.failed().begin(), game.assets.failed().end()};
}
} // namespace support
