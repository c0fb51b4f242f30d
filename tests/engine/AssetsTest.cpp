/*
 * Checks how pictures and fonts are found, decoded, shared, let go of and refused, judging by the
 * pixels drawn and the complaints on standard error. The functions at the top build PNG files,
 * either byte by byte with zlib, so that they can be damaged or oversized at will, or through
 * libpng for the ordinary kinds. Many tests rewrite a picture's file in another colour: the old
 * colour on screen then means that decoded pixels were kept, the new one that the file was read
 * again. Drawing is what sets off decoding, so pixel(), litBox() and frame() are steps of a test
 * and not mere readings.
 */
#include "Fixture.h"
#include "engine/Label.h"
#include "support/Camera.h"

#include <gmock/gmock.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <functional>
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
class AssetsTest : public Fixture
{
protected:
    /// Shows a new backdrop as large as the window four times, which makes room by letting go of what went unseen the
    /// longest, and runs `check` after each.
    void showBackdrops(const std::function<void()>& check)
    {
        for (int backdrop = 0; backdrop < 4; ++backdrop)
        {
            // Pictures have two pixels to the unit, so each backdrop is 2272x1280 pixels, about
            // 11.6 MB at four bytes a pixel. Being clear, it takes up room yet leaves what `check`
            // looks at in sight.
            addSprite({clear}, {1136, 640});
            check();
        }
    }
};

// Highest byte first, as PNG and zlib store their numbers: 4097 gives the bytes 0, 0, 16, 1.
std::string bigEndian(std::uint32_t value)
{
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift & 255U);
    return bytes;
}

// The length counts the data alone, while the checksum covers type and data. A chunk is thus 12
// bytes longer than its data, which the tests that damage a checksum by its place in the file rely
// on.
std::string chunk(std::string_view type, std::string_view data)
{
    const std::string typed = std::string(type) + std::string(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed +
           bigEndian(static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(typed.size()))));
}

/// A picture of 8-bit RGBA whose image data is `compressed` as it stands, after the chunks of `notes`.
std::string pngWith(glm::ivec2 size, std::string_view compressed, bool interlaced = false, std::string_view notes = "")
{
    // After the size come 8 bits a sample, colour type 6 for RGBA, the standard compression and
    // filtering, and 1 or 0 for interlacing. The braces make a list of characters, so the zeros
    // are kept.
    const std::string header = bigEndian(static_cast<std::uint32_t>(size.x)) +
                               bigEndian(static_cast<std::uint32_t>(size.y)) +
                               std::string{8, 6, 0, 0, static_cast<char>(interlaced)};
    // The notes stand between header and image data, so a reader has to get past them before it
    // comes to any pixel.
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + std::string(notes) + chunk("IDAT", compressed) +
           chunk("IEND", "");
}

/// A picture of 8-bit RGBA whose compressed data is `rows`, filter bytes and all, however long that is.
std::string pngOf(glm::ivec2 size, std::string_view rows)
{
    // compressBound gives the most that the result can take; compress then sets `length` to what
    // it did take. `rows` need not match `size`: an empty one makes a file whose header promises
    // pixels that are not there.
    std::string compressed(compressBound(rows.size()), '\0');
    uLongf length = compressed.size();
    compress(reinterpret_cast<Bytef*>(compressed.data()), &length, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    compressed.resize(length);
    return pngWith(size, compressed);
}

/// Deflated data that needs nothing before it and may be followed by more.
std::string deflatedAlone(std::string_view data)
{
    z_stream stream{};
    // The negative window size asks for bare deflate data, with neither zlib's header nor its
    // checksum, so that pieces can be joined under one header and one sum.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string deflated(deflateBound(&stream, data.size()) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data())); // which zlib only reads
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data());
    stream.avail_out = static_cast<uInt>(deflated.size());
    // A full flush ends on a whole byte, does not mark the data as finished and forgets what came
    // before. That is what lets rowsThenZeros put the same piece down many times over.
    deflate(&stream, Z_FULL_FLUSH);
    deflated.resize(deflated.size() - stream.avail_out);
    deflateEnd(&stream);
    return deflated;
}

