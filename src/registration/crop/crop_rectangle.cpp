#include "registration/crop/crop_rectangle.h"

#include "photo/features/byte_image.h"
#include "render/projection/renderer.h"

#include <ranges>

namespace vlx {
namespace {

/// 1 where the panorama is empty, else 0.
using GapImage = VxDetection::byteImage;

/// About 256 pixels per full circle, but at least 100 a side, in the shape of the section however small it is: the
/// scans of a flat original span a fraction of a degree, and a square there took the lower part of the page for a gap.
/// At most as wide as a full circle one pixel high would get.
tImageDimension coverageSize(const tFOVSection& section)
{
    constexpr double pixelsPerDegree = 256.0 / 360;
    constexpr double smallestSide = 100;
    constexpr double longestSide = 360 * pixelsPerDegree * smallestSide;
    // A section without height still gets a row.
    constexpr double thinnest = 1e-9;
    const double width = std::max(section.hSpan() * pixelsPerDegree, thinnest);
    const double height = std::max(section.vSpan() * pixelsPerDegree, thinnest);
    const double shorter = std::min(width, height);
    const double enlarged = std::min(std::max(shorter, smallestSide), longestSide / std::max(width, height) * shorter);
    return {std::max(int(width / shorter * enlarged), 1), std::max(int(height / shorter * enlarged), 1)};
}

GapImage renderGaps(std::vector<RenderImage>& records, const tFOVSection& section, ColorManagement* cms,
                    tImageDimension size)
{
    tbaseImageData coverage(size.width, size.height, tPixelType::rgba8);
    coverage.fill(tDefaultPixel::transparentWhite);
    RenderInImgData target(&coverage);
    Renderer::projectImages(records, &target, size, nullptr, {tTransformType::spherical, section}, {}, nullptr, cms,
                            tBlendMethod::blendReplace, hdr::tHdrMode{}, /*offsetX=*/0, /*offsetY=*/0);

    GapImage gaps(size.width, size.height);
    for (int y = 0; y < size.height; ++y)
        std::transform(coverage.row<Pixel8>(y), coverage.row<Pixel8>(y) + size.width, gaps.row(y),
                       [](const Pixel8& pixel) { return pixel.isEmpty(); });
    return gaps;
}

/// Widens the gaps by a pixel. Beyond the left and right edge lies the other edge of a full circle, or else a gap.
GapImage widenGaps(const GapImage& gaps, bool fullCircle)
{
    const GapImage columns = gaps.maximumFilter0x1();
    GapImage widened = columns.maximumFilter1x0();
    const int last = gaps.width - 1;
    for (int y = 0; y < gaps.height; ++y) {
        widened.at(0, y) |= fullCircle ? columns.at(last, y) : 1;
        widened.at(last, y) |= fullCircle ? columns.at(0, y) : 1;
    }
    return widened;
}

/// The pixel counts of a line, or of any other rectangle.
struct _cropped_line {
    int length = 0;
    int empty = 0;

