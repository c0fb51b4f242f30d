#include "engine/Image.h"

#include "engine/Files.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace engine
{
namespace
{
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Image takePixels(SDL_Surface* loaded)
{
    Surface surface(loaded, SDL_FreeSurface);
    if (surface && (surface->format->format != SDL_PIXELFORMAT_RGBA32 || surface->pitch != surface->w * 4))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw LoadError(SDL_GetError());

    const auto* pixels = static_cast<const Colour*>(surface->pixels);
    return {.size = {surface->w, surface->h}, .pixels = {pixels, pixels + std::ptrdiff_t{surface->w} * surface->h}};
}

/// A PNG file whose header libpng has read, and which is refused if decoding it could take too long or too much.
class PngFile
{
public:
    explicit PngFile(const std::filesystem::path& path) : file(std::fopen(path.c_str(), "rb"), std::fclose)
    {
        if (!file)
            throw LoadError(reasonOf({errno, std::generic_category()}));
        std::array<png_byte, 8> signature{};
        if (std::fread(signature.data(), 1, signature.size(), file.get()) != signature.size() ||
            png_sig_cmp(signature.data(), 0, signature.size()) != 0)
            throw LoadError("not a PNG picture");
        std::fseek(file.get(), 0, SEEK_END);
        const auto length = static_cast<std::uintmax_t>(std::ftell(file.get()));
        std::rewind(file.get());
        if (png_image_begin_read_from_stdio(&png, file.get()) == 0)
            fail();

        if (std::max(png.width, png.height) > std::uint32_t{Image::longestSide})
            throw LoadError(std::to_string(png.width) + "x" + std::to_string(png.height) + " pixels, more than " +
                            std::to_string(Image::longestSide) + " a side");
        // libpng inflates all the compressed data, even what follows the last row, and each kilobyte of that can
        // stand for a megabyte of zeros. Beyond what libpng itself would write for these pixels, the room left is
        // for a colour profile.
        constexpr std::uintmax_t notes = 16'384;
        if (length > PNG_IMAGE_PNG_SIZE_MAX(png) + notes)
            throw LoadError("far longer than its " + std::to_string(png.width) + "x" + std::to_string(png.height) +
                            " pixels could need, at " + std::to_string(length) + " bytes");
    }
    PngFile(PngFile&&) = delete; // its parts point at one another

    [[nodiscard]] glm::ivec2 size() const { return {png.width, png.height}; }

    void read(std::vector<Colour>& pixels)
    {
        png.format = PNG_FORMAT_RGBA;
        pixels.resize(std::size_t{png.width} * png.height);
        if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) == 0)
            fail();
    }

private:
    /// libpng says only "Read Error" of a file that ends too soon.
    [[noreturn]] void fail() const { throw LoadError(std::feof(file.get()) != 0 ? "cut short" : png.message); }

    std::unique_ptr<std::FILE, decltype(&std::fclose)> file;
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> freer{&png, png_image_free};
};
} // namespace

glm::ivec2 Image::sizeOfPng(const std::filesystem::path& file)
{
    return PngFile(file).size();
}

Image Image::loadPng(const std::filesystem::path& file)
{
    Image image;
    image.readPng(file);
    return image;
}

void Image::readPng(const std::filesystem::path& file, std::size_t mostBytes)
{
    PngFile png(file);
    if (const glm::ivec2 pixelsOf = png.size();
        static_cast<std::size_t>(pixelsOf.x) * static_cast<std::size_t>(pixelsOf.y) * sizeof(Colour) > mostBytes)
        throw LoadError(std::to_string(pixelsOf.x) + "x" + std::to_string(pixelsOf.y) +
                        " pixels, more than the pictures on show may take with the others");
    png.read(pixels);
    size = png.size();
}

Image Image::ofText(const std::string& text, const std::filesystem::path& font, int pixelHeight)
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw LoadError(SDL_GetError());
    // The game's font is 94 KiB, and one of 4 MiB has room for many scripts.
    const std::string bytes = readFile(font, 4 * mebibyte);
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> face(
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelHeight),
        TTF_CloseFont);
    if (!face)
        throw LoadError("not a TrueType font");
    TTF_SetFontWrappedAlign(face.get(), TTF_WRAPPED_ALIGN_CENTER);
    return takePixels(TTF_RenderUTF8_Blended_Wrapped(face.get(), text.c_str(), {255, 255, 255, 255}, 0));
}

bool Image::savePng(const std::filesystem::path& file) const
{
    std::vector<Colour> copy = pixels; // SDL wants pixels that it could write to
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}
} // namespace engine
