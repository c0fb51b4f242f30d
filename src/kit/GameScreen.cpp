#include "kit/GameScreen.h"

#include "engine/ParticleSystem.h"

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
    for (std::size_t place = 0; place < row.size(); ++place)
        if (tapped(*row[place]))
            return place;
    return std::nullopt;
}

void GameScreen::CallPartical(Vec2 point, std::string_view plist)
{
    BurstStyle style = burstStyle(plist);
    style.scale *= fit();
    addBurst(*this, point, plist, style);
}

void GameScreen::addBurst(Node& parent, Vec2 point, std::string_view plist, const BurstStyle& style)
{
    auto particles = engine::ParticleSystem::load(plist);
    if (!particles)
        return;
    Node& burst = parent.addChild(std::move(particles), style.z);
    burst.setPosition(point);
    burst.setScale(style.scale);
    burst.animate().wait(style.life).remove();
}
