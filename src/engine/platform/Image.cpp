#include "engine/Image.h"

#include "engine/Files.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csetjmp>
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
///
/// libpng gives up on a file by jumping back to the setjmp() in succeeds(), over its own frames and those of the
/// callbacks below, which hold nothing that needs to be destroyed. Its complaints are kept for fail() to say, once.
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
        std::fseek(file.get(), signature.size(), SEEK_SET);

        reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, giveUp, passOver);
        reader.info = reader.png ? png_create_info_struct(reader.png) : nullptr;
        if (!reader.info)
            throw std::bad_alloc();
        png_set_sig_bytes(reader.png, signature.size());
        png_set_read_fn(reader.png, this, readBytes);
        // Of the chunks before the pixels, only those that libpng's simplified reader reads are read. The rest, text
        // above all, are passed over: a thousand notes of a few kilobytes could each inflate to megabytes.
        constexpr std::array<png_byte, 30> shown{'b', 'K', 'G', 'D', 0, 'c', 'H', 'R', 'M', 0, 'g', 'A', 'M', 'A', 0,
                                                 'i', 'C', 'C', 'P', 0, 's', 'B', 'I', 'T', 0, 's', 'R', 'G', 'B', 0};
        png_set_keep_unknown_chunks(reader.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_keep_unknown_chunks(reader.png, PNG_HANDLE_CHUNK_AS_DEFAULT, shown.data(), shown.size() / 5);
        if (!succeeds([this] { png_read_info(reader.png, reader.info); }))
            fail();

        const glm::ivec2 pixels = size();
        if (std::max(pixels.x, pixels.y) > Image::longestSide)
            throw LoadError(std::to_string(pixels.x) + "x" + std::to_string(pixels.y) + " pixels, more than " +
                            std::to_string(Image::longestSide) + " a side");
        // Reading stops at the last row, but all that comes before it is read, be it chunks that say nothing or
        // compressed data that makes little. Beyond what libpng itself would write for these pixels, the room left
        // is for a colour profile.
        constexpr std::uintmax_t notes = 16'384;
        if (length > mostBytes() + notes)
            throw LoadError("far longer than its " + std::to_string(pixels.x) + "x" + std::to_string(pixels.y) +
                            " pixels could need, at " + std::to_string(length) + " bytes");
    }
    PngFile(PngFile&&) = delete; // libpng holds a pointer to it

    [[nodiscard]] glm::ivec2 size() const
    {
        return {png_get_image_width(reader.png, reader.info), png_get_image_height(reader.png, reader.info)};
    }

    void read(std::vector<Colour>& pixels)
    {
        const std::size_t width = png_get_image_width(reader.png, reader.info);
        const std::size_t height = png_get_image_height(reader.png, reader.info);
        pixels.resize(width * height);
        rowsToCome = decodedRows();
        if (!succeeds([&] {
                const int passes = convertToRgba();
                for (int pass = 0; pass < passes; ++pass)
                    for (std::size_t row = 0; row < height; ++row)
                        png_read_row(reader.png, reinterpret_cast<png_bytep>(&pixels[row * width]), nullptr);
            }) &&
            !stoppedAfterLastRow)
            fail();
    }

