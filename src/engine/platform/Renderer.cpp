#include "engine/platform/Renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace engine
{
namespace
{
constexpr const char* vertexShader = R"(
    attribute vec2 position;
    attribute vec2 texturePoint;
    attribute vec4 tint;
    varying vec2 point;
    varying vec4 colour;
    void main()
    {
        point = texturePoint;
        colour = tint;
        gl_Position = vec4(position, 0.0, 1.0);
    })";

// The bias keeps the full-size picture in use until it is drawn at less than half its size.
constexpr const char* fragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 point;
    varying vec4 colour;
    void main()
    {
        gl_FragColor = texture2D(picture, point, -0.55) * colour;
    })";

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void describeAttribute(GLuint program, const char* name, GLint count, GLenum type, GLsizei stride, std::size_t offset)
{
    const auto index = static_cast<GLuint>(glGetAttribLocation(program, name));
    const GLboolean normalised = type == GL_FLOAT ? GL_FALSE : GL_TRUE;
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset in place of the pointer
    glVertexAttribPointer(index, count, type, normalised, stride, reinterpret_cast<const void*>(offset));
}

void useBlend(Blend blend)
{
    switch (blend)
    {
    case Blend::Normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::StraightAlpha:
        return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// Straight blending multiplies by alpha itself; doing it here too would darken whatever fades.
Colour vertexTint(const Quad& quad)
{
    return quad.blend == Blend::StraightAlpha ? quad.tint : premultiplied(quad.tint);
}

/// Whether it is drawn at less than half its picture's size, where plain filtering would skip pixels.
bool isShrunk(const Quad& quad, Vec2 pixelsPerUnit)
{
    const Vec2 stored = quad.texture->size * quad.region.size() * float{pixelsPerPoint};
    const Vec2 drawn = Vec2(glm::length(quad.shape[0]), glm::length(quad.shape[1])) * pixelsPerUnit;
    return drawn.x < 0.49f * stored.x || drawn.y < 0.49f * stored.y;
}

bool isUpright(const Quad& quad)
{
    return quad.shape[0].y == 0 && quad.shape[1].x == 0;
}

/// Where a window is drawn again goes by cells of this many pixels a side...
constexpr int changeCell = 16;
/// ...in at most this many boxes, since each box costs a pass over the whole frame.
constexpr std::size_t mostBoxes = 24;

enum class Change : std::uint8_t
{
    None,
    Some
};
using Changes = Grid<Change, changeCell>;

/// Rows of changed cells, stacked into boxes where they line up.
std::vector<Rect> boxesOf(const Changes& marks)
{
    std::vector<Rect> boxes;
    const auto [first, end] = marks.under(marks.area);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
        {
            if (marks.at(x, y) == Change::None)
                continue;
            Rect run = marks.boxOf(x, y);
            for (; x + 1 < end.x && marks.at(x + 1, y) == Change::Some; ++x)
                run.max = marks.boxOf(x + 1, y).max;
            const auto below = std::ranges::find_if(boxes, [&](const Rect& box) {
                return box.min.x == run.min.x && box.max.x == run.max.x && box.max.y == run.min.y;
            });
            if (below == boxes.end())
                boxes.push_back(run);
            else
                below->max.y = run.max.y;
        }
    return boxes;
}

/// Joins the two boxes whose join adds the least area, until there are few enough.
void join(std::vector<Rect>& boxes)
{
    const auto area = [](const Rect& box) { return box.size().x * box.size().y; };
    const auto joined = [](const Rect& a, const Rect& b) {
        return Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
    };
    while (boxes.size() > mostBoxes)
    {
        std::pair<std::size_t, std::size_t> best{0, 1};
        float leastWaste = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (const float waste = area(joined(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]);
                    waste < leastWaste)
                    std::tie(best, leastWaste) = std::pair(std::pair(i, j), waste);
        boxes[best.first] = joined(boxes[best.first], boxes[best.second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(best.second));
    }
}

/// The pixels of a destination's viewport that may be drawn for a box in its clip space. The margin is for rounding.
Rect pixelsUnder(const Rect& clipBox, const Rect& viewport)
{
    return intersection({viewport.min + (clipBox.min + 1.0f) / 2.0f * viewport.size() - 1.0f,
                         viewport.min + (clipBox.max + 1.0f) / 2.0f * viewport.size() + 1.0f},
                        viewport);
}

/// Equal pieces have equal keys.
template <typename Piece>
std::size_t keyOf(const Piece& piece)
{
    std::size_t key = std::hash<const void*>{}(piece.picture);
    for (const auto& corner : piece.corners)
        for (const float coordinate : {corner.position.x, corner.position.y})
            key = (key ^ std::bit_cast<std::uint32_t>(coordinate)) * 1'099'511'628'211U;
    return key;
}

bool operator==(const Destination& a, const Destination& b)
{
    return a.framebuffer == b.framebuffer && a.size == b.size && a.viewport.min == b.viewport.min &&
           a.viewport.max == b.viewport.max;
}

/// The parts of a quad that are worth drawing, in shares of it. A turned one is drawn whole.
std::vector<Rect> partsToDraw(const Quad& quad, const Coverage& coverage, Sightlines& sightlines)
{
    if (!isUpright(quad))
        return {unitSquare};
    std::vector<Rect> parts = sightlines.lookAt(quad, coverage);
    for (Rect& part : parts)
        part = intersection(bounds(glm::inverse(quad.shape), part), unitSquare);
    return parts;
}
} // namespace

Renderer::Renderer() : program(glCreateProgram())
{
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        throw std::runtime_error("The graphics driver cannot build the game's shader");
    glUseProgram(program);
    glDisable(GL_DITHER);

    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    describeAttribute(program, "position", 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    describeAttribute(program, "texturePoint", 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, texturePoint));
    describeAttribute(program, "tint", 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, tint));
    GpuTexture::warmUp();
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &buffer);
    glDeleteProgram(program);
}