/// Compressed data of `rows` followed by that many mebibytes of zeros, a kilobyte each, with its checksum.
std::string rowsThenZeros(std::string_view rows, int mebibytes)
{
    const std::string zeros(std::size_t{1} << 20, '\0');
    const std::string deflatedZeros = deflatedAlone(zeros);
    const uLong zerosSum = adler32(1, reinterpret_cast<const Bytef*>(zeros.data()), static_cast<uInt>(zeros.size()));
    uLong sum = adler32(1, reinterpret_cast<const Bytef*>(rows.data()), static_cast<uInt>(rows.size()));
    std::string compressed = "\x78\x01" + deflatedAlone(rows);
    for (int mebibyte = 0; mebibyte < mebibytes; ++mebibyte)
    {
        compressed += deflatedZeros;
        // Works out the checksum of the joined data from the two sums and the length added, so
        // gigabytes of zeros are neither held in memory nor gone through.
        sum = adler32_combine(sum, zerosSum, static_cast<z_off_t>(zeros.size()));
    }
    // Two characters, not a count and a filler. The bits of 3 say that this block is the last and
    // uses the fixed codes, and the zeros after them are its end mark. The checksum of the
    // uncompressed data closes the stream.
    return compressed + std::string{3, 0} + bigEndian(static_cast<std::uint32_t>(sum)); // an empty last block
}