private:
    /// What libpng needs freed.
    struct Reader
    {
        png_structp png = nullptr;
        png_infop info = nullptr;

        Reader() = default;
        Reader(Reader&&) = delete;
        ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
    };

    /// Whether libpng took every step without giving up.
    template <typename Steps>
    bool succeeds(const Steps& steps)
    {
        if (setjmp(png_jmpbuf(reader.png)) != 0) // NOLINT(cert-err52-cpp): libpng's way, see the class
            return false;
        steps();
        return true;
    }

    [[noreturn]] static void giveUp(png_structp png, png_const_charp message)
    {
        auto& self = *static_cast<PngFile*>(png_get_error_ptr(png));
        std::snprintf(self.complaint.data(), self.complaint.size(), "%s", message);
        png_longjmp(png, 1);
    }

    /// A warning is of a fault that libpng mends or passes over.
    static void passOver(png_structp /*png*/, png_const_charp /*message*/) {}

    /// libpng says only that it could not read a file that ends too soon.
    [[noreturn]] void fail() const { throw LoadError(std::feof(file.get()) != 0 ? "cut short" : complaint.data()); }

    /// Sets libpng to give 8-bit RGBA, as its simplified reader would, and returns the passes that the rows take.
    int convertToRgba()
    {
        png_structp png = reader.png;
        const png_byte type = png_get_color_type(png, reader.info);
        const bool deep = png_get_bit_depth(png, reader.info) == 16;
        png_set_expand(png); // to 8 bits a channel at least, from a palette and with tRNS as alpha
        if ((type & PNG_COLOR_MASK_COLOR) == 0)
            png_set_gray_to_rgb(png);
        // A picture that gives no gamma of its own is taken to be sRGB, or linear if it has 16 bits a channel.
        png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, deep ? PNG_GAMMA_LINEAR : PNG_DEFAULT_sRGB);
        if (deep)
            png_set_scale_16(png);
        if ((type & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(png, reader.info, PNG_INFO_tRNS) == 0)
            png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
        png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
        const int passes = png_set_interlace_handling(png);
        png_set_read_user_transform_fn(png, countRow);
        png_read_update_info(png, reader.info);
        return passes;
    }

    /// The rows that libpng decodes: those of the picture or, if it is interlaced, those of each of its seven passes
    /// that has any pixels. An interlaced picture is whole only at the last row of its last pass.
    [[nodiscard]] std::uint64_t decodedRows() const
    {
        const png_uint_32 width = png_get_image_width(reader.png, reader.info);
        const png_uint_32 height = png_get_image_height(reader.png, reader.info);
        if (png_get_interlace_type(reader.png, reader.info) == PNG_INTERLACE_NONE)
            return height;
        std::uint64_t rows = 0;
        for (int pass = 0; pass < 7; ++pass)
            if (PNG_PASS_COLS(width, pass) > 0)
                rows += PNG_PASS_ROWS(height, pass);
        return rows;
    }

    /// libpng's own bound on the length of a PNG of these pixels.
    [[nodiscard]] std::uintmax_t mostBytes() const
    {
        const glm::ivec2 pixels = size();
        const png_byte type = png_get_color_type(reader.png, reader.info);
        png_image image{.version = PNG_IMAGE_VERSION,
                        .width = static_cast<png_uint_32>(pixels.x),
                        .height = static_cast<png_uint_32>(pixels.y)};
        if ((type & PNG_COLOR_MASK_COLOR) != 0)
            image.format |= PNG_FORMAT_FLAG_COLOR;
        if ((type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(reader.png, reader.info, PNG_INFO_tRNS) != 0)
            image.format |= PNG_FORMAT_FLAG_ALPHA;
        if (png_get_bit_depth(reader.png, reader.info) == 16)
            image.format |= PNG_FORMAT_FLAG_LINEAR;
        image.colormap_entries = 256;
        if (type == PNG_COLOR_TYPE_PALETTE)
        {
            image.format |= PNG_FORMAT_FLAG_COLORMAP;
            png_colorp palette = nullptr;
            int entries = 0;
            png_get_PLTE(reader.png, reader.info, &palette, &entries);
            image.colormap_entries = static_cast<png_uint_32>(entries);
        }
        else if (type == PNG_COLOR_TYPE_GRAY)
            image.colormap_entries = std::min(1U << png_get_bit_depth(reader.png, reader.info), 256U);
        return PNG_IMAGE_PNG_SIZE_MAX(image);
    }

    /// Called as each row is decoded, before libpng moves on.
    static void countRow(png_structp png, png_row_infop /*row*/, png_bytep /*pixels*/)
    {
        --static_cast<PngFile*>(png_get_io_ptr(png))->rowsToCome;
    }

    /// Hands libpng the file, up to the last row. With that row, libpng would go on inflating whatever compressed data
    /// follows, only to find where it ends, and a few kilobytes of it can stand for gigabytes of zeros. So reading
    /// stops there, once the checksum of the chunk at hand is read: by libpng, or here if the chunk goes on.
    static void readBytes(png_structp png, png_bytep into, std::size_t length)
    {
        auto& self = *static_cast<PngFile*>(png_get_io_ptr(png));
        const png_uint_32 at = png_get_io_state(png) & PNG_IO_MASK_LOC;
        if (self.rowsToCome == 0 && at != PNG_IO_CHUNK_CRC)
        {
            if (at == PNG_IO_CHUNK_DATA && !self.chunkIsWhole())
                png_error(png, "IDAT: CRC error");
            self.stoppedAfterLastRow = true;
            png_longjmp(png, 1);
        }
        if (at == PNG_IO_CHUNK_HDR)
            self.chunkAt = std::ftell(self.file.get());
        if (std::fread(into, 1, length, self.file.get()) != length)
            png_error(png, "read error");
    }

    /// Whether the chunk that libpng is reading has the checksum that it ends with, as libpng would see if it read on.
    bool chunkIsWhole()
    {
        std::FILE* in = file.get();
        std::array<png_byte, 16'384> bytes{};
        if (std::fseek(in, chunkAt, SEEK_SET) != 0 || std::fread(bytes.data(), 1, 8, in) != 8)
            return false;
        std::uint32_t left = png_get_uint_32(bytes.data());
        uLong sum = crc32(0, &bytes[4], 4); // of the chunk's type and data
        while (left > 0)
        {
            const auto part = static_cast<uInt>(std::min<std::size_t>(left, bytes.size()));
            if (std::fread(bytes.data(), 1, part, in) != part)
                return false;
            sum = crc32(sum, bytes.data(), part);
            left -= part;
        }
        return std::fread(bytes.data(), 1, 4, in) == 4 && png_get_uint_32(bytes.data()) == sum;
    }

    std::unique_ptr<std::FILE, decltype(&std::fclose)> file;
    Reader reader;
    std::array<char, 200> complaint{};
    std::uint64_t rowsToCome = 1; ///< once read() has counted them, down to 0 as libpng decodes each
    long chunkAt = 0;             ///< where the chunk that libpng is reading starts
    bool stoppedAfterLastRow = false;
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
        throw TooLargeForItsRoom(pixelsOf, std::to_string(pixelsOf.x) + "x" + std::to_string(pixelsOf.y) +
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
