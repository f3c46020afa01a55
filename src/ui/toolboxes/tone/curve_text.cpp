/*
 * Converts tone curves to text and back, with "|" between points and "," between coordinates.
 */
#include "ui/toolboxes/tone/curve_text.h"

#include "core/text/leading_number.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

/// A delimiter at the very end adds no piece.
std::vector<std::string> splitBy(const std::string& text, char delimiter)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, delimiter);)
        pieces.push_back(piece);
    return pieces;
}

} // namespace

// Coordinates are rounded to three decimals, so 0.12345 comes back as 0.123.
std::string curveToString(const vlx::hdr::CurvePoints& points)
{
    constexpr int decimals = 3;
    QStringList pairs;
    for (const vlx::tpointf& point : points)
        pairs.append(QString::number(point.x, 'f', decimals) + ',' + QString::number(point.y, 'f', decimals));
    return pairs.join('|').toStdString();
}

// "0.25,0.5|x|2,-1" gives two points, (0.25, 0.5) and (1, 0): "x" has no second number, and the
// last pair is clamped. Empty text gives an empty curve, so callers must cope with having no
// points.
vlx::hdr::CurvePoints stringToCurve(const std::string& text)
{
    vlx::hdr::CurvePoints points;
    for (const std::string& pair : splitBy(text, '|')) {
        const std::vector<std::string> numbers = splitBy(pair, ',');
        if (numbers.size() != 2)
            continue;
        const std::optional<double> x = vlx::leadingNumber(numbers[0]), y = vlx::leadingNumber(numbers[1]);
        if (x && y)
            points.push_back({float(std::clamp(*x, 0.0, 1.0)), float(std::clamp(*y, 0.0, 1.0))});
    }
    return points;
}