/// The picture in a PNG of that colour type and bit depth, written by libpng, in sRGB. Only what is clear in it is
/// black, and a grey picture shows white where it is not clear.
std::string pngAs(const Image& picture, int type, int depth, bool interlaced)
{
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    const glm::uvec2 size = picture.size;
    png_set_IHDR(png, info, size.x, size.y, depth, type, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Each colour once, in the order of first sight; a pixel's place in this list is its sample in
    // a palette picture, so a depth of 4 allows for 16 colours.
    std::vector<Colour> palette;
    for (const Colour colour : picture.pixels)
        if (std::ranges::find(palette, colour) == palette.end())
            palette.push_back(colour);
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    for (const Colour colour : palette)
    {
        colours.push_back({colour.r, colour.g, colour.b});
        alphas.push_back(colour.a);
    }
    // Types without an alpha channel can name one colour as clear. All zeros names black, which is
    // why no other pixel of such a picture may be black.
    png_color_16 clearColour{};
    if (type == PNG_COLOR_TYPE_PALETTE)
    {
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    }
    else if ((type & PNG_COLOR_MASK_ALPHA) == 0)
        png_set_tRNS(png, info, nullptr, 0, &clearColour);
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(png, info);
    // Lets the rows below hold one sample a byte at any depth under 8; libpng packs them together.
    if (depth < 8)
        png_set_packing(png);

    const int top = (1 << depth) - 1;
    std::vector<std::vector<png_byte>> rows(size.y);
    for (std::size_t pixel = 0; pixel < picture.pixels.size(); ++pixel)
    {
        const Colour colour = picture.pixels[pixel];
        std::vector<png_byte>& row = rows[pixel / size.x];
        const auto index = static_cast<int>(std::ranges::find(palette, colour) - palette.begin());
        const int grey = colour == clear ? 0 : top;
        // Stretches 0 to 255 over the range of the depth. At 16 bits, where `top` is 65535, 128
        // becomes 32896, written below as the bytes 128 and 128; at 8 bits it stays 128.
        std::vector<int> samples{colour.r * top / 255, colour.g * top / 255, colour.b * top / 255,
                                 colour.a * top / 255};
        if ((type & PNG_COLOR_MASK_COLOR) == 0)
            samples = {grey, samples[3]};
        if ((type & PNG_COLOR_MASK_ALPHA) == 0)
            samples.pop_back();
        // Comes last because it replaces the whole list: a palette type also has the colour bit
        // set and no alpha bit, so until here it has been treated as plain RGB.
        if (type == PNG_COLOR_TYPE_PALETTE)
            samples = {index};
        for (const int sample : samples)
        {
            if (depth == 16)
                row.push_back(static_cast<png_byte>(sample >> 8));
            row.push_back(static_cast<png_byte>(sample));
        }
    }
    std::vector<png_bytep> starts;
    starts.reserve(rows.size());
    for (std::vector<png_byte>& row : rows)
        starts.push_back(row.data());
    if (interlaced)
        png_set_interlace_handling(png);
    png_write_image(png, starts.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

TEST_F(AssetsTest, EmptyingTheCacheSparesPicturesInUseAndFramesStillToCome)
{
    Assets& assets = runtime().assets;
    for (const char* name : {"idle.png", "first.png", "last.png"})
        writePicture(name, {20, 20}, {green});
    Sprite& sprite = addSprite({red});
    sprite.animate().wait(1s).frames({"first.png", "last.png"}, 1s);
    // Weak pointers, so that the test does not itself keep the pictures in use. last.png is needed
    // by nothing but the frames that the animation has still to show.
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
    // At x = 500 the sprite is out of the window. The frame drawn by litBox() must leave its file
    // unread, or the red would have been decoded before the file turns green.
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
    // The lid is 40 wide and the sprite beneath it 20, so nothing of that one can show. The clear
    // middle of `gap`, by contrast, leaves the sprite behind it in sight.
    const Sprite& lid = addSprite({red}, {40, 40}, {20, 20});
    const Sprite& throughTheGap = addSprite({green}, {20, 20}, {75, 50});
    const Sprite& gap = addSprite({red, clear, red}, {30, 30}, {75, 50});

    std::mutex guard;
    std::map<std::string, std::thread::id> decoders;
    for (const Sprite* sprite : {&backdrop, &hidden, &lid, &throughTheGap, &gap})
    {
        Texture& picture = *runtime().assets.picture(sprite->picture());
        // Wraps the picture's own decoder, which the capture copies before the assignment replaces
        // it, to note the thread that ran it. The wrappers run on several threads at once, hence
        // the lock around the map.
        picture.decode = [&, name = picture.name, decode = picture.decode](Image& into, std::size_t mostBytes) {
            std::this_thread::sleep_for(20ms); // long enough for every thread to take one
            const std::optional<glm::ivec2> tooLarge = decode(into, mostBytes);
            const std::scoped_lock lock(guard);
            decoders.emplace(name, std::this_thread::get_id());
            return tooLarge;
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
    // With one processor a single thread may do all the work; with more, the four pictures must
    // have been shared out.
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

    // This sprite is drawn in each of these frames, so it is never the one unseen the longest. Had
    // its pixels been let go of, it would have come back green.
    showBackdrops([&] { EXPECT_EQ(pixel({10, 10}), red); });
    away.show();
    EXPECT_EQ(pixel(centre), green);
}

TEST_F(AssetsTest, AKeptPictureIsDecodedOnceForTheRestOfTheGame)
{
    Sprite& first = addSprite({red});
    first.keepPicture();
    EXPECT_EQ(pixel(centre), red);
    const std::string name = first.picture();
    // With the sprite gone, a tick passed and the cache emptied, nothing but the request to keep
    // it can hold the picture.
    first.remove();
    tick();
    runtime().assets.releaseUnusedPictures();
    writePicture(name, {20, 20}, {green}); // shows whether it is decoded again

    showBackdrops([&] { EXPECT_TRUE(litBox().isEmpty()); });
    scene().addChild(std::make_unique<Sprite>(name)).setPosition(centre);
    EXPECT_EQ(pixel(centre), red);
}

TEST_F(AssetsTest, APictureDecodedAheadIsShownFromWhatWasDecodedWhileThatIsHeld)
{
    Assets& assets = runtime().assets;
    Sprite& held = addSprite({green});
    Sprite& dropped = addSprite({green}, {20, 20}, {20, 20});
    // In an optional, so that the test can choose the moment at which it lets go.
    std::optional<Assets::Ahead> ahead = assets.decodeAhead(held.picture());
    ASSERT_TRUE(ahead->pixels);
    EXPECT_EQ(ahead->picture, assets.picture(held.picture()));
    EXPECT_EQ(assets.heldAhead(held.picture()).pixels, ahead->pixels);
    EXPECT_EQ(assets.decodeAhead(held.picture()).pixels, ahead->pixels); // not again while held
    assets.decodeAhead(dropped.picture()).pixels->wait();                // and let go of at once
    // Both decodings must be over before the files change, or they might read the red ones and the
    // colours below would prove nothing.
    ahead->pixels->wait();
    for (const Sprite* sprite : {&held, &dropped})
        writePicture(sprite->picture(), {20, 20}, {red}); // shows whether the file is read again

    // The one still held is drawn from what was decoded ahead, in green. The other was let go of,
    // so its file is read again and gives red.
    EXPECT_EQ(pixel(centre), green);
    EXPECT_EQ(pixel({20, 20}), red);
    ahead.reset();
    EXPECT_FALSE(assets.decodeAhead(held.picture()).pixels); // on show, there is nothing to decode

    // Once it has made room for others, it comes back from its file.
    held.hide();
    showBackdrops([&] { EXPECT_EQ(pixel({20, 20}), red); });
    held.show();
    EXPECT_EQ(pixel(centre), red);
}

TEST_F(AssetsTest, APictureUploadedAlreadyStaysSoWhileAScreenAwaitsIt)
{
    Sprite& awaited = addSprite({green});
    EXPECT_EQ(pixel(centre), green);
    awaited.hide();
    writePicture(awaited.picture(), {20, 20}, {red}); // shows whether the file is read again

    // The picture has been drawn, so there is nothing to decode and `pixels` is empty. Holding
    // `ahead` must still keep it from making room for the backdrops, though it is hidden.
    std::optional<Assets::Ahead> ahead = runtime().assets.decodeAhead(awaited.picture());
    EXPECT_FALSE(ahead->pixels);
    showBackdrops([&] { EXPECT_TRUE(litBox().isEmpty()); });
    awaited.show();
    EXPECT_EQ(pixel(centre), green);

    // The same rounds without the hold: now the picture does make room, and comes back from the
    // rewritten file.
    ahead.reset();
    awaited.hide();
    showBackdrops([&] { EXPECT_TRUE(litBox().isEmpty()); });
    awaited.show();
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
    // No image data follows either header, so the size alone has to be the reason. The first would
    // take 1 GiB of pixels; the second is a single pixel over the limit of 4096.
    write("vast.png", pngOf({16384, 16384}, ""));
    write("wide.png", pngOf({4097, 2}, ""));
    // zlib inflates whatever follows the last row: here noise, which no compression shortens.
    constexpr std::ptrdiff_t rowBytes = std::ptrdiff_t{16} * (1 + 16 * 4);
    // Sixteen rows of a filter byte and 64 bytes of pixels make 1040 bytes, a complete clear
    // picture, and 20,000 bytes of noise follow. The fixed seed of the generator makes the same
    // file on each run.
    std::string rows(rowBytes + 20'000, '\0');
    std::generate(rows.begin() + rowBytes, rows.end(), std::mt19937(7));
    write("long.png", pngOf({16, 16}, rows));
    std::string checksum = good;
    // The end chunk has no data and so takes 12 bytes. The 13th from the end is therefore the last
    // byte of the checksum before it, of which one bit is flipped.
    checksum[checksum.size() - 13] ^= 1; // of the last image data, before the end chunk
    write("checksum.png", checksum);
    std::string tail =
        pngWith({16, 16}, rowsThenZeros(std::string(rowBytes, '\0'), 12)); // longer than libpng reads at once
    // The pixels are complete long before this byte, so the damage is found only if the rest of
    // the image data is read through as well.
    tail[tail.size() - 13] ^= 1;
    write("tail-checksum.png", tail);
    std::filesystem::create_directory(folder / "folder.png");

    // An empty reason asks for the name and the colon alone, as the wording for scrambled data is
    // left open.
    const std::map<std::string, std::string> reasons{{"missing.png", "no such file"},
                                                     {"empty.png", "not a PNG picture"},
                                                     {"text.png", "not a PNG picture"},
                                                     {"cut.png", "cut short"},
                                                     {"scrambled.png", ""},
                                                     {"vast.png", "16384x16384 pixels, more than 4096 a side"},
                                                     {"wide.png", "4097x2 pixels"},
                                                     {"long.png", "far longer than its 16x16 pixels could need"},
                                                     {"checksum.png", "IDAT: CRC error"},
                                                     {"tail-checksum.png", "IDAT: CRC error"},
                                                     {"folder.png", "a folder, not a file"}};
    for (const auto& entry : reasons)
    {
        const std::string& name = entry.first;
        std::string complaint = name + ": ";
        complaint += entry.second;
        expectOneComplaint(complaint, [&] {
            // The first visit ends with the sprite gone and the cache emptied, so the second asks
            // for the picture afresh, and even then there may be no second complaint.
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
            // A new Assets has not complained of anything yet, so it reports the file again
            // although the game's own has done so. The false result tells the caller that the
            // loading failed.
            EXPECT_FALSE(Assets(folder).attempt(name, [](const auto& file) { Image::loadPng(file); }));
        });
    }
    writePicture("locked.png", {20, 20}, {red});
    expectOneComplaint("locked.png: permission denied", [&] {
        withoutRightToRead("locked.png", [&] {
            EXPECT_FALSE(Assets(folder).attempt("locked.png", [](const auto& file) { Image::loadPng(file); }));
        });
    });
    addSprite({red});
    EXPECT_EQ(pixel(centre), red);
}

TEST_F(AssetsTest, EveryKindOfPngGivesItsPixels)
{
    Image picture{.size = {5, 3}, .pixels = {}};
    // Steps of three through seven colours give 0, 3, 6, 2, 5, 1, 4 and round again, so the 15
    // pixels hold each colour at least twice and no two neighbours in a row are alike.
    for (std::size_t pixel = 0; pixel < 15; ++pixel)
        picture.pixels.push_back(std::array{red, green, blue, white, clear, Colour{255, 128, 0, 255},
                                            Colour{0, 0, 255, 128}}[pixel * 3 % 7]);
    Image solid = picture; // for a PNG with no alpha channel, where one colour alone may be clear
    std::ranges::replace_if(
        solid.pixels, [](Colour colour) { return colour.a == 128; }, blue);
    Image silhouette = picture;
    std::ranges::replace_if(
        silhouette.pixels, [](Colour colour) { return colour != clear; }, white);

    struct Kind
    {
        std::string name;
        int type, depth;
        bool interlaced;
        const Image& pixels;
    };
    const std::vector<Kind> kinds{{"rgba.png", PNG_COLOR_TYPE_RGBA, 8, false, picture},
                                  {"interlaced.png", PNG_COLOR_TYPE_RGBA, 8, true, picture},
                                  {"rgb.png", PNG_COLOR_TYPE_RGB, 8, true, solid},
                                  {"deep.png", PNG_COLOR_TYPE_RGBA, 16, true, picture},
                                  {"palette.png", PNG_COLOR_TYPE_PALETTE, 4, true, picture},
                                  {"palette-8.png", PNG_COLOR_TYPE_PALETTE, 8, false, picture},
                                  {"grey-1.png", PNG_COLOR_TYPE_GRAY, 1, true, silhouette},
                                  {"grey.png", PNG_COLOR_TYPE_GRAY, 8, false, silhouette},
                                  {"grey-alpha.png", PNG_COLOR_TYPE_GRAY_ALPHA, 16, true, silhouette}};
    testing::internal::CaptureStderr();
    for (const Kind& kind : kinds)
    {
        write(kind.name, pngAs(kind.pixels, kind.type, kind.depth, kind.interlaced));
        const Image decoded = Image::loadPng(folder / kind.name);
        EXPECT_EQ(decoded.size, kind.pixels.size) << kind.name;
        EXPECT_EQ(decoded.pixels, kind.pixels.pixels) << kind.name;
    }
    // A damaged note before the pixels is passed over, and libpng's warning of it kept to itself.
    const std::string plain = pngAs(picture, PNG_COLOR_TYPE_RGBA, 8, false);
    // The length is given because the text holds a zero byte, which parts the keyword from the
    // note: 7 + 1 + 6 = 14.
    std::string note = chunk("tEXt", std::string("Comment\0a note", 14));
    note.back() ^= 1;
    // The signature takes 8 bytes and the header chunk 12 + 13 = 25, so 33 is the first place
    // after the header.
    write("noted.png", std::string(plain).insert(33, note));
    EXPECT_EQ(Image::loadPng(folder / "noted.png").pixels, picture.pixels);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AssetsTest, APictureTakesLittleMoreThanItsPixelsWhateverElseItHolds)
{
    // Each holds gigabytes of zeros, under the right checksums, in a file shorter than its pixels.
    constexpr int side = 1024;
    constexpr std::size_t rowBytes = 1 + side * 4;
    std::string rows(rowBytes * side, '\0');
    // Paints the last row red, stepping over its filter byte. Red in the last corner then proves
    // that the true rows were read to their end, and were not taken for part of the zeros that
    // follow.
    for (std::size_t x = 0; x < side; ++x)
        rows.replace(rowBytes * (side - 1) + 1 + x * 4, 4, "\xff\0\0\xff", 4);
    std::string notes;
    // One zero byte ends the keyword and the next names the compression. Each note unpacks to 7
    // MiB, so the 300 copies hold about 2 GiB, in roughly 7 KB of file apiece.
    const std::string note = chunk("zTXt", "Comment" + std::string(2, '\0') + rowsThenZeros("", 7));
    for (int copy = 0; copy < 300; ++copy)
        notes += note;
    struct Case
    {
        std::string name, file;
        Colour lastRow;
    };
    // Each pass of an interlaced picture reads on where the last left off: here, zeros all the way.
    const std::vector<Case> cases{{"after.png", pngWith({side, side}, rowsThenZeros(rows, 3 * 1024)), red},
                                  {"interlaced.png", pngWith({side, side}, rowsThenZeros("", 3 * 1024), true), clear},
                                  {"notes.png", pngWith({side, side}, rowsThenZeros(rows, 0), false, notes), red}};
    for (const auto& [name, file, lastRow] : cases)
    {
        write(name, file);
        const auto start = std::chrono::steady_clock::now();
        const Image image = Image::loadPng(folder / name);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << name << ": inflating them takes several seconds";
        EXPECT_EQ(image.at(0, 0), clear) << name;
        EXPECT_EQ(image.at(side - 1, side - 1), lastRow) << name;
    }
}

TEST_F(AssetsTest, APictureChangedSinceItWasNamedIsCheckedAsItIsDecoded)
{
    Sprite& sprite = addSprite({red});
    // The picture was named while its file was small, so the check of its size at that time has
    // passed. The new file comes before the first drawing, and decoding has to check again.
    write(sprite.picture(), pngOf({4097, 4097}, ""));
    expectOneComplaint(sprite.picture() + ": 4097x4097 pixels, more than 4096 a side",
                       [&] { EXPECT_TRUE(litBox().isEmpty()); });
}

TEST_F(AssetsTest, PicturesThatWouldTakeMoreThanTheirLimitAtOnceAreRefusedOnceAndShowWhenThereIsRoomAgain)
{
    Display& display = support::camera();
    // Room for one of the pictures below, at 640,000 bytes, but not for two, at 1,280,000.
    display.limitPictures(1'000'000);
    std::vector<Sprite*> shown; // each of 400x400 pixels, which take 640 KB
    for (const auto& [colour, x] : {std::pair{red, 20.0f}, {green, 50.0f}, {blue, 80.0f}})
    {
        shown.push_back(&addSprite({colour}, {200, 200}, {x, 50}));
        // Drawn 20 wide, the three stand side by side and none hides another. The scale does not
        // make their pixels take any less room.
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
    // Room comes free once the sprite is gone, a tick has passed and the unused picture has been
    // released.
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
    // Being refused for want of room does not count as a failure, or the pictures could not have
    // come back.
    EXPECT_THAT(runtime().assets.failed(), testing::IsEmpty());
    // The camera is not this test's own, so the limit must not be left on it for others.
    display.limitPictures();
}

TEST_F(AssetsTest, APictureGrownPastItsRoomSinceItWasNamedShowsWhenThereIsRoomButADamagedOneIsGivenUp)
{
    Display& display = support::camera();
    display.limitPictures(1'000'000);
    Sprite& large = addSprite({red}, {200, 200}, {20, 50}); // 400x400 pixels, which take 640 KB
    large.setScale(0.1f);
    EXPECT_EQ(pixel({20, 50}), red);

    // Named at 40x40 pixels, they are decoded at 320x320, which would take 410 KB of the 360 left, and cut short.
    const Sprite& grown = addSprite({green}, {20, 20}, {50, 50});
    // Four times the side since it was named: at 40x40 it took 6,400 bytes, which would have
    // fitted. Whether there is room can be told only from the size that decoding finds.
    writePicture(grown.picture(), {160, 160}, {green});
    const Sprite& damaged = addSprite({blue}, {20, 20}, {80, 50});
    const std::string whole = read(damaged.picture());
    write(damaged.picture(), whole.substr(0, whole.size() / 2));
    std::mutex guard;
    std::map<std::string, int> decoded;
    for (const Sprite* sprite : {&grown, &damaged})
    {
        Texture& picture = *runtime().assets.picture(sprite->picture());
        // Counts the calls. The lock is let go of before the real decoder runs, so that it guards
        // the map without making one picture wait for another.
        picture.decode = [&, name = picture.name, decode = picture.decode](Image& into, std::size_t mostBytes) {
            {
                const std::scoped_lock lock(guard);
                ++decoded[name];
            }
            return decode(into, mostBytes);
        };
    }
    testing::internal::CaptureStderr();
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(frame().at(50, 50), black);
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_THAT(complaints, testing::HasSubstr(grown.picture() + " until others make room: 320x320 pixels, more than "
                                                                 "the pictures on show may take with the others"));
    EXPECT_THAT(complaints, testing::HasSubstr(damaged.picture() + ": cut short"));
    EXPECT_EQ(std::ranges::count(complaints, '\n'), 2) << complaints;
    // Three frames, one attempt each: while nothing has made room, neither picture is decoded
    // again or complained of again.
    EXPECT_EQ(decoded, (std::map<std::string, int>{{grown.picture(), 1}, {damaged.picture(), 1}}));

    testing::internal::CaptureStderr();
    large.remove();
    tick();
    runtime().assets.releaseUnusedPictures();
    const Image alone = frame();
    EXPECT_EQ(alone.at(50, 50), green);
    EXPECT_EQ(alone.at(80, 50), black);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The room left by the large picture earns the grown one a second attempt. The damaged one
    // gets none, as room would not mend it, and it alone counts as failed.
    EXPECT_EQ(decoded, (std::map<std::string, int>{{grown.picture(), 2}, {damaged.picture(), 1}}));
    EXPECT_EQ(runtime().assets.failed(), (std::set<std::string, std::less<>>{damaged.picture()}));
    display.limitPictures();
}

TEST_F(AssetsTest, ABadFontIsReportedOnceAndDrawsNothing)
{
    copyGameAsset("ARLRDBD_0.TTF");
    const std::string font = read("ARLRDBD_0.TTF");
    write("empty.ttf", "");
    write("text.ttf", "This is a letter, and no font at all.");
    write("cut.ttf", font.substr(0, 500));
    // The zeros alone come to the limit of 4,194,304 bytes, so with the font in front the file is
    // over it whatever the font's own length.
    const std::string padded =
        font + std::string(std::size_t{4} * 1024 * 1024, '\0'); // still a font, but longer than any
    write("long.ttf", padded);
    write("locked.ttf", font);
    const std::map<std::string, std::string> reasons{
        {"missing.ttf", "no such file"},
        {"empty.ttf", "not a TrueType font"},
        {"text.ttf", "not a TrueType font"},
        {"cut.ttf", "not a TrueType font"},
        {"long.ttf", std::to_string(padded.size()) + " bytes, more than the 4194304"},
        {"locked.ttf", "permission denied"}};
    for (const auto& entry : reasons)
    {
        const std::string& name = entry.first;
        const auto show = [&] {
            Label& label = scene().addChild(std::make_unique<Label>(name, 30));
            label.setPosition(centre);
            // Two texts, so that the label has cause to ask for its font twice while one complaint
            // is allowed.
            label.setText("Yum");
            label.setText("Yummy");
            EXPECT_TRUE(litBox().isEmpty());
        };
        std::string complaint = name + ": ";
        complaint += entry.second;
        expectOneComplaint(complaint, [&] { name == "locked.ttf" ? withoutRightToRead(name, show) : show(); });
    }
}

TEST_F(AssetsTest, APictureThatIsALinkToItselfSaysSo)
{
    // The link names itself, so following it never arrives at a file, and the complaint must say
    // that rather than that the file is missing.
    std::filesystem::create_symlink("loop.png", folder / "loop.png");
    expectOneComplaint("loop.png: a symbolic link that leads round in a circle", [&] {
        scene().addChild(std::make_unique<Sprite>("loop.png")).setPosition(centre);
        EXPECT_TRUE(litBox().isEmpty());
    });
}
} // namespace
} // namespace engine
