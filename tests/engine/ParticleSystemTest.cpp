#include "engine/ParticleSystem.h"

#include "Fixture.h"

#include <sstream>

namespace engine
{
namespace
{
using Values = std::map<std::string, std::string>;

/// One square particle that lives for two seconds, but for `changes`. An empty value leaves its key out.
std::string emitter(Values changes = {})
{
    changes.merge(Values{{"pictures", "dot.png"}, {"rate", "1"}, {"duration", "1"}, {"life", "2"}, {"size", "10"}});
    std::ostringstream text;
    for (const auto& [key, value] : changes)
    {
        const char* type = key == "pictures" || key == "colours" ? "string" : "real";
        if (!value.empty())
            text << "<key>" << key << "</key><" << type << ">" << value << "</" << type << ">";
    }
    return "<dict>" + text.str() + "</dict>";
}

class ParticleSystemTest : public Fixture
{
protected:
    ParticleSystemTest() { writePicture("dot.png", {4, 4}, {white}); }

    Node& play(const std::string& body)
    {
        write("effect.plist", "<plist>" + body + "</plist>");
        std::unique_ptr<ParticleSystem> loaded = ParticleSystem::load("effect.plist");
        if (!loaded)
            throw std::runtime_error("the effect did not load");
        loaded->setPosition(centre);
        return scene().addChild(std::move(loaded));
    }

    static std::size_t alive() { return runtime().stage.draw().size(); }
};

TEST_F(ParticleSystemTest, AParticleFliesFallsAndGrowsAndTheNodesScaleScalesItAll)
{
    Node& effect = play(emitter({{"direction", "90"}, {"speed", "10"}, {"gravity", "12"}, {"growth", "3"}}));
    pass(1s);
    EXPECT_EQ(litBox().centre(), centre + Vec2(10, -6));
    EXPECT_EQ(litBox().size(), Vec2(20));
    effect.setScale(2);
    EXPECT_EQ(litBox().centre(), centre + Vec2(20, -12));
    EXPECT_EQ(litBox().size(), Vec2(40));
}

TEST_F(ParticleSystemTest, EmittersPlayTogetherEachWithItsOwnTintAndFade)
{
    play("<array>" + emitter({{"x", "-20"}, {"colours", "#ff8000"}, {"fadeIn", "0.5"}}) +
         emitter({{"y", "20"}, {"colours", "#0000ff"}, {"fadeOut", "1"}}) + "</array>");
    pass(0.5s);
    EXPECT_TRUE(near(pixel({30, 50}), {127, 64, 0, 255}));
    EXPECT_TRUE(near(pixel({50, 70}), {0, 0, 191, 255}));
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAcrossItsSpreadThenDiesOutButStaysInTheScene)
{
    play(emitter({{"rate", "200"}, {"xSpread", "30"}, {"size", "2"}}));
    pass(0.5s);
    EXPECT_EQ(alive(), 100U);
    pass(1s);
    EXPECT_EQ(alive(), 200U);
    EXPECT_NEAR(litBox().min.x, 20, 2);
    EXPECT_NEAR(litBox().max.x, 80, 2);
    pass(1.5s);
    EXPECT_EQ(alive(), 0U);

    int nodes = 0;
    scene().visitShown([&](const Node&, const Transform&) { ++nodes; });
    EXPECT_EQ(nodes, 2);
}

TEST_F(ParticleSystemTest, EveryEffectOfTheGameLoadsAndTheSmokeNeverEnds)
{
    running.emplace(Runtime::Options{.windowSize = window, .assetFolder = JOLLY_ASSETS});
    for (const auto& file : std::filesystem::directory_iterator(JOLLY_ASSETS))
        if (file.path().extension() == ".plist")
            ParticleSystem::load(file.path().filename().string());
    const std::unique_ptr<ParticleSystem> smoke = ParticleSystem::load("smoke1.plist");
    ASSERT_TRUE(runtime().assets.failed().empty());

    pass(1h);
    DrawList puffs;
    smoke->drawTree(puffs);
    EXPECT_FALSE(puffs.empty());
}

TEST_F(ParticleSystemTest, ABadFileIsReportedOnceAndGivesNoEffect)
{
    const Values bodies{
        {"unclosed.plist", "<dict><key>rate"},         {"hollow.plist", "<array/>"},
        {"lifeless.plist", emitter({{"life", ""}})},   {"pictureless.plist", emitter({{"pictures", ""}})},
        {"wordy.plist", emitter({{"speed", "fast"}})}, {"still.plist", emitter({{"rate", "0"}})},
        {"flood.plist", emitter({{"rate", "1e9"}})},   {"colour.plist", emitter({{"colours", "red"}})}};
    const auto expectRefused = [](const std::string& name) {
        expectOneComplaint(name, [&] { EXPECT_FALSE(ParticleSystem::load(name) || ParticleSystem::load(name)); });
    };
    expectRefused("missing.plist");
    for (const auto& [name, body] : bodies)
    {
        write(name, "<plist>" + body + "</plist>");
        expectRefused(name);
    }

    expectOneComplaint("lost.png", [&] {
        play(emitter({{"pictures", "lost.png"}}));
        pass(1s);
        EXPECT_TRUE(litBox().isEmpty());
    });
}
} // namespace
} // namespace engine
