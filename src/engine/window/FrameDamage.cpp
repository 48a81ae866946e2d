/*
 * Compares two draw lists quad by quad and turns the differences into a few pixel boxes.
 * `findDamage` cuts both lists into hashed quads, strips the common head and tail, and lets
 * `matchQuads` find what the middles share. Each quad left unmatched is mapped to pixels, clipped
 * and handed to `add`, which keeps the boxes apart and few. Too many edits or too large an area
 * ends in a whole redraw instead.
 */
#include "engine/window/FrameDamage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

namespace engine {
namespace {

/// Beyond the quad's own pixels: what linear filtering and the rounding of its edges may reach.
constexpr int kMargin = 1;
/// Past this many quads taken away or added, the frames are taken to differ everywhere.
constexpr int kMostEdits = 256;
/// A few rectangles, each of which the renderer goes over once.
constexpr std::size_t kMostBoxes = 8;
/// Past this share of the window, drawing it all costs no more.
constexpr double kWholeShare = 0.5;

/// Two triangles of one batch, as the renderer is handed them.
struct Quad {
    // Points into the draw list, which must stay alive and unchanged as long as the quad is used.
    const DrawList::Vertex* vertices;
    const DrawList::Batch* batch;
    std::uint64_t hash;

    // The hash goes first, so that most unequal quads are told apart without reading their
    // vertices. Values that are equal but differ in their bytes, such as 0 and -0, count as
    // different, which costs no more than a redraw.
    friend bool operator==(const Quad& a, const Quad& b) {
        return a.hash == b.hash && a.batch->textureId == b.batch->textureId && a.batch->clip == b.batch->clip &&
               std::equal(a.vertices, a.vertices + kQuadVertices, b.vertices);
    }
};

std::uint64_t mix(std::uint64_t hash, const void* data, std::size_t size) {
    // FNV-1a: an unequal hash is enough to tell quads apart; equal ones are compared in full.
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
    return hash;
}

// Goes member by member, so that padding between members, whose bytes may be anything, stays out
// of the hash.
std::uint64_t hashVertex(std::uint64_t hash, const DrawList::Vertex& vertex) {
    hash = mix(hash, &vertex.position, sizeof vertex.position);
    hash = mix(hash, &vertex.source, sizeof vertex.source);
    return mix(hash, &vertex.tint, sizeof vertex.tint);
}

std::vector<Quad> quadsOf(const DrawList& frame) {
    std::vector<Quad> quads;
    quads.reserve(frame.getVertices().size() / kQuadVertices);
    const DrawList::Vertex* vertex = frame.getVertices().data();
    for (const DrawList::Batch& batch : frame.getBatches()) {
        // Texture and clip seed the hash of each quad in the batch, for the same triangles look
        // different under another of either.
        std::uint64_t batchHash = mix(0xcbf29ce484222325ULL, &batch.textureId, sizeof batch.textureId);
        batchHash = mix(batchHash, &batch.clip, sizeof batch.clip);
        for (int first = 0; first + kQuadVertices <= batch.vertexCount; first += kQuadVertices) {
            std::uint64_t hash = batchHash;
            for (int corner = 0; corner < kQuadVertices; ++corner) hash = hashVertex(hash, vertex[first + corner]);
            quads.push_back({vertex + first, &batch, hash});
        }
        // Steps over the whole batch, including any vertices short of a full quad, so that the
        // next batch starts at its own first vertex.
        vertex += batch.vertexCount;
    }
    return quads;
}

/// Marks in `isKeptA` and `isKeptB` a longest run of quads that both frames draw in the same order, by the greedy
/// search for the shortest edit script. False if that takes more than `mostEdits` quads taken away or added.
bool matchQuads(std::span<const Quad> a, std::span<const Quad> b, std::vector<bool>& isKeptA,
                std::vector<bool>& isKeptB, int mostEdits) {
    // Here x counts the quads used up from `a`, y those from `b`, and a diagonal is x - y. For
    // each diagonal, `furthest` holds the largest x reached so far.
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    const int most = std::min(n + m, mostEdits);
    // Shifts diagonals to indices from 0 and leaves one spare at either end for the neighbours
    // that are read: with `most` at 2, diagonals -3 to 3 take the 7 places.
    const int offset = most + 1;
    std::vector<int> furthest(2 * static_cast<std::size_t>(most) + 3, 0);
    std::vector<std::vector<int>> trace;
    const auto at = [&](std::vector<int>& row, int diagonal) -> int& { return row[diagonal + offset]; };

    for (int edits = 0; edits <= most; ++edits) {
        // The row as the previous round left it, which the way back needs for each step.
        trace.push_back(furthest);
        // An edit changes the diagonal by one, so a round writes every other diagonal. The
        // neighbours it reads are still those of the round before, and one row is enough.
        for (int diagonal = -edits; diagonal <= edits; diagonal += 2) {
            const bool isDown =
                diagonal == -edits || (diagonal != edits && at(furthest, diagonal - 1) < at(furthest, diagonal + 1));
            // Down adds a quad of `b` and keeps x; otherwise a quad of `a` is taken away and x
            // grows by one. For a = P Q and b = Q, the second way leads to x = 1, y = 0 after one
            // edit, and the matching Q completes the path.
            int x = isDown ? at(furthest, diagonal + 1) : at(furthest, diagonal - 1) + 1;
            int y = x - diagonal;
            while (x < n && y < m && a[x] == b[y]) ++x, ++y;
            at(furthest, diagonal) = x;
            if (x < n || y < m) continue;

            // Back along the path, marking its diagonal runs.
            for (int step = edits; step >= 0; --step) {
                std::vector<int>& before = trace[step];
                const int here = x - y;
                // Must decide exactly as `isDown` did above, or the way back would leave the path
                // that was found.
                const bool cameDown = here == -step || (here != step && at(before, here - 1) < at(before, here + 1));
                const int previous = cameDown ? here + 1 : here - 1;
                // Step 0 has no edit before it: its run begins where both lists do.
                const int fromX = step == 0 ? 0 : at(before, previous);
                const int fromY = step == 0 ? 0 : fromX - previous;
                // Stops at whichever coordinate the edit left unchanged, so the edited quad itself
                // stays unmarked.
                while (x > fromX && y > fromY) {
                    --x, --y;
                    isKeptA[x] = true;
                    isKeptB[y] = true;
                }
                x = fromX;
                y = fromY;
            }
            return true;
        }
    }
    return false;
}

PixelBox pixelsOf(const Quad& quad, const Transform& toPixels, const PixelBox& window) {
    std::array<Vec2, kQuadVertices> corners;
    for (int corner = 0; corner < kQuadVertices; ++corner)
        corners[corner] = toPixels.apply(quad.vertices[corner].position);
    // The clip also cuts off the margin, as nothing is drawn outside it.
    return reachOf(corners).intersection(scissorOf(quad.batch->clip, toPixels)).intersection(window);
}

// Boxes that merely share an edge count too, such as 0 to 10 and 10 to 20.
bool touches(const PixelBox& a, const PixelBox& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

/// Merges boxes that touch, and keeps no more than a few, growing the one that grows least.
void add(std::vector<PixelBox>& boxes, PixelBox box) {
    if (box.isEmpty()) return;
    for (bool isMerging = true; isMerging;) {
        isMerging = false;
        for (auto other = boxes.begin(); other != boxes.end(); ++other) {
            if (touches(*other, box)) {
                box = box.merged(*other);
                boxes.erase(other);
                isMerging = true;
                // The erasure has invalidated the iterator, and the grown box may now touch one
                // already passed, so the search starts over.
                break;
            }
        }
    }
    if (boxes.size() < kMostBoxes) {
        boxes.push_back(box);
        return;
    }
    const auto growth = [&box](const PixelBox& other) { return other.merged(box).getArea() - other.getArea(); };
    auto least = std::ranges::min_element(boxes, {}, growth);
    const PixelBox grown = least->merged(box);
    boxes.erase(least);
    // The grown box may touch others in turn. One box fewer is in the list now, so this call finds
    // room and the recursion ends.
    add(boxes, grown);
}

}  // namespace

PixelBox PixelBox::intersection(const PixelBox& other) const {
    // For boxes that do not meet, the edges come out crossed, which `isEmpty` recognises.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

PixelBox PixelBox::merged(const PixelBox& other) const {
    // Without this, an empty box at the origin would stretch the result to the window's corner.
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

PixelBox reachOf(std::span<const Vec2, kQuadVertices> corners) {
    float left = std::numeric_limits<float>::infinity();
    float top = left;
    float right = -left;
    float bottom = -left;
    for (const Vec2 point : corners) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    // If no corner has a number for x, or none for y, the infinities stay crossed and end here.
    if (!(left <= right && top <= bottom)) return {};
    // Clamped first, since converting a float outside the range of int is undefined. With the
    // margin, edges at 2.3 and 5.2 become 1 and 7.
    const auto clamped = [](float value) { return static_cast<int>(std::clamp(value, -1e6f, 1e6f)); };
    return {clamped(std::floor(left)) - kMargin, clamped(std::floor(top)) - kMargin,
            clamped(std::ceil(right)) + kMargin, clamped(std::ceil(bottom)) + kMargin};
}

PixelBox scissorOf(const Rect& clip, const Transform& toPixels) {
    const Rect pixels = toPixels.bounds(clip);
    const int left = static_cast<int>(std::lround(pixels.origin.x));
    const int top = static_cast<int>(std::lround(pixels.origin.y));
    // The size is rounded apart from the origin: 0.4 with a width of 10.4 gives 0 to 10, though
    // the edge itself lies at 10.8.
    return {left, top, left + static_cast<int>(std::lround(pixels.size.width)),
            top + static_cast<int>(std::lround(pixels.size.height))};
}

long FrameDamage::getArea() const {
    long area = 0;
    // Counts overlaps twice; the boxes that `add` leaves have none.
    for (const PixelBox& box : boxes) area += box.getArea();
    return area;
}

FrameDamage findDamage(const DrawList& shown, const DrawList& next, const Transform& toPixels, const PixelBox& window) {
    const std::vector<Quad> before = quadsOf(shown);
    const std::vector<Quad> after = quadsOf(next);

    // What both begin and end with needs no search.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    // Limited to what the head left over, so that no quad is matched twice: from A to A A, the
    // head takes one and the second A remains as added.
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    const std::span<const Quad> changedBefore(before.data() + head, before.size() - head - tail);
    const std::span<const Quad> changedAfter(after.data() + head, after.size() - head - tail);

    std::vector<bool> isKeptBefore(changedBefore.size());
    std::vector<bool> isKeptAfter(changedAfter.size());
    if (!matchQuads(changedBefore, changedAfter, isKeptBefore, isKeptAfter, kMostEdits)) return {.isWhole = true};

    FrameDamage damage;
    // What is gone damages the place where it was, and what is new the place where it is; a quad
    // that moved does both.
    for (std::size_t i = 0; i < changedBefore.size(); ++i) {
        if (!isKeptBefore[i]) add(damage.boxes, pixelsOf(changedBefore[i], toPixels, window));
    }
    for (std::size_t i = 0; i < changedAfter.size(); ++i) {
        if (!isKeptAfter[i]) add(damage.boxes, pixelsOf(changedAfter[i], toPixels, window));
    }
    if (static_cast<double>(damage.getArea()) > kWholeShare * static_cast<double>(window.getArea())) {
        return {.isWhole = true};
    }
    return damage;
}

}  // namespace engine