void Renderer::draw(std::span<const Quad> frame, Vec2 gameSize, const Destination& destination)
{
    pictures.startFrame();
    const Mesh mesh = build(frame, gameSize, destination.viewport.size() / gameSize);
    clear(mesh, destination);
    submit(mesh, destination);
}

std::size_t Renderer::drawChanges(std::span<const Quad> frame, Vec2 gameSize, const Destination& destination,
                                  Shown& shown)
{
    pictures.startFrame();
    const Mesh mesh = build(frame, gameSize, destination.viewport.size() / gameSize);
    std::vector<Piece> pieces = piecesOf(mesh);
    const Rect everywhere{{0, 0}, destination.size};
    std::vector<Rect> boxes =
        shown.known && shown.destination == destination
            ? changedBoxes(shown.pieces, pieces, freshPaint(frame, gameSize, destination, shown), destination)
            : std::vector{everywhere};
    if (!boxes.empty() && !shown.keepsLastFrame)
        boxes = {everywhere};
    shown.known = true;
    shown.destination = destination;
    shown.pieces = std::move(pieces);
    shown.textures.assign(frame.size(), {});
    std::ranges::transform(frame, shown.textures.begin(), [](const Quad& quad) { return quad.texture; });
    shown.canvases.clear();
    for (const Quad& quad : frame)
        if (!quad.texture->decode)
            shown.canvases.emplace_back(quad.texture.get(), quad.texture->strokes.size());
    // Pixels outside the boxes are left as they are, which is just what drawing the whole frame would make them.
    std::size_t drawn = 0;
    load(mesh, destination);
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& box : boxes)
    {
        const glm::ivec2 corner(box.min);
        const glm::ivec2 size(box.size());
        glScissor(corner.x, corner.y, size.x, size.y);
        clear(mesh, destination);
        drawBatches(mesh,
                    [&](const Batch& batch) { return pixelsUnder(batch.reach, destination.viewport).meets(box); });
        drawn += static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    }
    glDisable(GL_SCISSOR_TEST);
    return drawn;
}

GpuTexture& Renderer::upload(const std::shared_ptr<Texture>& texture, Vec2 pixelsPerUnit)
{
    if (texture->decode)
        return pictures.show(texture);

    // A canvas has as many pixels as it is shown with, so after the window is resized it is painted afresh.
    const glm::ivec2 pixels = glm::max(glm::round(texture->size * pixelsPerUnit), 1.0f);
    if (!texture->uploaded || dynamic_cast<RenderTarget&>(*texture->uploaded).size != pixels)
        texture->uploaded = std::make_shared<RenderTarget>(pixels);
    auto& canvas = dynamic_cast<RenderTarget&>(*texture->uploaded);
    const auto fresh = std::span(texture->strokes).subspan(canvas.strokesPainted);
    canvas.strokesPainted = texture->strokes.size();
    if (!fresh.empty())
        paint(canvas, fresh, texture->size, pixelsPerUnit);
    return canvas;
}

