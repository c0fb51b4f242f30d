#include "engine/platform/Changes.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <tuple>

namespace engine
{
namespace
{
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

/// Until there are few enough, replaces the two boxes whose join adds the least area by that join.
void mergeUntilFew(std::vector<Rect>& boxes)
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
} // namespace

Rect pixelsUnder(const Rect& clipBox, const Rect& viewport)
{
    return intersection({viewport.min + (clipBox.min + 1.0f) / 2.0f * viewport.size() - 1.0f,
                         viewport.min + (clipBox.max + 1.0f) / 2.0f * viewport.size() + 1.0f},
                        viewport);
}

std::vector<Rect> ShownFrames::takeIn(std::span<const Quad> frame, const Mesh& mesh, Vec2 gameSize,
                                      const Destination& destination)
{
    std::vector<Piece> after = piecesOf(mesh);
    const Rect everywhere{{0, 0}, destination.size};
    std::vector<Rect> boxes = known && heldBy == destination
                                  ? changedBoxes(pieces, after, freshPaint(frame, gameSize, destination), destination)
                                  : std::vector{everywhere};
    if (!boxes.empty() && !keepsLastFrame)
        boxes = {everywhere};
    known = true;
    heldBy = destination;
    pieces = std::move(after);
    textures.assign(frame.size(), {});
    std::ranges::transform(frame, textures.begin(), [](const Quad& quad) { return quad.texture; });
    canvases.clear();
    for (const Quad& quad : frame)
        if (!quad.texture->decode)
            canvases.emplace_back(quad.texture.get(), quad.texture->strokes.size());
    return boxes;
}

std::vector<ShownFrames::Piece> ShownFrames::piecesOf(const Mesh& mesh)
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

std::vector<Rect> ShownFrames::freshPaint(std::span<const Quad> frame, Vec2 gameSize,
                                          const Destination& destination) const
{
    std::vector<Rect> painted;
    const Vec2 pixelsPerUnit = destination.viewport.size() / gameSize;
    for (const Quad& quad : frame)
    {
        const Texture& canvas = *quad.texture;
        const auto seen = std::ranges::find(canvases, &canvas, [](const auto& entry) { return entry.first; });
        if (canvas.decode || seen == canvases.end())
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

std::vector<Rect> ShownFrames::changedBoxes(std::span<const Piece> before, std::span<const Piece> after,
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
    mergeUntilFew(boxes);
    for (Rect& box : boxes)
        box = intersection(box, viewport);
    return boxes;
}
} // namespace engine
