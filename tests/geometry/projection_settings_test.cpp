/*
 * Checks the semicolon separated text form of the projection settings, and how they are compared
 * and described. The text carries 25 fields in a fixed order, so a value's meaning rests on its
 * position alone. Comparison and description depend on the projection type, which decides the
 * fields that count.
 */
#include "geometry/projection_settings.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

const std::string defaultLine = "1;0.0000;0.0000;120.0000;90.0000;1.0000;1;2400;1500;0;0.5000;0.5000;360.0000;0.0000;0."
                                "0000;0.0000;180.0000;305.0000;0;1.0000;0.0000;0.0000;0.0000;1.0000;1.0000";

TEST(ProjectionSettings, TheTextFormRoundTripsWithExactlyItsFields)
{
    EXPECT_EQ(ProjectionSettings{}.toString(), "");
    EXPECT_EQ(ProjectionSettings{.isSet = true}.toString(), defaultLine);

    // Most values equal their position counted from 0, so two swapped fields would show:
    // planetTilt is 4, yaw 13 and planetFov 17.
    const std::string distinct = "64;1.5000;2.0000;180.0000;4.0000;0.5000;6;70;80;1;10.0000;11.0000;12.0000;13.0000;14."
                                 "0000;15.0000;16.0000;17.0000;1;19.0000;0.2000;0.2100;0.2200;0.2300;0.2400";
    ProjectionSettings settings;
    EXPECT_TRUE(settings.fromString(distinct));
    EXPECT_EQ(settings.toString(), distinct);
    EXPECT_EQ(std::tuple(settings.planetTilt, settings.yaw, settings.planetFov), std::tuple(4, 13, 17));
    // One separator too many and one field too few are both refused.
    EXPECT_FALSE(settings.fromString(defaultLine + ";"));
    EXPECT_FALSE(settings.fromString(defaultLine.substr(2)));
}

TEST(ProjectionSettings, ReadingClampsEveryField)
{
    ProjectionSettings s;
    // The fields read before the text ends are kept. A pan of 400 stops at 360 instead of wrapping
    // round, and NaN becomes 0.
    s.fromString("1;400;-100;180;nan;x;101;5;400000");
    EXPECT_EQ(std::tuple(s.pan, s.tilt, s.hfov, s.planetTilt, s.fisheyeEffect, s.interpolation, s.width, s.height),
              std::tuple(360, -90, 160, 0, 0.01, tInterpolationMode::nn, 10, 300000));
}

TEST(ProjectionSettings, ComparesAndDescribesOnlyWhatTheProjectionUses)
{
    using enum tTransformType;
    EXPECT_TRUE((ProjectionSettings{.type = spherical, .pan = 5}.equals({.type = spherical})));
    EXPECT_FALSE((ProjectionSettings{.type = spherical, .yaw = 5}.equals({.type = spherical})));
    EXPECT_TRUE(ProjectionSettings{.yaw = 5}.equals({}));
    // Planar settings differ even from an identical copy.
    EXPECT_FALSE(ProjectionSettings{.type = planar}.equals({.type = planar}));

    EXPECT_EQ(ProjectionSettings{}.toFormattedString(false, L""), L"Rectilinear, 0°|0°, FoV: 120°");
    EXPECT_EQ(ProjectionSettings{.type = gall}.toFormattedString(true, L"Map"),
              L"<h4>Map</h4><p>x/y 50% 50%, FoV: 360°<br>y|p|r 0°|0°|0°<br>max.size: 2400 x 1500 pixels</p>");
}

} // namespace
} // namespace vlx
