#include "engine/platform/Changes.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <bit>
#include <cstddef>

namespace engine
{
namespace
{
/// Where a window is drawn again goes by cells of this many pixels a side.
constexpr int changeCell = 16;

/// What a destination holds under a cell: the frame about to be drawn, or something else, which must be drawn again.
enum class Cell : std::uint8_t
{
    Kept,
    Stale
};
using Cells = Grid<Cell, changeCell>;

/// Rows of stale cells in the viewport, stacked into boxes where they line up; or the whole destination, which is
/// drawn as quickly, where most of the viewport is stale.
std::vector<Rect> boxesOf(const Cells& marks, const Rect& viewport)
{
    BoxStack stack;
    int staleCells = 0;
    const auto [first, end] = marks.under(viewport);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
        {
            if (marks.at(x, y) == Cell::Kept)
                continue;
            const int start = x;
            while (x + 1 < end.x && marks.at(x + 1, y) == Cell::Stale)
                ++x;
            staleCells += x + 1 - start;
            const Rect run{marks.boxOf(start, y).min, marks.boxOf(x, y).max};
            stack.add(intersection(run, viewport));
        }
    const glm::ivec2 cells = end - first;
    if (2 * staleCells > cells.x * cells.y)
        return {marks.area};
    return std::move(stack.boxes);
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

/// Finds the pieces of a frame like others, from a place that only moves on. Most frames repeat the last in the same
/// order, so the piece in line is tried first, and the pieces from there on are sorted by key only once one is not.
template <typename Piece>
class Lookup
{
public:
    explicit Lookup(std::span<const Piece> frame) : pieces(frame) {}

    /// The place of the first piece like that one from `from` on, or the number of pieces where there is none.
    std::size_t find(const Piece& piece, std::size_t from)
    {
        if (from < pieces.size() && pieces[from] == piece)
            return from;
        if (!sorted)
        {
            byKey.reserve(pieces.size() - std::min(from, pieces.size()));
            for (std::size_t i = from; i < pieces.size(); ++i)
                byKey.emplace_back(keyOf(pieces[i]), i);
            std::ranges::sort(byKey);
            sorted = true;
        }
        const std::size_t key = keyOf(piece);
        const auto first = std::ranges::lower_bound(byKey, std::pair(key, from));
        const auto end = std::upper_bound(first, byKey.end(), std::pair(key, pieces.size()));
        const auto like = std::find_if(first, end, [&](const auto& entry) { return pieces[entry.second] == piece; });
        return like == end ? pieces.size() : like->second;
    }

private:
    std::span<const Piece> pieces;
    std::vector<std::pair<std::size_t, std::size_t>> byKey; ///< the keys and places of the pieces
    bool sorted = false;
};

/// Whether pixels drawn for one destination lie just where they would be for the other. A window's buffers do.
bool isLaidOutAs(const Destination& a, const Destination& b)
{
    return a.size == b.size && a.viewport == b.viewport;
}
} // namespace

Rect pixelsUnder(const Rect& clipBox, const Rect& viewport)
{
    return intersection({viewport.min + (clipBox.min + 1.0f) / 2.0f * viewport.size() - 1.0f,
                         viewport.min + (clipBox.max + 1.0f) / 2.0f * viewport.size() + 1.0f},
                        viewport);
}

Mesh cutOut(const Mesh& mesh, std::span<const Rect> boxes, const Destination& destination)
{
    constexpr std::uint32_t noBox = 0;
    Grid<std::uint32_t, changeCell> boxAt(destination.size, noBox); // the number of the box that holds each cell
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        boxAt.fill(boxes[i], i + 1);

    Rect reach = nowhere; // of all the boxes
    for (const Rect& box : boxes)
        reach = {glm::min(reach.min, box.min), glm::max(reach.max, box.max)};

    // Which pieces meet each box, from the back.
    std::vector<std::vector<std::size_t>> piecesInBox(boxes.size() + 1); // by the number of the box, 0 for none
    std::vector<const Batch*> batchOf;
    batchOf.reserve(mesh.vertices.size() / 6);
    for (const Batch& batch : mesh.batches)
        batchOf.insert(batchOf.end(), static_cast<std::size_t>(batch.vertexCount) / 6, &batch);
    for (std::size_t piece = 0; piece < batchOf.size(); ++piece)
    {
        const Rect pixels = intersection(pixelsUnder(mesh.seen[piece], destination.viewport), reach);
        if (pixels.isEmpty())
            continue;
        const auto [first, end] = boxAt.under(pixels);
        for (int y = first.y; y < end.y; ++y)
            for (int x = first.x; x < end.x; ++x)
                if (auto& pieces = piecesInBox[boxAt.at(x, y)]; pieces.empty() || pieces.back() != piece)
                    pieces.push_back(piece);
    }

    Mesh cut{.vertices = {}, .batches = {}, .seen = {}, .coversAll = mesh.coversAll};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (const std::size_t piece : piecesInBox[i + 1])
        {
            const Batch& from = *batchOf[piece];
            if (cut.batches.empty() || cut.batches.back().state != from.state || cut.batches.back().bound != boxes[i])
                cut.batches.push_back({.state = from.state, .picture = from.picture, .bound = boxes[i]});
            const auto corners = std::span(mesh.vertices).subspan(6 * piece, 6);
            cut.vertices.insert(cut.vertices.end(), corners.begin(), corners.end());
            cut.seen.push_back(mesh.seen[piece]);
            cut.batches.back().vertexCount += 6;
        }
    return cut;
}

std::vector<Rect> ShownFrames::takeIn(std::span<const Quad> frame, const Mesh& mesh, Vec2 gameSize,
                                      const Destination& destination, int age)
{
    piecesOf(mesh, latest);
    const bool holdsAFrame = known && isLaidOutAs(heldBy, destination);
    std::vector<Rect> boxes =
        holdsAFrame ? changedBoxes(pieces, latest, freshPaint(frame, gameSize, destination), destination, age)
                    : std::vector{Rect{{0, 0}, destination.size}};
    if (!holdsAFrame)
        recentChanges = {boxes};
    known = true;
    heldBy = destination;
    pieces.swap(latest);
    textures.assign(frame.size(), {});
    std::ranges::transform(frame, textures.begin(), [](const Quad& quad) { return quad.texture; });
    canvases.clear();
    for (const Quad& quad : frame)
        if (!quad.texture->decode)
            canvases.emplace_back(quad.texture.get(), quad.texture->strokes.size());
    return boxes;
}

void ShownFrames::piecesOf(const Mesh& mesh, std::vector<Piece>& pieces)
{
    pieces.clear();
    auto vertex = mesh.vertices.begin();
    auto seen = mesh.seen.begin();
    for (const Batch& batch : mesh.batches)
        for (GLsizei i = 0; i < batch.vertexCount; i += 6, vertex += 6, ++seen)
        {
            Piece& piece = pieces.emplace_back(Piece{.picture = batch.picture,
                                                     .shrunk = batch.state.shrunk,
                                                     .blend = batch.state.blend,
                                                     .channels = batch.state.channels,
                                                     .opaque = batch.state.opaque,
                                                     .corners = {},
                                                     .seen = *seen});
            std::copy_n(vertex, 6, piece.corners.begin());
        }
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
                                            std::span<const Rect> painted, const Destination& destination, int age)
{
    // What is drawn of a pixel depends only on the pieces over it and their order.
    Cells marks(destination.size, Cell::Kept);
    const Rect& viewport = destination.viewport;
    const Rect everywhere{{0, 0}, destination.size};
    const auto mark = [&](const Piece& piece) { marks.fill(pixelsUnder(piece.seen, viewport), Cell::Stale); };

    // Each piece is matched with the first like it that follows the last match. Those left over came or went.
    Lookup earlier(before);
    std::size_t unmatched = 0; // the first piece before that is neither matched nor passed over
    for (const Piece& piece : after)
    {
        const std::size_t like = earlier.find(piece, unmatched);
        if (like == before.size())
        {
            mark(piece);
            continue;
        }
        std::ranges::for_each(before.subspan(unmatched, like - unmatched), mark);
        unmatched = like + 1;
    }
    std::ranges::for_each(before.subspan(unmatched), mark);
    for (const Rect& box : painted)
        marks.fill(box, Cell::Stale);

    std::vector<Rect> boxes = boxesOf(marks, viewport);
    if (boxes.empty())
        return boxes; // and the destination is left as it is, whatever it holds
    recentChanges.insert(recentChanges.begin(), boxes);
    recentChanges.resize(std::min<std::size_t>(recentChanges.size(), oldestAge));
    if (age == 1)
        return boxes;
    if (age < 1 || age > oldestAge || static_cast<std::size_t>(age) > recentChanges.size())
        return {everywhere};
    for (const auto& changed : std::span(recentChanges).subspan(1, static_cast<std::size_t>(age - 1)))
        for (const Rect& box : changed)
            marks.fill(box, Cell::Stale);
    return boxesOf(marks, viewport);
}
} // namespace engine
