/*
 * Computes pixel sizes for the output and for the editor's views. Output and flat view start from
 * the width of a 360-degree circle at the finest image's scale, and their rows follow from the
 * columns by the projection. Cylindrical crop sections are limited first, because the tangent
 * grows without bound towards the poles. SizeUpdate() picks the layout size from the processing
 * step, the rendered image and the display mode, so it has to run again after one of these
 * changes.
 */
#include "model/multi_row/panorama_multi_row.h"

#include "core/stream/stream_image.h"
#include "geometry/mapping/mapper.h"
#include "render/live_preview/preview_buffer.h"

#include <algorithm>
#include <cmath>

namespace vlx {
namespace {

/// The side of a view that has nothing to show.
constexpr int placeholderSide = 10;
/// No side of an output may exceed this, so that row lengths in bytes still fit an int.
constexpr double longestSide = 1 << 26;

/// At the scale of the photograph with the most pixels, the first of them: a smaller copy of one beside the others
/// would take the detail of all.
double circleWidth(const std::vector<InputImage*>& images, tInputSize size)
{
    if (images.empty())
        return placeholderSide;
    const InputImage& finest = **std::ranges::max_element(images, std::less(), [](const InputImage* image) {
        return image->fullImage ? image->fullImage->diagonal() : 0.0;
    });
    // The circumference of a circle whose radius is the plane distance in pixels: a distance of
    // 1000 gives a width of about 6283.
    return twoPi * finest.projection.planeDistance(finest.get(size)->dimension());
}

// The start stops at 65 and the end at -65 so that a section near a pole keeps some height: 80 to
// 90 degrees becomes 65 to 70.
void limitToCylinder(tFOVSection& section)
{
    section.vStart = std::clamp(section.vStart, -70.0, 65.0);
    section.vEnd = std::clamp(section.vEnd, -65.0, 70.0);
}

// A sphere has the same pixels per degree both ways: 3600 columns for 360 degrees give 1800 rows
// for 180. On a cylinder the columns over the span in radians are the radius, which the tangents
// scale: 6283 columns for 360 degrees and -45 to 45 give about 2000 rows.
double heightFor(double width, const tFOVSection& section, bool cylindrical)
{
    if (!cylindrical)
        return section.vSpan() * width / section.hSpan();
    return (std::tan(toRadians(section.vEnd)) - std::tan(toRadians(section.vStart))) * width /
           toRadians(section.hSpan());
}

/// In whole pixels. A full circle needs an even width, so that its pyramid levels close too.
double widthFor(double circleWidth, const tFOVSection& section)
{
    const double exact = circleWidth * section.hSpan() / 360;
    // A circle of 6283.19 is cut to 6283, halved and rounded up to 3142, which gives 6284 columns;
    // a quarter of it, 1570.8, is just rounded to 1571.
    return section.hSpan() == 360 ? 2 * std::ceil(std::trunc(exact) / 2) : std::trunc(exact + 0.5);
}

// Both comparisons are false for NaN, which is thereby rejected.
bool isUsableSide(double side)
{
    return side >= 0 && side <= longestSide;
}

// The cap comes before the cast, as converting a double beyond the range of int is undefined; NaN
// gives 0.
int truncatedSide(double side)
{
    return side > 0 ? int(std::min(side, longestSide)) : 0;
}

} // namespace

double PanoramaMultiRow::getFullWidth() const
{
    return circleWidth(connectedImages, tInputSize::full);
}

double PanoramaMultiRow::getFullPreviewWidth() const
{
    return circleWidth(connectedImages, tInputSize::work);
}

bool PanoramaMultiRow::calcPanoramaSize(int& width, int& height, tFOVSection& section, double scale,
                                        tTransformType type) const
{
    const bool cylindrical = type == tTransformType::cylindrical;
    if ((!cylindrical && type != tTransformType::spherical) ||
        !(section.hSpan() > 0 && section.vSpan() > 0 && scale > 0))
        return false;
    // The caller gets the limited section back even when the size is rejected below; width and
    // height are written only on success.
    if (cylindrical)
        limitToCylinder(section);

    const double columns = widthFor(getFullWidth() * scale, section);
    const double rows = heightFor(columns, section, cylindrical) + 0.5;
    if (!isUsableSide(columns) || !isUsableSide(rows))
        return false;
    width = std::max(int(columns), 2);
    height = std::max(int(rows), 2);
    return true;
}

void PanoramaMultiRow::projectedRenderSize(int& width, int& height, _tmapping* /*mapping*/)
{
    // A cylinder on show keeps the section within what it can show.
    if (!sphericalDisplay)
        limitToCylinder(cropSection);
    // The size is that of the projection that a render uses, whichever the editor shows meanwhile.
    const bool cylindrical = isCylindrical();
    // A copy, so that a cylindrical render under a spherical display leaves the crop's full height
    // in place.
    tFOVSection section = cropSection;
    if (cylindrical)
        limitToCylinder(section);
    const double columns = widthFor(getFullWidth() * options.config.renderScale, section);
    width = truncatedSide(columns);
    height = truncatedSide(heightFor(columns, section, cylindrical) + 0.5);
}

tImageSection PanoramaMultiRow::outputSection() const
{
    tImageSection output{getTransformType(), cropSection};
    if (isCylindrical())
        limitToCylinder(output.fov);
    return output;
}

void PanoramaMultiRow::getRenderStats(RenderStats& stats)
{
    stats = {};
    if (status.processingStep < ProcessingStep::renderSetUp)
        return;
    // May narrow cropSection, so it has to run before the section is copied.
    projectedRenderSize(stats.width, stats.height);
    stats.projection = getTransformType();
    stats.section = cropSection;
}

void PanoramaMultiRow::calcCrop(tFOVSection& section, bool detect) const
{
    section = orientationHelper.calcCrop(isCylindrical(), colorManagement.get(), detect);
}

void PanoramaMultiRow::calcCrop(bool /*detect*/)
{
    // Detection renders the work images and changes their alpha channels.
    previewBuffer->invalidateMasks();
    calcCrop(cropSection, /*detect=*/true);
}

tSize PanoramaMultiRow::SizeUpdate()
{
    // A finished render sets the layout whatever the display mode.
    if (status.processingStep >= ProcessingStep::rendered && renderedImage)
        return setLayoutSize({renderedImage->width(), renderedImage->height()});

    switch (status.displayMode) {
    case tDisplayMode::thumbnails:
        return setLayoutSize(overviewSize());
    case tDisplayMode::view3D:
        return setLayoutSize({placeholderSide, placeholderSide});
    case tDisplayMode::view2D:
        return setLayoutSize(flatViewSize());
    }
    return {layoutWidth, layoutHeight};
}

tSize PanoramaMultiRow::flatViewSize() const
{
    using VxRenderer::Mapper;
    const double width = getFullPreviewWidth();
    const tFOVSection& whole = sphericalDisplay ? Mapper::maxSphericalViewDeg : Mapper::maxCylindricalViewDeg;
    return {truncatedSide(width), truncatedSide(heightFor(width, whole, !sphericalDisplay))};
}

tSize PanoramaMultiRow::overviewSize() const
{
    constexpr int gap = 4;
    constexpr int gridGap = 8;
    constexpr int sectionGap = 20;

    const int count = images.size();
    if (count == 0)
        return {placeholderSide, placeholderSide};
    if (status.processingStep >= ProcessingStep::aligned)
        return cloudLayoutSize;

    const int perRow = std::max(thumbsPerRow, 1);
    const int pitch = OverviewMetrics::thumbSize + gap;
    // Rows are rounded up: 10 images at 4 per row give (10 + 3) / 4 = 3 rows.
    const tSize list{std::min(perRow, count) * pitch + gap, (count + perRow - 1) / perRow * pitch};
    if (!gridAlign.gridEnabled())
        return {list.width, list.height + gap};

    const int gridPitch = OverviewMetrics::thumbSize + gridGap;
    const tSize grid{gridAlign.actualColumns(count) * gridPitch + gridGap,
                     gridAlign.actualRows(count) * gridPitch + OverviewMetrics::captionHeight + gridGap};
    if (gridAlign.totalGridImages(count) >= count)
        return grid;
    // The grid lacks cells for some images, so the list goes beneath it: the wider one sets the
    // width and the heights add up.
    return {std::max(grid.width, list.width), grid.height + OverviewMetrics::captionHeight + list.height + sectionGap};
}

void PanoramaMultiRow::setThumbsPerRow(int count)
{
    thumbsPerRow = count;
    SizeUpdate();
}

void PanoramaMultiRow::setSphericalDisplay(bool spherical)
{
    sphericalDisplay = spherical;
    SizeUpdate();
}

} // namespace vlx