void Renderer::paint(RenderTarget& canvas, std::span<const Quad> strokes, Vec2 areaSize, Vec2 pixelsPerUnit)
{
    const Mesh mesh = build(strokes, areaSize, pixelsPerUnit);
    submit(mesh, canvas.destination());

    Coverage& coverage = canvas.coverage;
    if (mesh.coversAll)
        coverage.fill(coverage.area, Paint::Solid);
    const Transform toPixels = placement({0, 0}, 0, Vec2(canvas.size) / areaSize);
    for (const Quad& stroke : strokes)
        if (stroke.blend == Blend::Erase)
            coverage.fill(bounds(toPixels * stroke.shape, unitSquare), Paint::Mixed);
}

Renderer::Mesh Renderer::build(std::span<const Quad> quads, Vec2 areaSize, Vec2 pixelsPerUnit)
{
    // The pictures that a frame shows for the first time are decoded side by side. Until a new picture is known, it
    // is taken to hide all that lies behind it, and the next round finds what it lets through.
    std::vector<TextureStore::Newcomer> newcomers;
    Mesh mesh = arrange(quads, areaSize, pixelsPerUnit, newcomers);
    while (!newcomers.empty())
    {
        pictures.showAll(newcomers);
        mesh = arrange(quads, areaSize, pixelsPerUnit, newcomers = {});
    }
    return mesh;
}

Renderer::Mesh Renderer::arrange(std::span<const Quad> quads, Vec2 areaSize, Vec2 pixelsPerUnit,
                                 std::vector<TextureStore::Newcomer>& newcomers)
{
    Mesh mesh;
    Sightlines sightlines(areaSize, pixelsPerUnit);
    for (std::size_t i = quads.size(); i-- > 0;)
    {
        const Quad& quad = quads[i];
        const Rect box = bounds(quad.shape, unitSquare);
        if (quad.tint.a == 0 || box.isEmpty() || sightlines.isBlocked(box))
            continue;
        if (quad.texture->decode && !quad.texture->uploaded)
        {
            auto known = std::ranges::find(newcomers, quad.texture, &TextureStore::Newcomer::picture);
            if (known == newcomers.end())
                known = newcomers.insert(known, {quad.texture, false});
            known->shrunk |= isShrunk(quad, pixelsPerUnit);
            if (const Coverage guess(quad.texture->size * float{pixelsPerPoint}, Paint::Solid); !guess.area.isEmpty())
                partsToDraw(quad, guess, sightlines);
            continue;
        }
        GpuTexture& texture = upload(quad.texture, pixelsPerUnit);
        if (texture.coverage.area.isEmpty())
            continue;

        const State state{&texture, isShrunk(quad, pixelsPerUnit), quad.blend, quad.channels,
                          texture.opaque && canHide(quad)};
        if (mesh.batches.empty() || mesh.batches.back().state != state)
            mesh.batches.push_back({.state = state, .picture = quad.texture.get()});
        for (const Rect& part : partsToDraw(quad, texture.coverage, sightlines))
        {
            const Vec2 topLeft{part.min.x, part.max.y};
            const Vec2 bottomRight{part.max.x, part.min.y};
            for (const Vec2 corner : {part.min, bottomRight, topLeft, topLeft, bottomRight, part.max})
            {
                Batch& batch = mesh.batches.back();
                mesh.vertices.push_back({apply(quad.shape, corner) / areaSize * 2.0f - 1.0f,
                                         quad.region.min + corner * quad.region.size(), vertexTint(quad)});
                const Vertex& vertex = mesh.vertices.back();
                batch.reach = {glm::min(batch.reach.min, vertex.position), glm::max(batch.reach.max, vertex.position)};
                ++batch.vertexCount;
            }
        }
    }
    // They were gathered from the front, and are drawn from the back.
    std::ranges::reverse(mesh.vertices);
    std::ranges::reverse(mesh.batches);
    mesh.coversAll = sightlines.isBlocked({{0, 0}, areaSize});
    return mesh;
}

