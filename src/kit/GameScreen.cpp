/*
 * Passes touches and the back key on to the hooks that screens override, and gives those screens
 * hit tests, particle bursts and early decoding. The touch point is stored before the hook runs,
 * because the hit tests read it from there.
 */
#include "kit/GameScreen.h"

#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"

void GameScreen::onTouchesBegan(Vec2 point)
{
    touchPoint = point;
    TouchOnSprite();
}

void GameScreen::onKeyReleased(engine::Key key)
{
    if (key == engine::Key::Back)
        BackKeyHandler();
}

std::optional<std::size_t> GameScreen::tappedAmong(const std::vector<Sprite*>& row) const
{
    // Where sprites overlap, the earlier one in the row wins, whatever their z.
    for (std::size_t place = 0; place < row.size(); ++place)
        if (tapped(*row[place]))
            return place;
    return std::nullopt;
}

void GameScreen::CallPartical(Vec2 point, std::string_view plist)
{
    BurstStyle style = burstStyle(plist);
    // Only bursts on the screen itself are scaled by fit() here; a direct call of addBurst() uses
    // the style's scale as given.
    style.scale *= fit();
    addBurst(*this, point, plist, style);
}

void GameScreen::addBurst(Node& parent, Vec2 point, std::string_view plist, const BurstStyle& style)
{
    auto particles = engine::ParticleSystem::load(plist);
    // A plist that does not load just means no burst.
    if (!particles)
        return;
    Node& burst = parent.addChild(std::move(particles), style.z);
    burst.setPosition(point);
    burst.setScale(style.scale);
    burst.animate().wait(style.life).remove();
}

void GameScreen::decodeAhead(std::initializer_list<std::string_view> pictures)
{
    // What has been taken, or was on show already, holds only its picture, which the sprites hold too.
    std::erase_if(ahead, [](const engine::Assets::Ahead& each) { return !each.pixels || !each.pixels->valid(); });
    for (const std::string_view picture : pictures)
        ahead.push_back(engine::runtime().assets.decodeAhead(picture));
}
