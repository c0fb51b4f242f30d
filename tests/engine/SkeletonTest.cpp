/*
 * Poses a small puppet and checks where its one visible part ends up, then damages its files one
 * slip at a time. The fixture's constructor writes a page picture, an atlas that names regions of
 * it and the skeleton that uses them; add loads the pair and places it at the centre. The tests of
 * bad files go through expectNothingBut, which wants exactly one complaint and an empty picture.
 * Since it looks at the whole scene, nothing else may be lit when it runs.
 */
#include "engine/Skeleton.h"

#include "Fixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

namespace engine
{
namespace
{
// The tests replace pieces of this text by searching for them, and one expects an error at a given
// line and column, so changes to its wording or line breaks reach further than the puppet itself.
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
    // From the centre (50, 50), body goes down 10, arm goes right 10 and hand goes up 20.
    static constexpr Vec2 handAtRest{60, 60};

    SkeletonTest()
    {
        // Only the top right quarter is red, so a region cut from the wrong place shows up as
        // green.
        Image page{.size = {40, 40}, .pixels = {}};
        for (int row = 0; row < 40; ++row)
            for (int x = 0; x < 40; ++x)
                page.pixels.push_back(row < 20 && x >= 20 ? red : green);
        EXPECT_TRUE(page.savePng(folder / "page.png"));
        // The atlas counts in units of two page pixels: topRight starts at 10 and is 10 wide,
        // which takes pixels 20 to 40 of the page, its red quarter. Blank lines between regions
        // are allowed.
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
            // Playing and drawing a skeleton that failed to load must neither crash nor add a
            // second complaint.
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
    // The animation is long over and holds its last key, body turned clockwise by 90. The arm's
    // (10, 0) becomes (0, -10) and the hand's (0, 20) becomes (20, 0), so from body at (50, 40)
    // the hand reaches (70, 30).
    EXPECT_EQ(litBox().centre(), Vec2(70, 30));

    skeleton.play("fade", Skeleton::Play::Once);
    pass(0.5s);
    // The hand is back at its place of rest, so starting an animation drops the pose that the one
    // before it left.
    EXPECT_TRUE(near(pixel(handAtRest), {127, 0, 0, 255}));
}

TEST_F(SkeletonTest, TracksLoopAlongTheirCurves)
{
    Skeleton& skeleton = add();
    // After 3.25 seconds a looping second stands at 0.25. Linear gives 32 * 0.25 = 8; the default
    // curve, 3t² - 2t³, gives 0.15625 of 32, which is 5; step holds the first key's 2. An unknown
    // name shows the pose of rest, without the shift that hop left.
    for (const auto& [name, shift] : {std::pair{"slide", 8}, {"ease", 5}, {"hop", 2}, {"unknown", 0}})
    {
        skeleton.play(name, Skeleton::Play::Looping);
        pass(3.25s);
        EXPECT_EQ(litBox().centre(), handAtRest + Vec2(shift, 0)) << name;
    }
}

TEST_F(SkeletonTest, ABadSkeletonIsReportedWithTheKeyAndDrawsNothing)
{
    expectNothingBut("missing.json: no such file", "missing.json", "good.atlas");
    struct Slip
    {
        std::string before, after, complaint;
    };
    const std::string track = " of track 1 of animation 'wave'";
    const std::map<std::string, Slip> slips{
        {"syntax.json", {"]", "\n", "JSON parse error at line 4, column 10"}},
        {"type.json", {"-10", "\"low\"", "'y' of bone 'body' needs a number from -10000 to 10000"}},
        {"far.json", {R"("x": 10)", R"("x": 1e308)", "'x' of bone 'arm' needs a number"}},
        {"beyond.json", {R"("x": 10)", R"("x": 1e309)", "JSON number overflow parsing '1e309'"}},
        {"padded.json",
         {"}\n}", "}\n}" + std::string(1 << 20, ' '),
          std::to_string(puppet.size() + (1 << 20)) + " bytes, more than the 1048576 that it may have"}},
        {"unnamed.json", {R"("name": "arm")", R"("name": 2)", "'name' of a bone needs to be text"}},
        {"own-parent.json", {R"("parent": "body")", R"("parent": "arm")", "'parent' of bone 'arm' is 'arm'"}},
        {"region.json", {"topRight", "nowhere", "'region' of part 'hand' is 'nowhere', which is not defined"}},
        {"property.json", {"rotation", "flavour", "'property'" + track + " is 'flavour'"}},
        {"duration.json", {R"("duration": 1)", R"("duration": 0)", "'duration' of animation 'wave' needs to be more"}},
        {"endless.json", {R"("duration": 1)", R"("duration": 1e300)", "'duration' of animation 'wave' needs a number"}},
        {"no-keys.json", {"[0, 0], [1, 90]", "", "'keys'" + track + " needs keys"}},
        {"short-key.json", {"[1, 90]", "[1]", "each of 'keys'" + track + " needs a time and a value"}},
        {"far-key.json", {"[1, 90]", "[1, 1e30]", "each of 'keys'" + track + " needs a number"}},
        {"key-order.json", {"[1, 90]", "[-1, 90]", "'keys'" + track + " needs keys, in order of time"}}};
    for (const auto& [name, slip] : slips)
    {
        // The text in before has to occur in puppet: otherwise find gives npos and replace throws.
        write(name, std::string(puppet).replace(puppet.find(slip.before), slip.before.size(), slip.after));
        expectNothingBut(name + ": " + slip.complaint, name, "good.atlas");
    }
}

TEST_F(SkeletonTest, ASkeletonMayHaveAHundredBonesAndAHundredPartsButNoMore)
{
    // Bones in one chain, each with a part on it.
    const auto chain = [](int bones, int parts) {
        nlohmann::json json{{"bones", nlohmann::json::array()},
                            {"parts", nlohmann::json::array()},
                            {"animations", nlohmann::json::object()}};
        // Each bone but the first names the one before it as its parent, so the chain is as deep
        // as it is long.
        for (int bone = 0; bone < bones; ++bone)
            json["bones"].push_back(
                bone == 0 ? nlohmann::json{{"name", "0"}}
                          : nlohmann::json{{"name", std::to_string(bone)}, {"parent", std::to_string(bone - 1)}});
        // The remainder spreads the parts over the bones and starts again at bone 0 when there are
        // more parts than bones.
        for (int part = 0; part < parts; ++part)
            json["parts"].push_back(
                {{"name", std::to_string(part)}, {"bone", std::to_string(part % bones)}, {"region", "topRight"}});
        return json.dump();
    };
    write("most.json", chain(100, 100));
    Skeleton& most = add("most.json");
    // No bone or part has an offset, so all hundred parts lie on the centre.
    EXPECT_EQ(pixel(centre), red);
    // The checks below need an empty picture, which this skeleton would spoil.
    most.remove();

    // Each of the two files breaks one limit and keeps the other, so the complaint can only come
    // from the list it names.
    write("bones.json", chain(101, 1));
    expectNothingBut("bones.json: 'bones' of the skeleton lists 101, more than the 100 that it may have", "bones.json",
                     "good.atlas");
    write("parts.json", chain(1, 101));
    expectNothingBut("parts.json: 'parts' of the skeleton lists 101, more than the 100 that it may have", "parts.json",
                     "good.atlas");
}

TEST_F(SkeletonTest, ABadAtlasIsReportedAndDrawsNothing)
{
    const std::string numbers = "region 'topRight' needs four numbers";
    std::string padded = read("good.atlas");
    // Blank lines do no harm in an atlas, so the length is all that is wrong with this one.
    padded.resize(64 * 1024 + 1, '\n');
    std::string noise(2000, ' ');
    std::ranges::generate(noise, std::mt19937(7));
    const std::map<std::string, std::pair<std::string, std::string>> atlases{
        {"empty.atlas", {"", "it lists no region"}},
        {"short.atlas", {"page.png\ntopRight 10 0\n", numbers}},
        {"vast.atlas", {"page.png\ntopRight 10 0 1e30 10\n", numbers}},
        {"beyond.atlas", {"page.png\ntopRight 2040 0 10 10\n", numbers}},
        {"negative.atlas", {"page.png\ntopRight 10 0 -10 10\n", numbers}},
        {"padded.atlas", {padded, "65537 bytes, more than the 65536 that it may have"}},
        {"noise.atlas", {noise, "region '"}}}; // and the line that quotes it is still text
    expectNothingBut("missing.atlas: no such file", "good.json", "missing.atlas");
    for (const auto& [name, atlas] : atlases)
    {
        write(name, atlas.first);
        expectNothingBut(name + ": " + atlas.second, "good.json", name);
    }

    // Here the atlas itself is sound, so the complaint names the page that it asks for.
    write("pageless.atlas", "lost.png\ntopRight 10 0 10 10\n");
    expectNothingBut("lost.png", "good.json", "pageless.atlas");

    // The page is there, but an atlas may only name a file of the asset folder.
    const std::map<std::string, std::string> astray{{"outside.atlas", "../" + folder.filename().string() + "/page.png"},
                                                    {"absolute.atlas", (folder / "page.png").string()}};
    // Both names lead to the page that the constructor wrote, so it is the form of the name that
    // is refused, not a lack of the file.
    for (const auto& [name, page] : astray)
    {
        write(name, page + "\ntopRight 10 0 10 10\n");
        expectNothingBut(page + ": not the name of a file in the asset folder", "good.json", name);
    }
}
} // namespace
} // namespace engine