void Renderer::clear(const Mesh& mesh, const Destination& destination)
{
    if (mesh.coversAll && destination.viewport.size() == Vec2(destination.size))
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::vector<Renderer::Piece> Renderer::piecesOf(const Mesh& mesh)
{
    std::vector<Piece> pieces;
    pieces.reserve(mesh.vertices.size() / 6);
    auto vertex = mesh.vertices.begin();
    for (const Batch& batch : mesh.batches)
        for (GLsizei i = 0; i < batch.vertexCount; i += 6, vertex += 6)
        {
            Piece& piece = pieces.emplace_back(Piece{
                batch.picture, batch.state.shrunk, batch.state.blend, batch.state.channels, batch.state.opaque, {}});
            std::copy_n(vertex, 6, piece.corners.begin());
        }
    return pieces;
}

std::vector<Rect> Renderer::freshPaint(std::span<const Quad> frame, Vec2 gameSize, const Destination& destination,
                                       const Shown& shown)
{
    std::vector<Rect> painted;
    const Vec2 pixelsPerUnit = destination.viewport.size() / gameSize;
    for (const Quad& quad : frame)
    {
        const Texture& canvas = *quad.texture;
        const auto seen = std::ranges::find(shown.canvases, &canvas, [](const auto& entry) { return entry.first; });
        if (canvas.decode || seen == shown.canvases.end())
            continue;
        const Transform toGame =
            quad.shape * glm::inverse(onto(quad.region)) * placement({0, 0}, 0, 1.0f / canvas.size);
        // The canvas has a pixel to each of the window's, and filtering reaches into the next.
        const Vec2 reach = 2.0f / pixelsPerUnit;
        for (const Quad& stroke : std::span(canvas.strokes).subspan(seen->second))
        {
            const Rect box = bounds(stroke.shape, unitSquare);
            const Rect onScreen = bounds(toGame, {box.min - reach, box.max + reach});
            painted.push_back(pixelsUnder(
                {onScreen.min / gameSize * 2.0f - 1.0f, onScreen.max / gameSize * 2.0f - 1.0f}, destination.viewport));
        }
    }
    return painted;
}

std::vector<Rect> Renderer::changedBoxes(std::span<const Piece> before, std::span<const Piece> after,
                                         std::span<const Rect> painted, const Destination& destination)
{
    // What is drawn of a pixel depends only on the pieces over it and their order.
    Changes marks(destination.size, Change::None);
    const Rect& viewport = destination.viewport;
    const auto mark = [&](const Piece& piece) {
        Rect box = nowhere;
        for (const Vertex& corner : piece.corners)
            box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
        const Rect pixels = pixelsUnder(box, viewport);
        marks.fill(pixels, Change::Some);
    };

    // Each piece is matched with the first like it that follows the last match. Those left over came or went.
    std::vector<std::pair<std::size_t, std::size_t>> earlier; // keys and places of the pieces before
    earlier.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        earlier.emplace_back(keyOf(before[i]), i);
    std::ranges::sort(earlier);
    std::size_t unmatched = 0; // the first piece before that is neither matched nor passed over
    for (const Piece& piece : after)
    {
        const std::size_t key = keyOf(piece);
        const auto like =
            std::ranges::find_if(std::lower_bound(earlier.begin(), earlier.end(), std::pair(key, unmatched)),
                                 std::upper_bound(earlier.begin(), earlier.end(), std::pair(key, before.size())),
                                 [&](const auto& entry) { return before[entry.second] == piece; });
        if (like == earlier.end() || like->first != key)
        {
            mark(piece);
            continue;
        }
        for (; unmatched < like->second; ++unmatched)
            mark(before[unmatched]);
        unmatched = like->second + 1;
    }
    std::ranges::for_each(before.subspan(unmatched), mark);
    for (const Rect& box : painted)
        marks.fill(box, Change::Some);

    std::vector<Rect> boxes = boxesOf(marks);
    join(boxes);
    for (Rect& box : boxes)
        box = intersection(box, viewport);
    return boxes;
}

void Renderer::submit(const Mesh& mesh, const Destination& destination)
{
    load(mesh, destination);
    drawBatches(mesh, [](const Batch&) { return true; });
}

void Renderer::load(const Mesh& mesh, const Destination& destination)
{
    const glm::ivec2 corner(destination.viewport.min);
    const glm::ivec2 size(destination.viewport.size());
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mesh.vertices).size_bytes()), mesh.vertices.data(),
                 GL_STREAM_DRAW);
}

void Renderer::drawBatches(const Mesh& mesh, const std::function<bool(const Batch&)>& wanted)
{
    GLint first = 0;
    for (const Batch& batch : mesh.batches)
    {
        if (!wanted(batch))
        {
            first += batch.vertexCount;
            continue;
        }
        const State& state = batch.state;
        const GLboolean writesColour = state.channels == Channels::All ? GL_TRUE : GL_FALSE;
        glColorMask(writesColour, writesColour, writesColour, GL_TRUE);
        state.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        useBlend(state.blend);
        state.texture->bind(state.shrunk);
        glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
        first += batch.vertexCount;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}
} // namespace engine
