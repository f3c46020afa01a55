/*
 * Converts projection settings to and from one line of text, compares two of them by the fields
 * that count for their type, and describes them for display. Writing and reading both walk the
 * same field list, which fixes the order, the bounds and the number format for both. An empty text
 * stands for settings that are not set.
 */
#include "geometry/projection_settings.h"

#include "core/text/leading_number.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace vlx {
namespace {

// Must equal the number of visits in forEachField(), or fromString() rejects what toString()
// wrote.
constexpr int fieldCount = 25;
constexpr char separator = ';';

/// Calls visit(field, lowest, highest) for the fields of the text form in their order. The fields whose bounds are
/// integers are written as integers.
template <class Settings, class Visit>
void forEachField(Settings& s, Visit visit)
{
    constexpr int least = std::numeric_limits<int>::min(), most = std::numeric_limits<int>::max();
    // The order of the visits is the text format, so moving a line changes the meaning of stored
    // texts. The type has to come before hfov, whose upper bound depends on it.
    visit(s.type, least, most);
    visit(s.pan, 0.0, 360.0);
    visit(s.tilt, -90.0, 90.0);
    // When reading, the type has already been replaced here: an hfov of 200 stays 200 for pannini
    // and becomes 160 for any other type.
    visit(s.hfov, 1.0, s.type == tTransformType::pannini ? 360.0 : 160.0);
    visit(s.planetTilt, -90.0, 90.0);
    visit(s.fisheyeEffect, 0.01, 1.0);
    visit(s.interpolation, 0, static_cast<int>(tInterpolationMode::nn));
    visit(s.width, 10, 300000);
    visit(s.height, 10, 300000);
    visit(s.validAreaOnly, least, most);
    visit(s.mapHorz, -360.0, 360.0);
    visit(s.mapVert, -360.0, 360.0);
    visit(s.mapFov, 0.0, 360.0);
    visit(s.yaw, -360.0, 360.0);
    visit(s.pitch, -360.0, 360.0);
    visit(s.roll, -360.0, 360.0);
    visit(s.fisheyeFov, 1.0, 360.0);
    visit(s.planetFov, 1.0, 359.0);
    visit(s.fisheyeFullframe, least, most);
    visit(s.paniniDistance, 0.0, 100.0);
    visit(s.paniniTopCompression, -1.0, 1.0);
    visit(s.paniniBottomCompression, -1.0, 1.0);
    visit(s.paniniExtra, -1.0, 1.0);
    visit(s.vanishingPointX, 0.0, 2.0);
    visit(s.vanishingPointY, 0.0, 2.0);
}

/// Fills the placeholders of `pattern` with whole numbers.
template <class... Numbers>
QString rounded(const char* pattern, Numbers... numbers)
{
    // All numbers go into one call of arg(), which fills the placeholders in a single pass. A
    // percent sign without a digit after it stays as text.
    return QString::fromUtf8(pattern).arg(QString::number(numbers, 'f', 0)...);
}

QString describeView(const ProjectionSettings& s, bool detailed)
{
    // The map offsets are shown as percentages: 0.25 appears as 25%.
    if (isMapProjection(s.type))
        return rounded("x/y %1% %2%, FoV: %3°", 100 * s.mapHorz, 100 * s.mapVert, s.mapFov);
    if (s.type == tTransformType::littlePlanet)
        return rounded("%1°/%2°, FoV: %3°", s.pan, s.planetTilt, s.planetFov);
    if (isFisheye(s.type))
        return rounded("%1°/%2°, FOV: %3°", s.pan, s.tilt, s.fisheyeFov);

    QString view = rounded("%1°|%2°, FoV: %3°", s.pan, s.tilt, s.hfov);
    if (s.type == tTransformType::pannini) {
        view += rounded(", C: %1", s.paniniDistance);
        if (detailed)
            view += rounded(", T: %1, B: %2", s.paniniTopCompression, s.paniniBottomCompression);
    }
    return view;
}

} // namespace

std::string ProjectionSettings::toString() const
{
    if (!isSet)
        return {};
    QStringList fields;
    forEachField(*this, [&]<class Number>(auto field, Number, Number) {
        // Four decimals are kept, so 12.5 is written as 12.5000 and finer differences are lost in
        // a round trip.
        fields << QString::number(static_cast<Number>(field), 'f', std::is_integral_v<Number> ? 0 : 4);
    });
    return fields.join(separator).toStdString();
}

