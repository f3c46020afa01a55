#include "ui/toolboxes/render/output_shape.h"

#include "photo/options/global_config.h"

#include <algorithm>
#include <cmath>

using namespace vlx;

namespace {

constexpr double cylinderLimit = 70;

/// An extent along one side, in units in which the rendering is linear.
struct Span {
    double start = 0;
    double end = 0;

    double length() const { return end - start; }

    /// Scaled about `pivot`, then slid into `bounds`; nothing when it no longer fits there.
    std::optional<Span> scaled(double pivot, double factor, const Span& bounds) const
    {
        Span result{pivot + (start - pivot) * factor, pivot + (end - pivot) * factor};
        // Rounding must not make a span that fitted before look too long now.
        constexpr double slack = 1e-9;
        if (result.length() > bounds.length() + slack)
            return std::nullopt;
        const double shift = std::max(bounds.start - result.start, 0.0) - std::max(result.end - bounds.end, 0.0);
        return Span{result.start + shift, result.end + shift};
    }
};

/// Vertical angles in the units of the rendering: radians on the sphere, heights on the unit cylinder.
struct VerticalUnits {
    bool spherical = true;

    double limited(double degrees) const
    {
        return spherical ? degrees : std::clamp(degrees, -cylinderLimit, cylinderLimit);
    }
    double toUnits(double degrees) const
    {
        return spherical ? toRadians(degrees) : std::tan(toRadians(limited(degrees)));
    }
    double toDegrees(double units) const
    {
        return spherical ? vlx::toDegrees(units) : vlx::toDegrees(std::atan(units));
    }

    Span of(const tFOVSection& section) const { return {toUnits(section.vStart), toUnits(section.vEnd)}; }
    /// The middle angle, about which the height grows and shrinks.
    double centre(const tFOVSection& section) const
    {
        return toUnits((limited(section.vStart) + limited(section.vEnd)) / 2);
    }
};

} // namespace

std::optional<tFOVSection> cropToAspectRatio(tFOVSection section, const tFOVSection& bounds, double widthOverHeight,
                                             bool spherical)
{
    const VerticalUnits units{spherical};
    const Span across{section.hStart, section.hEnd};
    const Span down = units.of(section);
    const double width = toRadians(across.length());
    const double height = down.length();
    if (width == 0 || height == 0 || width / height == widthOverHeight)
        return std::nullopt;

    const double factor = width / height / widthOverHeight;
    const double middle = (across.start + across.end) / 2;
    const double centre = units.centre(section);
    const Span acrossBounds{std::min(bounds.hStart, across.start), std::max(bounds.hEnd, across.end)};
    const Span downBounds{std::min(units.toUnits(bounds.vStart), down.start),
                          std::max(units.toUnits(bounds.vEnd), down.end)};

    // Too wide means a taller section or a narrower one, too high a wider one or a lower one.
    const auto grown =
        factor >= 1 ? down.scaled(centre, factor, downBounds) : across.scaled(middle, 1 / factor, acrossBounds);
    const bool growsDown = factor >= 1;
    Span newAcross = across;
    Span newDown = down;
    if (grown)
        (growsDown ? newDown : newAcross) = *grown;
    else if (growsDown)
        newAcross = *across.scaled(middle, 1 / factor, across);
    else
        newDown = *down.scaled(centre, factor, down);

    section.hStart = newAcross.start;
    section.hEnd = newAcross.end;
    if (newDown.start != down.start || newDown.end != down.end) {
        section.vStart = units.toDegrees(newDown.start);
        section.vEnd = units.toDegrees(newDown.end);
    }
    return section;
}

tFOVSection enclosingSection(const tFOVSection& first, const tFOVSection& second)
{
    return {std::min(first.hStart, second.hStart), std::max(first.hEnd, second.hEnd),
            std::min(first.vStart, second.vStart), std::max(first.vEnd, second.vEnd)};
}

bool exceedsInternalRenderSize(tSize size)
{
    return std::floor(megapixels(size)) > globalConfig.maxInternalRenderSize;
}
