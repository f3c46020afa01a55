/*
 * Turns lengths into printer pixels and back, and takes the sheet borders through loading, change
 * of unit, limiting and saving. Lengths go by way of millimetres, scaled with the page's pixels
 * per millimetre. CheckBorder has to run before GetBorderRect, which takes the borders as they
 * are.
 */
#include "ui/poster/page_setup.h"

#include "ui/services/settings_file.h"

#include <QPaintDevice>

namespace {

constexpr wchar_t section[] = L"Print";
constexpr auto borderKeys = std::array{L"BorderLeft", L"BorderTop", L"BorderRight", L"BorderBottom"};

int along(QSize size, Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? size.width() : size.height();
}

double pixelsPerMillimetre(const PageMetrics& page, Qt::Orientation axis)
{
    const double pixels = along(page.pixels, axis), millimetres = along(page.millimetres, axis);
    return pixels > 0 && millimetres > 0 ? pixels / millimetres : 1;
}

double readLength(const wchar_t* key, double fallback, double maximum)
{
    const double length = iniReadFloat(section, key, fallback, settingsFile());
    // Zero, negative lengths and NaN all fail the comparison and become 0.
    return length > 0 ? std::min(length, maximum) : 0;
}

} // namespace

PageMetrics PageMetrics::of(const QPaintDevice& printer)
{
    return {{printer.width(), printer.height()}, {printer.widthMM(), printer.heightMM()}};
}

double PageMetrics::toPixels(double length, LengthUnit unit, Qt::Orientation axis) const
{
    return length * millimetresPer(unit) * pixelsPerMillimetre(*this, axis);
}

double PageMetrics::fromPixels(double length, LengthUnit unit, Qt::Orientation axis) const
{
    return length / pixelsPerMillimetre(*this, axis) / millimetresPer(unit);
}

PageSetup PageSetup::load()
{
    PageSetup setup;
    // The unit comes first because maxBorder depends on it: 1000 in millimetres, 40 in inches.
    if (iniReadInteger(section, L"BorderUnit", 0, settingsFile()) == int(LengthUnit::inches))
        setup.borderUnit = LengthUnit::inches;
    for (const Side side : {left, top, right, bottom})
        setup.borders[side] = readLength(borderKeys[side], setup.borders[side], setup.maxBorder());
    setup.overlap = readLength(L"Filler", 0, maxOverlap);
    return setup;
}

void PageSetup::save() const
{
    for (const Side side : {left, top, right, bottom})
        iniWriteFloat(section, borderKeys[side], borders[side], settingsFile());
    iniWriteInteger(section, L"BorderUnit", int(borderUnit), settingsFile());
    iniWriteFloat(section, L"Filler", overlap, settingsFile());
}

void PageSetup::setBorderUnit(LengthUnit unit)
{
    // Needs the old unit, so borderUnit changes only after the loop: 50.8 millimetres become 2
    // inches.
    for (double& border : borders)
        border = border * millimetresPer(borderUnit) / millimetresPer(unit);
    borderUnit = unit;
}

void PageSetup::CheckBorder(const PageMetrics& page)
{
    // Without this, an axis of 0 pixels would give a third of 0 and wipe out its borders.
    if (page.pixels.isEmpty())
        return;
    for (const Side side : {left, top, right, bottom}) {
        const Qt::Orientation axis = side == left || side == right ? Qt::Horizontal : Qt::Vertical;
        const int third = along(page.pixels, axis) / 3;
        if (int(page.toPixels(borders[side], borderUnit)) > third)
            borders[side] = page.fromPixels(third, borderUnit, axis);
    }
}

vlx::trect PageSetup::GetBorderRect(const PageMetrics& page) const
{
    const auto pixels = [&](Side side) { return int(page.toPixels(borders[side], borderUnit)); };
    // Right and bottom are measured from the far edges: 5000 pixels with a border of 200 give
    // 4800.
    return {pixels(left), pixels(top), page.pixels.width() - pixels(right), page.pixels.height() - pixels(bottom)};
}