    int covered() const { return length - empty; }
    double emptyShare() const { return double(empty) / length; }
};

_cropped_line countPixels(const GapImage& gaps, const trect& area)
{
    _cropped_line counts{area.width() * area.height()};
    for (int y = area.top; y < area.bottom; ++y)
        counts.empty += int(std::count(gaps.row(y) + area.left, gaps.row(y) + area.right, 1));
    return counts;
}

/// Taking the outermost line off one side of a rectangle.
struct Cut {
    _cropped_line line;
    trect rest;
};

Cut emptiestSide(const GapImage& gaps, const trect& r, bool fullCircle)
{
    const Cut cuts[] = {
        {countPixels(gaps, {r.left, r.top, r.left + 1, r.bottom}), {r.left + 1, r.top, r.right, r.bottom}},
        {countPixels(gaps, {r.right - 1, r.top, r.right, r.bottom}), {r.left, r.top, r.right - 1, r.bottom}},
        {countPixels(gaps, {r.left, r.top, r.right, r.top + 1}), {r.left, r.top + 1, r.right, r.bottom}},
        {countPixels(gaps, {r.left, r.bottom - 1, r.right, r.bottom}), {r.left, r.top, r.right, r.bottom - 1}},
    };
    return std::ranges::max(std::span(cuts).subspan(fullCircle ? 2 : 0), {},
                            [](const Cut& cut) { return cut.line.emptyShare(); });
}

/// The latest lines, a tenth of the whole area, held so few gaps that further cutting costs more than it gains.
bool cuttingHardlyPays(const std::vector<_cropped_line>& lines, int wholeArea)
{
    _cropped_line recent;
    for (const _cropped_line& line : lines | std::views::reverse) {
        recent = {recent.length + line.length, recent.empty + line.empty};
        if (recent.length >= 0.1 * wholeArea)
            return recent.empty < 0.01 * wholeArea;
    }
    return false;
}

trect peelEmptyBorders(const GapImage& gaps, bool fullCircle)
{
    constexpr int smallestSide = 3;
    constexpr double leastAreaShare = 0.3;
    constexpr double leastCoveredShare = 0.75;
    trect rect{0, 0, gaps.width, gaps.height};
    const _cropped_line whole = countPixels(gaps, rect);
    int covered = whole.covered();
    std::vector<_cropped_line> lines;
    while (rect.width() * rect.height() > leastAreaShare * whole.length &&
           covered > leastCoveredShare * whole.covered()) {
        const Cut cut = emptiestSide(gaps, rect, fullCircle);
        lines.push_back(cut.line);
        if (cut.line.empty == 0 || cuttingHardlyPays(lines, whole.length) ||
            std::min(cut.rest.width(), cut.rest.height()) < smallestSide)
            break;
        rect = cut.rest;
        covered -= cut.line.covered();
    }
    return rect;
}

/// Whether the images of a section all the way round reach across its seam, so that its left and right edges meet.
/// One view that holds a pole spans all the way round too, but only the rows near that pole cross the seam.
bool wrapsAround(const GapImage& gaps)
{
    constexpr double leastCrossingShare = 0.25;
    const auto crossing = [&](int x) { return 1 - countPixels(gaps, {x, 0, x + 1, gaps.height}).emptyShare(); };
    return std::min(crossing(0), crossing(gaps.width - 1)) >= leastCrossingShare;
}

bool holdsGaps(const GapImage& gaps, const trect& area)
{
    return countPixels(gaps, area).empty > 0;
}

/// Where the panorama shows no image on a line of `samples` points through `line`, a section one sample thick.
bool lineHoldsGaps(std::vector<RenderImage>& records, const tFOVSection& line, tImageDimension samples,
                   ColorManagement* cms)
{
    const GapImage gaps = renderGaps(records, line, cms, samples);
    return holdsGaps(gaps, {0, 0, gaps.width, gaps.height});
}

/// How far to move a section's edge inwards, in degrees: nothing where the images cover its line, else to the first
/// fine line that they cover within two pixels `pixel` degrees wide inside it, and one line further, as the images
/// may end anywhere before the line outside that; both pixels where they cover none. The nearest samples of the gap
/// image reach a little past an image's edge, so the band that they missed may reach into the second pixel.
/// `holdsGapsAt(inwards, step)` tells whether the line that far inside holds gaps.
template <class HoldsGapsAt>
double unseenEdge(double pixel, HoldsGapsAt holdsGapsAt)
{
    constexpr int linesPerPixel = 8, searchedPixels = 2;
    const double step = pixel / linesPerPixel;
    for (int line = 0; line < linesPerPixel * searchedPixels; ++line)
        if (!holdsGapsAt(line * step, step))
            return line == 0 ? 0 : (line + 1) * step;
    return searchedPixels * pixel;
}

/// The samples of a pixel of the gap image lie on its top and left edges, so those of the rectangle's last row and
/// column lie a pixel inside the section's bottom and right edges. Where the images end between, by less than a pixel
/// of the gap image, the panorama has an empty band there, as many output pixels wide as a pixel of the gap image, that
/// the gaps do not show. Where they took the rectangle's last row or column for whole, this moves `section`'s bottom
/// and right edges in to where fine samples along the whole edge all show an image.
void pullInUnseenEdges(const std::vector<InputImage*>& images, const GapImage& gaps, const trect& rect, bool fullCircle,
                       tFOVSection& section, ColorManagement* cms)
{
    constexpr int samplesPerPixel = 4;
    constexpr double pole = 90;
    // Bilinear samples stop half a pixel short of an image's edge, where the nearest ones reach a little beyond.
    std::vector<RenderImage> records;
    RenderImage::getRenderImages(images, records, tInputSize::work, /*alphaBlendChannel=*/false,
                                 tInterpolationMode::bilinear, cms);
    // The lines leave out the pixels at either end, which belong to the edges across as much, and whose gaps those
    // edges have weighed.
    const tFOVSection whole = section;
    const double pixelWidth = whole.hSpan() / rect.width(), pixelHeight = whole.vSpan() / rect.height();
    if (whole.vEnd < pole && rect.width() > 2 &&
        !holdsGaps(gaps, {rect.left, rect.bottom - 1, rect.right, rect.bottom})) {
        const tImageDimension samples{(rect.width() - 2) * samplesPerPixel, 1};
        section.vEnd -= unseenEdge(pixelHeight, [&](double inwards, double step) {
            const double v = whole.vEnd - inwards;
            return lineHoldsGaps(records, {whole.hStart + pixelWidth, whole.hEnd - pixelWidth, v, v + step}, samples,
                                 cms);
        });
    }
    if (!fullCircle && rect.height() > 2 && !holdsGaps(gaps, {rect.right - 1, rect.top, rect.right, rect.bottom})) {
        const tImageDimension samples{1, (rect.height() - 2) * samplesPerPixel};
        section.hEnd -= unseenEdge(pixelWidth, [&](double inwards, double step) {
            const double h = whole.hEnd - inwards;
            return lineHoldsGaps(records, {h, h + step, whole.vStart + pixelHeight, whole.vEnd - pixelHeight}, samples,
                                 cms);
        });
    }
}

/// A photograph given alone has no ragged borders but its own, and a user who saves it expects all of it: only lines
/// that hold none of it are cut. Behind a pole that it holds, its picture spreads round all headings but only over the
/// rows near that pole; where it does not reach round to meet itself, the columns there go while they are more empty
/// than covered.
trect holdingWholePicture(const GapImage& gaps, bool behindPole)
{
    const double mostEmptyShare = behindPole ? 0.5 : 1;
    const auto emptyShare = [&](const trect& line) { return countPixels(gaps, line).emptyShare(); };
    trect rect{0, 0, gaps.width, gaps.height};
    while (rect.width() > 1 && emptyShare({rect.left, 0, rect.left + 1, gaps.height}) >= mostEmptyShare)
        ++rect.left;
    while (rect.width() > 1 && emptyShare({rect.right - 1, 0, rect.right, gaps.height}) >= mostEmptyShare)
        --rect.right;
    while (rect.height() > 1 && emptyShare({rect.left, rect.top, rect.right, rect.top + 1}) >= 1)
        ++rect.top;
    while (rect.height() > 1 && emptyShare({rect.left, rect.bottom - 1, rect.right, rect.bottom}) >= 1)
        --rect.bottom;
    return rect;
}

} // namespace

void CropRectangle::detectCropRectangle(const std::vector<InputImage*>& images, tFOVSection& section,
                                        ColorManagement* cms)
{
    constexpr double narrowest = 0.1; // degrees
    std::vector<RenderImage> records;
    RenderImage::getRenderImages(images, records, tInputSize::work, /*alphaBlendChannel=*/false, tInterpolationMode::nn,
                                 cms);
    tFOVSection valid;
    Renderer::getValidSection(records, valid);
    if (!(valid.hSpan() >= narrowest))
        return;

    const GapImage rendered = renderGaps(records, valid, cms, coverageSize(valid));
    const bool allHeadings = std::abs(valid.hSpan() - 360) < 1e-4;
    const bool fullCircle = allHeadings && wrapsAround(rendered);
    const bool alone = images.size() == 1;
    const GapImage gaps = alone ? rendered : widenGaps(rendered, fullCircle);
    const trect rect =
        alone ? holdingWholePicture(gaps, allHeadings && !fullCircle) : peelEmptyBorders(gaps, fullCircle);
    const auto yaw = [&](int x) { return std::lerp(valid.hStart, valid.hEnd, double(x) / gaps.width); };
    const auto pitch = [&](int y) { return std::lerp(valid.vStart, valid.vEnd, double(y) / gaps.height); };
    section = {yaw(rect.left), yaw(rect.right), pitch(rect.top), pitch(rect.bottom)};
    pullInUnseenEdges(images, gaps, rect, fullCircle, section, cms);
}

} // namespace vlx
