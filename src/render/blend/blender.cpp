/*
 * Supplies the arithmetic and the ending that concrete blenders share. Level counts, margins and
 * seam steepness come from the arguments alone, while setGeometry() and handOut() work on the
 * members: one stores what the output shows and derives the wrap flag, the other passes both to
 * the overlay painter. A result leaves through handOut() only while the status holds no disk
 * failure.
 */
#include "render/blend/blender.h"

#include "color/icc/color_management.h"
#include "core/expects.h"
#include "core/stream/stream_image.h"
#include "render/rows/render_image.h"

#include <cmath>

namespace vlx::VxRenderer {

bool Blender::wraps(const tImageSection& section)
{
    // Absorbs rounding in the angles: a span of 359.99995 still wraps, 359.99 does not.
    constexpr double tolerance = 1e-4;
    return isPanoramic(section.type) && std::abs(section.fov.hSpan() - 360) < tolerance;
}

int Blender::levelsFor(const BlenderOptions& options, const tImageSection& section, int width, int height,
                       double imageFov)
{
    const bool isView = section.type == tTransformType::rectilinear;
    int levels = 0;
    int cappedLevels = 0;
    FmbBlendHelpers::calcLevels(
        levels, cappedLevels, width, height, wraps(section), options.minLevelSize[options.adaptive],
        isView ? section.view().fov : section.fov.hSpan(), isView ? section.view().fov : section.fov.vSpan(), imageFov);
    return cappedLevels;
}

void Blender::getRenderImages(std::vector<RenderImage>& out, const std::vector<int>& indices,
                              const std::vector<RenderImage>& all)
{
    out.clear();
    out.reserve(indices.size());
    for (const int index : indices) {
        VLX_EXPECTS(index >= 0 && index < std::ssize(all));
        out.push_back(all[index]);
    }
}

void Blender::enhanceAlphaRect(trect& rect, int fromLevel, int toLevel, const StreamImage* image, bool wrap)
{
    // From level 2 to level 5 the margin is 1 << 3 = 8 pixels; a target finer than the source
    // gives 1.
    rect = grownWithin(rect, 1 << std::max(toLevel - fromLevel, 0), image->bounds(), wrap);
}

trect Blender::grownWithin(trect rect, int margin, const trect& bounds, bool wrap)
{
    trectExpand(rect, margin);
    rect = rect.intersected(bounds);
    // Across the border of a full circle the area continues on the opposite side, which a single
    // rectangle can only express by taking the full width.
    if (wrap && (rect.left == bounds.left || rect.right == bounds.right)) {
        rect.left = bounds.left;
        rect.right = bounds.right;
    }
    return rect;
}

Blender::StretchLevels Blender::getStretchLevels(int levels, const SeamFeather& feather)
{
    const auto [largest, exponent, smallest] = feather;
    // Lets the steepness fall from largest to smallest in `levels` equal ratios: 8 and 1 over 3
    // levels give 0.5, hence 8, 4, 2, 1.
    const auto ratio = static_cast<float>(std::pow(double{smallest} / largest, 1.0 / std::max(levels, 1)));
    StretchLevels table;
    float steepness = largest;
    for (float& entry : table) {
        const float position = largest == smallest ? 1.0f : (steepness - smallest) / (largest - smallest);
        entry = smallest + largest * std::pow(position, exponent);
        steepness *= ratio;
        // Further multiplication would drop below smallest and make the position negative, whose
        // fractional power is NaN.
        if (largest > smallest)
            steepness = std::max(steepness, smallest);
    }
    return table;
}

void Blender::setGeometry(const tImageSection& newSection, int newWidth, int newHeight)
{
    section = newSection;
    width = newWidth;
    height = newHeight;
    wrap360 = wraps(section);
}

bool Blender::handOut(std::unique_ptr<StreamImage> result, std::unique_ptr<StreamImage>& out,
                      const OverlayPainter& overlays)
{
    status.progress = {};
    const auto sound = [&] {
        status.ioError |= result->getErrorStatus();
        return !status.ioError;
    };
    if (!result || !sound()) {
        status.letGoOfResult();
        return false;
    }
    if (overlays)
        overlays(*result, section, wrap360);
    // The overlays work on a stream image too, so a disk failure may have been added since the
    // first test.
    if (!sound()) {
        status.letGoOfResult();
        return false;
    }
    out = std::move(result);
    return true;
}

const InternalCMS& colourEngine(const BlenderOptions& options)
{
    return options.colorManagement ? options.colorManagement->internalCMS : InternalCMS::default_sRGB;
}

} // namespace vlx::VxRenderer
