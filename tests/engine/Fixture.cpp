/*
 * Gives the tests an engine that runs on a throwaway folder, and turns what it does into values to
 * compare: pixels, boxes and lines on stderr. Helpers write striped pictures into the folder,
 * sprites name them, and `frame` has the test camera draw the stage anew for `pixel` and `litBox`
 * to read. Those two count from the bottom left while image rows run from the top, so both turn
 * the row round.
 */
#include "Fixture.h"

#include "support/Camera.h"

#include <glm/common.hpp>
#include <glm/gtc/epsilon.hpp>
#include <iconv.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine
{
namespace
{
std::filesystem::path makeFolder()
{
    // `mkdtemp` replaces the six X in place, so `name` holds the real path afterwards.
    std::string name = std::filesystem::temp_directory_path() / "jolly-engine-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    return name;
}

/// GoogleTest's own capture flushes every stream, and would wait for ever on the audio tests' full pipe.
std::string stderrOf(const std::function<void()>& action)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
    const int original = dup(STDERR_FILENO);
    // Redirects the descriptor and not a C++ stream, so that what C libraries write is caught as
    // well.
    dup2(fileno(file.get()), STDERR_FILENO);
    // An exception is caught here and reported as a failure, so stderr is put back in any case.
    EXPECT_NO_THROW(action());
    dup2(original, STDERR_FILENO);
    close(original);

    // The offset of the file's end is the length of the text. `pread` then reads from 0 whatever
    // the current offset is.
    std::string text(static_cast<std::size_t>(lseek(fileno(file.get()), 0, SEEK_END)), ' ');
    EXPECT_EQ(pread(fileno(file.get()), text.data(), text.size(), 0), std::ssize(text));
    return text;
}

/// The PNG library writes to stderr by itself, and SDL gives no way to stop it.
bool isDecoderRemark(const std::string& line)
{
    return line.starts_with("libpng ");
}

template <typename Vector>
testing::AssertionResult within(float tolerance, Vector actual, Vector expected)
{
    if (glm::all(glm::epsilonEqual(actual, expected, tolerance)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << testing::PrintToString(actual);
}

/// Whether the text is valid UTF-8, as the C library's converter judges it.
bool isUtf8(std::string text)
{
    // Converting UTF-8 to itself changes nothing but fails on a malformed or truncated sequence.
    // The output is as long as the input, so a buffer of the same size is enough.
    const std::unique_ptr<void, int (*)(iconv_t)> converter(iconv_open("UTF-8", "UTF-8"), iconv_close);
    std::string converted(text.size(), ' ');
    char* in = text.data();
    char* out = converted.data();
    std::size_t inLeft = text.size();
    std::size_t outLeft = converted.size();
    return iconv(converter.get(), &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
}
} // namespace

testing::AssertionResult near(Vec2 actual, Vec2 expected)
{
    return within(0.01f, actual, expected);
}

testing::AssertionResult near(Colour actual, Colour expected)
{
    // Compares in floating point, where a difference cannot wrap round as it would in bytes. The
    // comparison is strict: a channel may be off by 2, but not by 3.
    return within<glm::vec4>(3, actual, expected);
}

Fixture::Fixture() : folder(makeFolder())
{
    restart();
}

Fixture::~Fixture()
{
    // Takes the error instead of letting it be thrown, as a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void Fixture::restart(std::unique_ptr<AudioDevice> device)
{
    // `emplace` destroys the old engine before it makes the new one, so there are never two at
    // once in `running`.
    running.emplace(Runtime::Options{.windowSize = window, .assetFolder = folder, .audioDevice = std::move(device)});
    running->stage.present(std::make_unique<Layer>());
}

void Fixture::write(const std::string& name, std::string_view content) const
{
    std::ofstream(folder / name, std::ios::binary) << content;
}

std::string Fixture::read(const std::string& name) const
{
    std::ostringstream content;
    content << std::ifstream(folder / name, std::ios::binary).rdbuf();
    return content.str();
}

void Fixture::writePicture(const std::string& name, glm::ivec2 size, const std::vector<Colour>& stripes) const
{
    Image image{.size = size * pixelsPerPoint, .pixels = {}};
    for (int y = 0; y < image.size.y; ++y)
        for (std::size_t x = 0; x < image.width(); ++x)
            image.pixels.push_back(stripes[x * stripes.size() / image.width()]);
    ASSERT_TRUE(image.savePng(folder / name));
}

void Fixture::copyGameAsset(const std::string& name) const
{
    std::filesystem::copy_file(std::filesystem::path(JOLLY_ASSETS) / name, folder / name);
}

void Fixture::withoutRightToRead(const std::string& name, const std::function<void()>& action) const
{
    namespace fs = std::filesystem;
    fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add); // so that nobody finds the file at all
    fs::permissions(folder / name, fs::perms::none);
    constexpr uid_t nobody = 65534;
    const bool root = geteuid() == 0;
    if (root)
    {
        // These ids count for file access alone. The effective user stays root, which is what
        // allows the way back below.
        setfsgid(nobody);
        setfsuid(nobody);
    }
    action();
    if (root)
    {
        setfsuid(0);
        setfsgid(0);
    }
}

Sprite& Fixture::addSprite(const std::vector<Colour>& stripes, glm::ivec2 size, Vec2 at)
{
    // The running number gives each picture a file of its own, so a new sprite never overwrites
    // the picture of an earlier one in the same test.
    const std::string name = "sprite (" + std::to_string(++picturesMade) + ").png";
    writePicture(name, size, stripes);
    Sprite& sprite = scene().addChild(std::make_unique<Sprite>(name));
    sprite.setPosition(at);
    return sprite;
}

Image Fixture::frame()
{
    return support::camera().capture(runtime().stage.draw(), window);
}

Colour Fixture::pixel(glm::ivec2 point)
{
    const Image image = frame();
    return image.at(point.x, image.size.y - 1 - point.y);
}

Rect Fixture::litBox()
{
    const Image image = frame();
    // Starts inside out, so that the first lit pixel sets both corners. A pixel at (3, 4) reaches
    // to (4, 5), which makes the size a count of pixels. If none is lit, the box stays inside out
    // and an empty one is returned.
    Rect box{window, {0, 0}};
    for (int y = 0; y < image.size.y; ++y)
        for (int x = 0; x < image.size.x; ++x)
            if (image.at(x, image.size.y - 1 - y) != black)
                box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
    return box.isEmpty() ? Rect{} : box;
}

void Fixture::expectOneComplaint(const std::string& subject, const std::function<void()>& action)
{
    support::camera(); // a graphics driver may have remarks of its own as it starts
    std::istringstream lines(stderrOf(action));
    std::string said;
    for (std::string line; std::getline(lines, line);)
        if (!isDecoderRemark(line))
            said += line + '\n';
    EXPECT_TRUE(std::ranges::count(said, '\n') == 1 && said.find(subject) != std::string::npos)
        << "expected one line about " << subject << ", but stderr has:\n"
        << said;
    EXPECT_TRUE(isUtf8(said)) << "a line of the log is not text: " << testing::PrintToString(said);
}

void Fixture::expectNoComplaint(const std::function<void()>& action)
{
    support::camera();
    EXPECT_EQ(stderrOf(action), "");
}
} // namespace engine
