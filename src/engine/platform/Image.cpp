#include "engine/Image.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <string_view>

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
} // namespace

glm::ivec2 Image::sizeOfPng(const std::filesystem::path& file)
{
    std::array<char, 24> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    const auto bigEndianAt = [&](std::size_t offset) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8U | static_cast<std::uint8_t>(header.at(offset + i));
        return value;
    };
    const std::uint32_t width = bigEndianAt(16);
    const std::uint32_t height = bigEndianAt(20);
    if (!std::string_view(header.data(), header.size()).starts_with("\x89PNG") || width == 0 || height == 0)
        throw LoadError("not a PNG picture");
    if (std::max(width, height) > std::uint32_t{longestSide})
        throw LoadError(std::to_string(width) + "x" + std::to_string(height) + " pixels, more than " +
                        std::to_string(longestSide) + " a side");
    return {width, height};
}

Image Image::loadPng(const std::filesystem::path& file)
{
    sizeOfPng(file); // refuses a picture too large to decode before it takes the memory
    Image image;
    image.readPng(file);
    return image;
}

void Image::readPng(const std::filesystem::path& file)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> closer(&png, png_image_free);
    if (png_image_begin_read_from_file(&png, file.c_str()) == 0)
        throw LoadError(png.message);
    png.format = PNG_FORMAT_RGBA;
    pixels.resize(std::size_t{png.width} * png.height);
    if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) == 0)
        throw LoadError(png.message);
    size = {png.width, png.height};
}

Image Image::ofText(const std::string& text, const std::filesystem::path& font, int pixelHeight)
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw LoadError(SDL_GetError());
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> face(TTF_OpenFont(font.c_str(), pixelHeight),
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
