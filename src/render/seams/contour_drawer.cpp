/*
 * Fills and searches the areas that closed contours enclose. Every operation on a contour first
 * has scanConvert() turn it into row spans, built from the sorted points where the outline changes
 * rows. Drawing inverts the pixels of these spans, while the two searches only read the image
 * there. run() clears the image before it draws, since inverting needs a known ground.
 */
#include "render/seams/contour_drawer.h"

#include "core/stream/stream_image.h"
#include "render/seams/seam_guides.h"

namespace vlx::VxRenderer {
namespace {

/// Columns left .. right - 1 of row y.
struct Span {
    int y;
    int left;
    int right;
};

/// A contour point from which a step leads to the row above or to the row below.
struct Crossing {
    enum Towards { above = 1, below = 2 };
    int y;
    int x;
    Towards towards;

    // Compares in the order of declaration: row, column, direction. scanConvert() depends on this
    // order, so the fields must not be rearranged.
    friend auto operator<=>(const Crossing&, const Crossing&) = default;
};

std::vector<Crossing> sortedCrossings(const Contour& contour)
{
    std::vector<Crossing> crossings;
    for (size_t i = 0; i < contour.size(); ++i) {
        // The modulo joins the last point to the first. A step from (3, 5) to (3, 6) gives `below`
        // in row 5 and `above` in row 6; horizontal steps give nothing.
        const auto [upper, lower] =
            std::ranges::minmax(contour[i].start, contour[(i + 1) % contour.size()].start, {}, &tpoint::y);
        if (upper.y != lower.y) {
            crossings.push_back({upper.y, upper.x, Crossing::below});
            crossings.push_back({lower.y, lower.x, Crossing::above});
        }
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

/// The contour's area as disjoint spans, top to bottom and left to right. A pixel is inside while an odd number of
/// steps has gone up or an odd number has gone down, which includes the contour's horizontal runs.
std::vector<Span> scanConvert(const Contour& contour)
{
    std::vector<Span> spans;
    // Bit 1 is the parity of steps upwards, bit 2 that of steps downwards. A closed outline passes
    // between two rows an even number of times, so both bits are 0 again when a row ends and no
    // span runs into the next.
    int parities = 0;
    for (const Crossing& crossing : sortedCrossings(contour)) {
        // The second condition catches an outline that returns to a pixel where the span has just
        // closed. A new span would overlap the old one, and drawContour() would invert that pixel
        // twice.
        const bool continues =
            parities != 0 || (!spans.empty() && spans.back().y == crossing.y && spans.back().right > crossing.x);
        if (continues)
            spans.back().right = crossing.x + 1;
        else
            spans.push_back({crossing.y, crossing.x, crossing.x + 1});
        parities ^= crossing.towards;
    }
    return spans;
}

bool neighboursHold(const StreamImage& image, tpoint center, uint8_t value)
{
    // Clipped to the image, so at a corner 4 pixels have to match instead of 9.
    const trect block = trect{center.x - 1, center.y - 1, center.x + 2, center.y + 2}.intersected(image.bounds());
    for (int y = block.top; y < block.bottom; ++y) {
        const LockedRow<const uint8_t> row(image, y);
        if (std::count(row.data() + block.left, row.data() + block.right, value) < block.width())
            return false;
    }
    return true;
}

} // namespace

void clearMask(StreamImage& mask)
{
    for (int y = 0; y < mask.height(); ++y)
        std::fill_n(LockedRow<uint8_t>(mask, y).data(), mask.width(), side::layer);
}

void ContourDrawer::run(const std::vector<Contour>& contours, StreamImage& image)
{
    clearMask(image);
    for (const Contour& contour : contours)
        drawContour(image, contour);
}

// Inverts instead of writing a value, so the order of contours does not matter, and a pixel inside
// two of them returns to what it was.
void ContourDrawer::drawContour(StreamImage& image, const Contour& contour)
{
    for (const Span span : scanConvert(contour)) {
        const LockedRow<uint8_t> row(image, span.y);
        std::transform(row.data() + span.left, row.data() + span.right, row.data() + span.left,
                       std::bit_not<uint8_t>());
    }
}

// Asks for a pixel whose whole neighbourhood holds `value`, so strips one or two pixels wide do
// not count away from the image border. The neighbours may lie outside the contour.
bool ContourDrawer::coversArea(const StreamImage& image, const Contour& contour, uint8_t value)
{
    return std::ranges::any_of(scanConvert(contour), [&](const Span& span) {
        const LockedRow<const uint8_t> row(image, span.y);
        for (int x = span.left; x < span.right; ++x)
            if (row[x] == value && neighboursHold(image, {x, span.y}, value))
                return true;
        return false;
    });
}

// Picks the row whose last pixel in the contour has the lowest value, among rows that contain
// `value`. `start` becomes that last pixel and `ref` the leftmost one holding `value`; both stay
// unchanged when no row qualifies.
void ContourDrawer::findInContour(const StreamImage& image, const Contour& contour, uint8_t value, tpoint& start,
                                  tpoint& ref)
{
    const std::vector<Span> spans = scanConvert(contour);
    // Above every 8-bit value, so the first row with a candidate is taken. Later rows must be
    // strictly lower, which leaves ties to the topmost.
    int bestScore = 256;
    constexpr int noCandidate = -1; // an optional trips GCC's flow analysis beside the row checks
    int candidate = noCandidate;
    for (size_t i = 0; i < spans.size(); ++i) {
        const auto [y, left, right] = spans[i];
        const LockedRow<const uint8_t> row(image, y);
        if (const uint8_t* found = std::find(row.data() + left, row.data() + right, value);
            candidate == noCandidate && found != row.data() + right)
            candidate = int(found - row.data());
        // A row is judged at its last span. With spans 2 to 4 and 9 to 11 and `value` first at
        // column 3, `ref` is at 3 and `start` at 11.
        if (i + 1 < spans.size() && spans[i + 1].y == y)
            continue;
        if (candidate != noCandidate && row[right - 1] < bestScore) {
            bestScore = row[right - 1];
            start = {right - 1, y};
            ref = {candidate, y};
        }
        candidate = noCandidate;
    }
}

} // namespace vlx::VxRenderer
