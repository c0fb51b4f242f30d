#include "engine/platform/Renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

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

/// The parts of a quad that are worth drawing. An upright one is cut by the tiles of the view.
std::vector<QuadPart> partsToDraw(const Quad& quad, const Coverage& coverage, Sightlines& sightlines)
{
    if (!isUpright(quad))
        return sightlines.lookAtTurned(quad, coverage);
    std::vector<QuadPart> parts;
    for (const Rect& box : sightlines.lookAt(quad, coverage))
    {
        const Rect share = intersection(bounds(glm::inverse(quad.shape), box), unitSquare);
        parts.push_back({share, bounds(quad.shape, share)});
    }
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
}

void Renderer::buildNextMipmapShader()
{
    // One a frame, as each holds the frame up about as long as the game's slowest.
    if (GpuTexture::buildMipmapShader(nextMipmapShader))
        ++nextMipmapShader;
}

Renderer::~Renderer()
{
    glDeleteBuffers(1, &buffer);
    glDeleteProgram(program);
}

void Renderer::draw(std::span<const Quad> frame, Vec2 gameSize, const Destination& destination)
{
    pictures.startFrame();
    mipmappedInFrame = nullptr;
    const Mesh mesh = build(frame, gameSize, destination.viewport.size() / gameSize);
    clear(mesh, destination);
    submit(mesh, destination);
}

std::size_t Renderer::drawChanges(std::span<const Quad> frame, Vec2 gameSize, const Destination& destination,
                                  ShownFrames& shown, int age)
{
    pictures.startFrame();
    mipmappedInFrame = nullptr;
    const Mesh mesh = build(frame, gameSize, destination.viewport.size() / gameSize);
    const std::vector<Rect> boxes = shown.takeIn(frame, mesh, gameSize, destination, age);
    const Rect everywhere{{0, 0}, destination.size};
    if (boxes == std::vector{everywhere})
    {
        clear(mesh, destination);
        submit(mesh, destination);
        return static_cast<std::size_t>(destination.size.x) * static_cast<std::size_t>(destination.size.y);
    }

    // Pixels outside the boxes are left as they are, which is just what drawing the whole frame would make them.
    const Mesh patches = cutOut(mesh, boxes, destination);
    glEnable(GL_SCISSOR_TEST);
    std::size_t drawn = 0;
    for (const Rect& box : boxes)
    {
        const glm::ivec2 corner(box.min);
        const glm::ivec2 size(box.size());
        if (!mesh.coversAll)
        {
            glScissor(corner.x, corner.y, size.x, size.y);
            clear(mesh, destination);
        }
        drawn += static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    }
    submit(patches, destination);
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

Mesh Renderer::build(std::span<const Quad> quads, Vec2 areaSize, Vec2 pixelsPerUnit)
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

Mesh Renderer::arrange(std::span<const Quad> quads, Vec2 areaSize, Vec2 pixelsPerUnit,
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

        const DrawState state{&texture, drawsShrunk(quad, texture, pixelsPerUnit), quad.blend, quad.channels,
                              texture.opaque && canHide(quad)};
        if (mesh.batches.empty() || mesh.batches.back().state != state)
            mesh.batches.push_back({.state = state, .picture = quad.texture.get()});
        for (const auto& [share, seen] : partsToDraw(quad, texture.coverage, sightlines))
        {
            const Vec2 topLeft{share.min.x, share.max.y};
            const Vec2 bottomRight{share.max.x, share.min.y};
            for (const Vec2 corner : {share.min, bottomRight, topLeft, topLeft, bottomRight, share.max})
            {
                mesh.vertices.push_back({apply(quad.shape, corner) / areaSize * 2.0f - 1.0f,
                                         quad.region.min + corner * quad.region.size(), vertexTint(quad)});
                ++mesh.batches.back().vertexCount;
            }
            mesh.seen.push_back({seen.min / areaSize * 2.0f - 1.0f, seen.max / areaSize * 2.0f - 1.0f});
        }
    }
    // They were gathered from the front, and are drawn from the back.
    std::ranges::reverse(mesh.vertices);
    std::ranges::reverse(mesh.batches);
    std::ranges::reverse(mesh.seen);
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

bool Renderer::drawsShrunk(const Quad& quad, const GpuTexture& texture, Vec2 pixelsPerUnit)
{
    if (!isShrunk(quad, pixelsPerUnit))
        return false;
    // A picture uploaded whole and only now shown shrunk has its mipmaps made as it is drawn, which takes the driver
    // milliseconds, and a pizza going into the oven shrinks several at once. So each drawing makes those of one
    // picture, and the others are drawn with plain filtering until their turn a frame or two later: most shrink as they
    // move, and are then only just under half their size. Their pieces change as they get them, so they are drawn
    // again.
    if (!texture.awaitsMipmaps() || mipmappedInFrame == &texture)
        return true;
    if (mipmappedInFrame)
        return false;
    mipmappedInFrame = &texture;
    return true;
}

void Renderer::submit(const Mesh& mesh, const Destination& destination)
{
    sendVertices(mesh, destination);
    drawBatches(mesh);
}

void Renderer::sendVertices(const Mesh& mesh, const Destination& destination)
{
    const glm::ivec2 corner(destination.viewport.min);
    const glm::ivec2 size(destination.viewport.size());
    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
    glViewport(corner.x, corner.y, size.x, size.y);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(mesh.vertices).size_bytes()), mesh.vertices.data(),
                 GL_STREAM_DRAW);
}

void Renderer::drawBatches(const Mesh& mesh)
{
    GLint first = 0;
    Rect bound{};
    for (const Batch& batch : mesh.batches)
    {
        if (batch.bound != bound && !(bound = batch.bound).isEmpty())
        {
            const glm::ivec2 corner(bound.min);
            const glm::ivec2 size(bound.size());
            glScissor(corner.x, corner.y, size.x, size.y);
        }
        const DrawState& state = batch.state;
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
