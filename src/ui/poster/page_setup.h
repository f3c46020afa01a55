#pragma once

#include "core/math/rect.h"

#include <QSize>

#include <array>

class QPaintDevice;

enum class LengthUnit { millimetres = 0, inches = 1 };

constexpr double millimetresPer(LengthUnit unit)
{
    return unit == LengthUnit::inches ? 25.4 : 1;
}

/// The size of a printer's page. Along an axis of unknown size a pixel counts as a millimetre.
struct PageMetrics {
    QSize pixels{0, 0};
    QSize millimetres{0, 0};

    static PageMetrics of(const QPaintDevice& printer);
    double toPixels(double length, LengthUnit unit = LengthUnit::millimetres,
                    Qt::Orientation axis = Qt::Horizontal) const;
    double fromPixels(double length, LengthUnit unit, Qt::Orientation axis) const;
};

/// What the user has chosen about the sheets of a poster.
struct PageSetup {
    enum Side { left, top, right, bottom };
    static constexpr double maxOverlap = 2;

    std::array<double, 4> borders{8, 8, 8, 8}; ///< by Side, in `borderUnit`
    LengthUnit borderUnit = LengthUnit::millimetres;
    double overlap = 0; ///< millimetres that a page repeats of its left and upper neighbours
    bool cutMarks = true;
    bool glueStrips = true;

    /// From and to the settings file, which keeps the borders and the overlap.
    static PageSetup load();
    void save() const;

    double maxBorder() const { return borderUnit == LengthUnit::inches ? 40 : 1000; }
    /// Converts the borders too.
    void setBorderUnit(LengthUnit unit);
    /// Cuts every border to a third of the page.
    void CheckBorder(const PageMetrics& page);
    /// The printable area of a page, in its pixels.
    vlx::trect GetBorderRect(const PageMetrics& page) const;
};
