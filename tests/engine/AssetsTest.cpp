#include "Fixture.h"
#include "engine/Label.h"
#include "support/Camera.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace engine
{
namespace
{
using AssetsTest = Fixture;

/// A picture of 8-bit RGBA whose compressed data is `rows`, filter bytes and all, however long that is.
std::string pngOf(glm::ivec2 size, std::string_view rows)
{
    const auto bigEndian = [](std::uint32_t value) {
        std::string bytes;
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>(value >> shift & 255U);
        return bytes;
    };
    const auto chunk = [&](std::string_view type, const std::string& data) {
        const std::string typed = std::string(type) + data;
        const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
        return bigEndian(static_cast<std::uint32_t>(data.size())) + typed +
               bigEndian(static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(typed.size()))));
    };
    std::string compressed(compressBound(rows.size()), '\0');
    uLongf length = compressed.size();
    compress(reinterpret_cast<Bytef*>(compressed.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    compressed.resize(length);
    const std::string header = bigEndian(static_cast<std::uint32_t>(size.x)) +
                               bigEndian(static_cast<std::uint32_t>(size.y)) + std::string{8, 6, 0, 0, 0};
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", compressed) + chunk("IEND", "");
}

TEST_F(AssetsTest, EmptyingTheCacheSparesPicturesInUseAndFramesStillToCome)
{
    Assets& assets = runtime().assets;
    for (const char* name : {"idle.png", "first.png", "last.png"})
        writePicture(name, {20, 20}, {green});
    Sprite& sprite = addSprite({red});
    sprite.animate().wait(1s).frames({"first.png", "last.png"}, 1s);
    const std::weak_ptr idle = assets.picture("idle.png");
    const std::weak_ptr shown = assets.picture(sprite.picture());
    const std::weak_ptr last = assets.picture("last.png");

    assets.releaseUnusedPictures();
    EXPECT_TRUE(idle.expired());
    EXPECT_EQ(assets.picture(sprite.picture()), shown.lock());
    EXPECT_EQ(assets.picture("last.png"), last.lock());
    EXPECT_EQ(pixel(centre), red);
    pass(3s);
    EXPECT_EQ(pixel(centre), green);
}

TEST_F(AssetsTest, APictureIsDecodedOnlyWhenItIsFirstSeen)
{
    Sprite& sprite = addSprite({red}, {20, 20}, {500, 50});
    EXPECT_TRUE(litBox().isEmpty());
    writePicture(sprite.picture(), {20, 20}, {green});
    sprite.setPosition(centre);
    EXPECT_EQ(pixel(centre), green);
}

TEST_F(AssetsTest, PicturesNewToAFrameAreDecodedSideBySideButNoneThatIsHidden)
{
    const Sprite& backdrop = addSprite({blue}, window);
    const Sprite& hidden = addSprite({green}, {20, 20}, {20, 20});
    const Sprite& lid = addSprite({red}, {40, 40}, {20, 20});
    const Sprite& throughTheGap = addSprite({green}, {20, 20}, {75, 50});
    const Sprite& gap = addSprite({red, clear, red}, {30, 30}, {75, 50});

    std::mutex guard;
    std::map<std::string, std::thread::id> decoders;
    for (const Sprite* sprite : {&backdrop, &hidden, &lid, &throughTheGap, &gap})
    {
        Texture& picture = *runtime().assets.picture(sprite->picture());
        picture.decode = [&, name = picture.name, decode = picture.decode](Image& into, std::size_t mostBytes) {
            std::this_thread::sleep_for(20ms); // long enough for every thread to take one
            decode(into, mostBytes);
            const std::scoped_lock lock(guard);
            decoders.emplace(name, std::this_thread::get_id());
        };
    }
    EXPECT_EQ(pixel({75, 50}), green); // found once the gap in front of it was known
    EXPECT_EQ(pixel({20, 20}), red);
    EXPECT_EQ(pixel({5, 90}), blue);
    EXPECT_EQ(decoders.size(), 4);
    EXPECT_TRUE(decoders.contains(throughTheGap.picture()));
    EXPECT_FALSE(decoders.contains(hidden.picture()));
    std::set<std::thread::id> threads;
    for (const auto& [name, thread] : decoders)
        threads.insert(thread);
    EXPECT_EQ(threads.size() > 1, std::thread::hardware_concurrency() > 1);
}

TEST_F(AssetsTest, APictureLongUnseenMakesRoomForOthersAndComesBack)
{
    Sprite& away = addSprite({red});
    Sprite& staying = addSprite({red}, {20, 20}, {10, 10});
    EXPECT_EQ(pixel(centre), red);
    away.hide();
    for (const Sprite* sprite : {&away, &staying})
        writePicture(sprite->picture(), {20, 20}, {green}); // shows which of them is decoded again

    for (int backdrop = 0; backdrop < 4; ++backdrop)
    {
        addSprite({clear}, {1136, 640});
        EXPECT_EQ(pixel({10, 10}), red);
    }
    away.show();
    EXPECT_EQ(pixel(centre), green);
}

TEST_F(AssetsTest, AKeptPictureIsDecodedOnceForTheRestOfTheGame)
{
    Sprite& first = addSprite({red});
    first.keepPicture();
    EXPECT_EQ(pixel(centre), red);
    const std::string name = first.picture();
    first.remove();
    tick();
    runtime().assets.releaseUnusedPictures();
    writePicture(name, {20, 20}, {green}); // shows whether it is decoded again

    for (int backdrop = 0; backdrop < 4; ++backdrop)
    {
        addSprite({clear}, {1136, 640});
        EXPECT_TRUE(litBox().isEmpty());
    }
    scene().addChild(std::make_unique<Sprite>(name)).setPosition(centre);
    EXPECT_EQ(pixel(centre), red);
}

TEST_F(AssetsTest, APictureDecodedAheadIsShownFromWhatWasDecodedWhileThatIsHeld)
{
    Assets& assets = runtime().assets;
    Sprite& held = addSprite({green});
    Sprite& dropped = addSprite({green}, {20, 20}, {20, 20});
    std::optional<Assets::Ahead> ahead = assets.decodeAhead(held.picture());
    ASSERT_TRUE(ahead->pixels);
    EXPECT_EQ(ahead->picture, assets.picture(held.picture()));
    EXPECT_EQ(assets.heldAhead(held.picture()).pixels, ahead->pixels);
    EXPECT_EQ(assets.decodeAhead(held.picture()).pixels, ahead->pixels); // not again while held
    assets.decodeAhead(dropped.picture()).pixels->wait();                // and let go of at once
    ahead->pixels->wait();
    for (const Sprite* sprite : {&held, &dropped})
        writePicture(sprite->picture(), {20, 20}, {red}); // shows whether the file is read again

    EXPECT_EQ(pixel(centre), green);
    EXPECT_EQ(pixel({20, 20}), red);
    ahead.reset();
    EXPECT_FALSE(assets.decodeAhead(held.picture()).pixels); // on show, there is nothing to decode

    // Once it has made room for others, it comes back from its file.
    held.hide();
    for (int backdrop = 0; backdrop < 4; ++backdrop)
    {
        addSprite({clear}, {1136, 640});
        EXPECT_EQ(pixel({20, 20}), red);
    }
    held.show();
    EXPECT_EQ(pixel(centre), red);
}

TEST_F(AssetsTest, ABadPictureIsReportedOnceWithWhyAndDrawsNothing)
{
    writePicture("good.png", {20, 20}, {red, green, blue});
    const std::string good = read("good.png");
    write("empty.png", "");
    write("text.png", "This is a letter, and no picture at all.");
    write("cut.png", good.substr(0, good.size() / 2));
    write("scrambled.png", std::string(good).replace(good.size() / 2, 8, "scramble"));
    write("vast.png", pngOf({16384, 16384}, ""));
    write("wide.png", pngOf({4097, 2}, ""));
    // zlib inflates whatever follows the last row: here noise, which no compression shortens.
    constexpr std::ptrdiff_t rowBytes = std::ptrdiff_t{16} * (1 + 16 * 4);
    std::string rows(rowBytes + 20'000, '\0');
    std::generate(rows.begin() + rowBytes, rows.end(), std::mt19937(7));
    write("long.png", pngOf({16, 16}, rows));
    std::filesystem::create_directory(folder / "folder.png");

    const std::map<std::string, std::string> reasons{{"missing.png", "no such file"},
                                                     {"empty.png", "not a PNG picture"},
                                                     {"text.png", "not a PNG picture"},
                                                     {"cut.png", "cut short"},
                                                     {"scrambled.png", ""},
                                                     {"vast.png", "16384x16384 pixels, more than 4096 a side"},
                                                     {"wide.png", "4097x2 pixels"},
                                                     {"long.png", "far longer than its 16x16 pixels could need"},
                                                     {"folder.png", "a folder, not a file"}};
    for (const auto& entry : reasons)
    {
        const std::string& name = entry.first;
        std::string complaint = name + ": ";
        complaint += entry.second;
        expectOneComplaint(complaint, [&] {
            for (int visit = 0; visit < 2; ++visit)
            {
                Sprite& sprite = scene().addChild(std::make_unique<Sprite>(name));
                sprite.setPosition(centre);
                EXPECT_TRUE(litBox().isEmpty());
                sprite.remove();
                tick();
                runtime().assets.releaseUnusedPictures();
            }
        });
        // The window's icon is read whole, with no sprite, and is refused in the same words.
        expectOneComplaint(complaint, [&] {
            EXPECT_FALSE(Assets(folder).attempt(name, [](const auto& file) { Image::loadPng(file); }));
        });
    }
    addSprite({red});
    EXPECT_EQ(pixel(centre), red);
}

TEST_F(AssetsTest, APictureChangedSinceItWasNamedIsCheckedAsItIsDecoded)
{
    Sprite& sprite = addSprite({red});
    write(sprite.picture(), pngOf({4097, 4097}, ""));
    expectOneComplaint(sprite.picture() + ": 4097x4097 pixels, more than 4096 a side",
                       [&] { EXPECT_TRUE(litBox().isEmpty()); });
}

TEST_F(AssetsTest, PicturesThatWouldTakeMoreThanTheirLimitAtOnceAreRefusedOnceAndShowWhenThereIsRoomAgain)
{
    Display& display = support::camera();
    display.limitPictures(1'000'000);
    std::vector<Sprite*> shown; // each of 400x400 pixels, which take 640 KB
    for (const auto& [colour, x] : {std::pair{red, 20.0f}, {green, 50.0f}, {blue, 80.0f}})
    {
        shown.push_back(&addSprite({colour}, {200, 200}, {x, 50}));
        shown.back()->setScale(0.1f);
    }
    testing::internal::CaptureStderr();
    const Image first = frame();
    const std::string complaints = testing::internal::GetCapturedStderr();
    // The newcomers are taken from the front.
    EXPECT_EQ(first.at(80, 50), blue);
    EXPECT_EQ(first.at(50, 50), black);
    EXPECT_EQ(first.at(20, 50), black);
    for (const Sprite* refused : {shown[0], shown[1]})
        EXPECT_THAT(complaints, testing::HasSubstr(refused->picture() + " until others make room: 400x400 pixels, "
                                                                        "more than the pictures on show"));
    EXPECT_EQ(std::ranges::count(complaints, '\n'), 2) << complaints;

    // As the others go, each has room in turn, and says no more.
    testing::internal::CaptureStderr();
    EXPECT_EQ(pixel({50, 50}), black);
    shown[2]->remove();
    tick();
    runtime().assets.releaseUnusedPictures();
    const Image second = frame();
    EXPECT_EQ(second.at(50, 50), green);
    EXPECT_EQ(second.at(20, 50), black);
    shown[1]->remove();
    tick();
    runtime().assets.releaseUnusedPictures();
    EXPECT_EQ(pixel({20, 50}), red);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(runtime().assets.failed(), testing::IsEmpty());
    display.limitPictures();
}

TEST_F(AssetsTest, ABadFontIsReportedOnceAndDrawsNothing)
{
    copyGameAsset("ARLRDBD_0.TTF");
    write("empty.ttf", "");
    write("text.ttf", "This is a letter, and no font at all.");
    write("cut.ttf", read("ARLRDBD_0.TTF").substr(0, 500));
    for (const char* name : {"missing.ttf", "empty.ttf", "text.ttf", "cut.ttf"})
        expectOneComplaint(name, [&] {
            Label& label = scene().addChild(std::make_unique<Label>(name, 30));
            label.setPosition(centre);
            label.setText("Yum");
            label.setText("Yummy");
            EXPECT_TRUE(litBox().isEmpty());
        });
}

TEST_F(AssetsTest, APictureThatIsALinkToItselfSaysSo)
{
    std::filesystem::create_symlink("loop.png", folder / "loop.png");
    expectOneComplaint("loop.png: a symbolic link that leads round in a circle", [&] {
        scene().addChild(std::make_unique<Sprite>("loop.png")).setPosition(centre);
        EXPECT_TRUE(litBox().isEmpty());
    });
}
} // namespace
} // namespace engine
