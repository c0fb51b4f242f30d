#include "engine/Skeleton.h"

#include "Fixture.h"

namespace engine
{
namespace
{
constexpr std::string_view puppet = R"({
  "bones": [{"name": "body", "y": -10}, {"name": "arm", "parent": "body", "x": 10}],
  "parts": [{"name": "hand", "bone": "arm", "region": "topRight", "y": 20}],
  "animations": {
    "wave":  {"duration": 1, "tracks": [{"bone": "body", "property": "rotation", "keys": [[0, 0], [1, 90]]}]},
    "slide": {"duration": 1, "tracks": [{"bone": "arm", "property": "x", "curve": "linear", "keys": [[0, 0], [1, 32]]}]},
    "ease":  {"duration": 1, "tracks": [{"bone": "arm", "property": "x", "keys": [[0, 0], [1, 32]]}]},
    "hop":   {"duration": 1, "tracks": [{"bone": "arm", "property": "x", "curve": "step", "keys": [[0, 2], [1, 32]]}]},
    "fade":  {"duration": 1, "tracks": [{"part": "hand", "property": "opacity", "keys": [[0, 1], [1, 0]]}]}
  }
})";

class SkeletonTest : public Fixture
{
protected:
    static constexpr Vec2 handAtRest{60, 60};

    SkeletonTest()
    {
        Image page{.size = {40, 40}, .pixels = {}};
        for (int row = 0; row < 40; ++row)
            for (int x = 0; x < 40; ++x)
                page.pixels.push_back(row < 20 && x >= 20 ? red : green);
        EXPECT_TRUE(page.savePng(folder / "page.png"));
        write("good.atlas", "page.png\ntopLeft 0 0 10 10\n\ntopRight 10 0 10 10\n");
        write("good.json", puppet);
    }

    static Skeleton& add(const std::string& json = "good.json", const std::string& atlas = "good.atlas")
    {
        Skeleton& skeleton = scene().addChild(std::make_unique<Skeleton>(json, atlas));
        skeleton.setPosition(centre);
        return skeleton;
    }

    static void expectNothingBut(const std::string& culprit, const std::string& json, const std::string& atlas)
    {
        expectOneComplaint(culprit, [&] {
            add(json, atlas).play("wave", Skeleton::Play::Looping);
            tick();
            EXPECT_TRUE(litBox().isEmpty()) << culprit;
        });
    }
};

TEST_F(SkeletonTest, APartShowsItsRegionAndFollowsEveryBoneAboveIt)
{
    Skeleton& skeleton = add();
    EXPECT_EQ(pixel(handAtRest), red);
    EXPECT_EQ(litBox().centre(), handAtRest);
    EXPECT_EQ(litBox().size(), Vec2(10));

    skeleton.play("wave", Skeleton::Play::Once);
    pass(5.5s);
    EXPECT_EQ(litBox().centre(), Vec2(70, 30));

    skeleton.play("fade", Skeleton::Play::Once);
    pass(0.5s);
    EXPECT_TRUE(near(pixel(handAtRest), {127, 0, 0, 255}));
}

TEST_F(SkeletonTest, TracksLoopAlongTheirCurves)
{
    Skeleton& skeleton = add();
    for (const auto& [name, shift] : {std::pair{"slide", 8}, {"ease", 5}, {"hop", 2}, {"unknown", 0}})
    {
        skeleton.play(name, Skeleton::Play::Looping);
        pass(3.25s);
        EXPECT_EQ(litBox().centre(), handAtRest + Vec2(shift, 0)) << name;
    }
}

TEST_F(SkeletonTest, ABadSkeletonIsReportedAndDrawsNothing)
{
    expectNothingBut("missing.json", "missing.json", "good.atlas");
    const std::map<std::string, std::pair<std::string, std::string>> slips{
        {"syntax.json", {"]", "\n"}},
        {"type.json", {"-10", "\"low\""}},
        {"own-parent.json", {R"("parent": "body")", R"("parent": "arm")"}},
        {"region.json", {"topRight", "nowhere"}},
        {"property.json", {"rotation", "flavour"}},
        {"duration.json", {R"("duration": 1)", R"("duration": 0)"}},
        {"no-keys.json", {"[0, 0], [1, 90]", ""}},
        {"short-key.json", {"[1, 90]", "[1]"}},
        {"key-order.json", {"[1, 90]", "[-1, 90]"}}};
    for (const auto& [name, slip] : slips)
    {
        write(name, std::string(puppet).replace(puppet.find(slip.first), slip.first.size(), slip.second));
        expectNothingBut(name, name, "good.atlas");
    }
}

TEST_F(SkeletonTest, ABadAtlasIsReportedAndDrawsNothing)
{
    write("empty.atlas", "");
    write("short.atlas", "page.png\ntopRight 10 0\n");
    for (const char* name : {"missing.atlas", "empty.atlas", "short.atlas"})
        expectNothingBut(name, "good.json", name);

    write("pageless.atlas", "lost.png\ntopRight 10 0 10 10\n");
    expectNothingBut("lost.png", "good.json", "pageless.atlas");
}
} // namespace
} // namespace engine
