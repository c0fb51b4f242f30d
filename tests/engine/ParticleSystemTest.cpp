/*
 * Plays small effects written as property lists and compares what they draw with motion, tint and
 * particle counts worked out by hand. emitter builds the text of one emitter from defaults, play
 * saves and loads it and puts the effect at the centre of the scene, and pass moves time on.
 * Further tests load the game's own effects and feed the loader broken files, each of which must
 * give no effect and a single complaint.
 */
#include "engine/ParticleSystem.h"

#include "Fixture.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace engine
{
namespace
{
using Values = std::map<std::string, std::string>;

/// One square particle that lives for two seconds, but for `changes`. An empty value leaves its key out.
std::string emitter(Values changes = {})
{
    // merge adds only the keys that changes lacks, so the caller's values win. An empty value
    // still holds its key's place: {"life", ""} keeps out the default of 2, and the loop then
    // skips it.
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
        // A reference cannot stand for a failed load, so the test ends here with an exception.
        if (!loaded)
            throw std::runtime_error("the effect did not load");
        loaded->setPosition(centre);
        return scene().addChild(std::move(loaded));
    }

    // Counts the entries of the draw list, which hold one for each living particle as long as the
    // effect is all that the scene draws.
    static std::size_t alive() { return runtime().stage.draw().size(); }
};

TEST_F(ParticleSystemTest, AParticleFliesFallsAndGrowsAndTheNodesScaleScalesItAll)
{
    Node& effect = play(emitter({{"direction", "90"}, {"speed", "10"}, {"gravity", "12"}, {"growth", "3"}}));
    pass(1s);
    // Direction 90 points right, so one second at speed 10 gives 10 across, and gravity pulls down
    // by half of 12. Growth is the factor reached at the end of life: halfway through the two
    // seconds it is 2, so the size of 10 has become 20.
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
    // Fades are fractions of the life of two seconds. A fadeIn of 0.5 takes one second and is half
    // done by now, which halves the tint. A fadeOut of 1 spans the whole life, of which a quarter
    // has gone: 255 * 0.75 is 191.
    EXPECT_TRUE(near(pixel({30, 50}), {127, 64, 0, 255}));
    EXPECT_TRUE(near(pixel({50, 70}), {0, 0, 191, 255}));
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAcrossItsSpreadThenDiesOutButStaysInTheScene)
{
    play(emitter({{"rate", "200"}, {"xSpread", "30"}, {"size", "2"}}));
    pass(0.5s);
    EXPECT_EQ(alive(), 100U);
    // Emission ended at one second with 200 particles, and the oldest live until two. By three
    // seconds the last ones have gone too.
    pass(1s);
    EXPECT_EQ(alive(), 200U);
    EXPECT_NEAR(litBox().min.x, 20, 2);
    EXPECT_NEAR(litBox().max.x, 80, 2);
    pass(1.5s);
    EXPECT_EQ(alive(), 0U);

    // The two nodes are the scene itself and the spent effect, which does not remove itself.
    int nodes = 0;
    scene().visitShown([&](const Node&, const Transform&) { ++nodes; });
    EXPECT_EQ(nodes, 2);
}

TEST_F(ParticleSystemTest, EveryEffectOfTheGameLoadsAndTheSmokeNeverEnds)
{
    // Starts the runtime anew with the game's own asset folder in place of the fixture's.
    running.emplace(Runtime::Options{.windowSize = window, .assetFolder = JOLLY_ASSETS});
    for (const auto& file : std::filesystem::directory_iterator(JOLLY_ASSETS))
        if (file.path().extension() == ".plist")
            ParticleSystem::load(file.path().filename().string());
    const std::unique_ptr<ParticleSystem> smoke = ParticleSystem::load("smoke1.plist");
    // Has to come before smoke is used, since a failed load gives a null pointer.
    ASSERT_TRUE(runtime().assets.failed().empty());

    pass(1h);
    // The smoke never joins the scene, so it is drawn straight into a list of its own.
    DrawList puffs;
    smoke->drawTree(puffs);
    EXPECT_FALSE(puffs.empty());
}

TEST_F(ParticleSystemTest, ABadFileIsReportedOnceWithWhyAndGivesNoEffect)
{
    std::string noise(2000, ' ');
    std::ranges::generate(noise, std::mt19937(7));
    std::string crowd;
    // 200 emitters at 26 a second, each particle living one second, come to 5200 at once, over the
    // cap of 5000.
    for (int part = 0; part < 200; ++part)
        crowd += emitter({{"rate", "26"}, {"life", "1"}}); // each far within the cap, but not all of them together
    std::string padded = "<plist>" + emitter() + "</plist>";
    padded.resize(256 * 1024 + 1, ' '); // a good effect, but longer than any could need
    const std::map<std::string, std::pair<std::string, std::string>> files{
        {"noise.plist", {noise, "not an XML property list"}},
        {"unclosed.plist", {"<plist><dict><key>rate</plist>", "not an XML property list"}},
        {"page.plist", {"<html><body/></html>", "not an XML property list"}},
        {"hollow.plist", {"<plist><array/></plist>", "it describes no emitter"}},
        {"lifeless.plist", {"<plist>" + emitter({{"life", ""}}) + "</plist>", "'life' needs a number"}},
        {"pictureless.plist", {"<plist>" + emitter({{"pictures", ""}}) + "</plist>", "'pictures' is missing"}},
        {"wordy.plist", {"<plist>" + emitter({{"speed", "fast"}}) + "</plist>", "'speed' needs a number"}},
        {"still.plist", {"<plist>" + emitter({{"rate", "0"}}) + "</plist>", "'rate' or 'life'"}},
        {"flood.plist", {"<plist>" + emitter({{"rate", "1e4"}}) + "</plist>", "more than 5000 particles"}},
        {"vast.plist", {"<plist>" + emitter({{"size", "1e30"}}) + "</plist>", "'size' needs a number from 0 to 1000"}},
        {"wide.plist",
         {"<plist>" + emitter({{"size", "990"}, {"sizeSpread", "20"}}) + "</plist>",
          "'sizeSpread' needs to keep 'size' from 0 to 1000"}},
        {"fast.plist", {"<plist>" + emitter({{"speed", "1e30"}}) + "</plist>", "'speed' needs a number from -10000"}},
        {"heavy.plist", {"<plist>" + emitter({{"gravity", "-1e30"}}) + "</plist>", "'gravity' needs a number"}},
        {"padded.plist", {padded, "262145 bytes, more than the 262144 that it may have"}},
        {"crowd.plist", {"<plist><array>" + crowd + "</array></plist>", "more than 5000 particles"}},
        {"colour.plist", {"<plist>" + emitter({{"colours", "red"}}) + "</plist>", "'red' is not a colour"}}};
    const auto expectRefused = [](const std::string& name, const std::string& reason) {
        // The second load runs only if the first gave nothing. It must fail as well, but without
        // adding a complaint.
        expectOneComplaint(name + ": " + reason,
                           [&] { EXPECT_FALSE(ParticleSystem::load(name) || ParticleSystem::load(name)); });
    };
    expectRefused("missing.plist", "no such file");
    // Each case has a file name of its own, because a name that was refused before may stay
    // silent.
    for (const auto& [name, file] : files)
    {
        write(name, file.first);
        expectRefused(name, file.second);
    }

    // A lost picture does not stop the effect from loading, or play would throw. It draws nothing,
    // and a second of frames still makes only one complaint.
    expectOneComplaint("lost.png", [&] {
        play(emitter({{"pictures", "lost.png"}}));
        pass(1s);
        EXPECT_TRUE(litBox().isEmpty());
    });
}
} // namespace
} // namespace engine
