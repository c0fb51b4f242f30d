#pragma once

#include "engine/Assets.h"
#include "engine/Layer.h"
#include "kit/Staging.h"
#include "services/Sound.h"

#include <concepts>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

/// How a screen shows a burst of particles.
struct BurstStyle
{
    int z = 50;
    Seconds life = 3s;
    Vec2 scale{1, 1};
};

/// The base of every screen. A screen sets out its sprites as it is constructed, and starts moving in init().
class GameScreen : public engine::Layer, public Staging
{
public:
    /// Null if there is no memory for the screen, or its init() fails.
    template <std::derived_from<GameScreen> Screen>
    static std::unique_ptr<Screen> create()
    try
    {
        auto screen = std::make_unique<Screen>();
        return static_cast<GameScreen&>(*screen).init() ? std::move(screen) : nullptr;
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }

    /// The touch guard. It is a flag, not a count: the last call decides.
    void TouchEnable(bool on) { touchEnabled = on; }
    [[nodiscard]] bool acceptsTouch() const override { return touchEnabled; }

    /// Whether the present tap lies in the box of a node that is not hidden.
    [[nodiscard]] bool tapped(const Node& node) const { return node.isVisible() && node.covers(touchPoint); }

    /// The place in the row of the first sprite that the present tap is on.
    [[nodiscard]] std::optional<std::size_t> tappedAmong(const std::vector<Sprite*>& row) const;

    /// A burst of particles at a point of the window, which removes itself.
    void CallPartical(Vec2 point, std::string_view plist);

    /// Starts decoding pictures that the screen is about to show, for a moment that brings large ones, and holds what
    /// is decoded: the frame that first shows them need only upload it.
    void decodeAhead(std::initializer_list<std::string_view> pictures);

    /// Where the finger last came down.
    Vec2 touchPoint{};

protected:
    GameScreen() : Staging(static_cast<Node&>(*this)) {}

    virtual bool init() = 0;
    virtual void TouchOnSprite() {}
    virtual void BackKeyHandler() {}
    [[nodiscard]] virtual BurstStyle burstStyle(std::string_view /*plist*/) const { return {}; }

    static void addBurst(Node& parent, Vec2 point, std::string_view plist, const BurstStyle& style);

private:
    void onTouchesBegan(Vec2 point) final;
    void onKeyReleased(engine::Key key) final;

    bool touchEnabled = true;
    std::vector<engine::Assets::Ahead> ahead;
};