bool ProjectionSettings::fromString(const std::string& text)
{
    // Only the flag changes; the other fields keep their values.
    if (text.empty()) {
        isSet = false;
        return false;
    }
    const QStringList fields = QString::fromStdString(text).split(separator);
    auto next = fields.begin();
    forEachField(*this, [&]<class Field, class Number>(Field& field, Number lowest, Number highest) {
        // Fields beyond the end of a short text keep their present values, while one without a
        // leading number counts as 0 and is then clamped, so such an hfov becomes 1. Clamping
        // happens in double, before the cast, so a width of 9999999999 becomes 300000 instead of
        // overflowing an int.
        if (next != fields.end())
            field = static_cast<Field>(static_cast<Number>(
                std::clamp<double>(leadingNumber(next++->toStdString()).value_or(0), lowest, highest)));
    });
    // By now the fields that were present have been stored; a wrong count leaves `isSet` as it
    // was.
    if (fields.size() != fieldCount)
        return false;
    isSet = true;
    return true;
}

bool ProjectionSettings::equals(const ProjectionSettings& other) const
{
    using S = ProjectionSettings;
    // Takes pointers to members and compares exactly, without a tolerance, stopping at the first
    // difference.
    const auto same = [&](auto... members) { return ((this->*members == other.*members) && ...); };
    if (!same(&S::type, &S::interpolation, &S::width, &S::height))
        return false;
    // From here on only the fields of the type's own group count: two map projections that differ
    // only in pan are equal.
    if (isMapProjection(type))
        return same(&S::mapHorz, &S::mapVert, &S::mapFov, &S::yaw, &S::pitch, &S::roll);
    if (isPerspective(type) || type == tTransformType::pannini)
        return same(&S::pan, &S::tilt, &S::hfov);
    if (type == tTransformType::littlePlanet)
        return same(&S::pan, &S::planetTilt, &S::fisheyeEffect);
    return isFisheye(type) && same(&S::pan, &S::tilt, &S::fisheyeFov, &S::fisheyeFullframe);
}

std::wstring ProjectionSettings::toFormattedString(bool html, const std::wstring& name) const
{
    const QString title = QString::fromStdWString(name.empty() ? projectionName(type) : name);
    // The HTML form also asks for the pannini compressions; the plain form ends after the view.
    const QString view = describeView(*this, /*detailed=*/html);
    if (!html)
        return (title + ", " + view).toStdWString();

    const QString orientation = rounded("y|p|r %1°|%2°|%3°", yaw, pitch, roll);
    // Truncated first, because formatting without decimals would round 1999.6 up to 2000.
    const QString size = rounded("max.size: %1 x %2 pixels", std::trunc(width), std::trunc(height));
    // One call with all four texts, so a placeholder such as %2 inside a caller's name is not
    // filled in turn.
    return QString("<h4>%1</h4><p>%2<br>%3<br>%4</p>").arg(title, view, orientation, size).toStdWString();
}

std::wstring ProjectionSettings::projectionName(tTransformType type)
{
    using enum tTransformType;
    constexpr auto sinusoidal = static_cast<tTransformType>(128); // named, but never rendered
    constexpr std::pair<tTransformType, const wchar_t*> names[] = {
        {rectilinear, L"Rectilinear"},
        {keystone, L"Rectilinear"},
        {cylindrical, L"Cylindrical"},
        {spherical, L"Spherical"},
        {littlePlanet, L"Stereographic"},
        {mercator, L"Mercator"},
        {transverseMercator, L"Transverse mercator"},
        {pannini, L"Pannini"},
        {sinusoidal, L"Sinusiodal"},
        {planar, L"Planar"},
        {gall, L"Gall stereographic"},
        {transverseSpherical, L"Transverse spherical"},
        {transverseCylindrical, L"Transverse cylindrical"},
        {transverseGall, L"Transverse gall stereographic"},
        {fisheyeEquidistant, L"Fisheye (equidistant)"},
        {fisheyeOrthographic, L"Fisheye (orthographic)"},
    };
    // A type that is not in the table gives an empty name. Two types share the name Rectilinear,
    // so a name does not identify its type.
    for (const auto& [named, name] : names)
        if (named == type)
            return name;
    return {};
}

} // namespace vlx
