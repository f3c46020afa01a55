/*
 * Tests the panorama engine on images whose colours encode the direction each pixel shows, so that
 * a rendered pixel can be held against the direction that geometry predicts. A test builds a
 * Panorama, sets projection, view or render size on its engine, and then compares colours, turns
 * them back into directions, counts empty pixels or checks the sizes the engine reports. Later
 * renders work with the settings made before them, so the loops set again what changes. The
 * engine's pitches grow downwards while those of directionAt grow upwards, hence the changes of
 * sign.
 */
#include "render/reprojection/panorama_transform.h"
#include "support/placed_photos.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

using enum tTransformType;
using test::angleBetween;
using test::colourDistance;
using test::Direction;
using test::directionAt;
using test::directionColour;
using test::pixelOf;

constexpr auto bilinear = tInterpolationMode::bilinear;

/// A direction-coded panorama with two pixels per degree, and an engine on it.
struct Panorama {
    // Columns are coded from yaw 0 on, so a section has to begin at 0 degrees. A section from -60
    // to 40 degrees is 200 rows high when spherical, but 295 when cylindrical, because those rows
    // follow the tangent of the pitch.
    explicit Panorama(const tFOVSection& degrees = tFOVSection::fullSphere(), tTransformType type = spherical)
        : image(int(2 * degrees.hSpan()), int(std::lround(rowOf(degrees.vEnd, type) - rowOf(degrees.vStart, type))),
                tPixelType::rgba8),
          engine(&image, toRadians(degrees), type)
    {
        test::paint(image, [&](int x, int y) {
            // Undoes rowOf at the middle of the row. With vStart at -90 the first spherical row
            // gives (0.5 - 180) / 2 = -89.75, which is 89.75 degrees up once negated.
            const double down = (y + 0.5 + rowOf(degrees.vStart, type)) / 2;
            return directionColour(
                directionAt((x + 0.5) / 2, type == spherical ? -down : -toDegrees(std::atan(toRadians(down)))));
        });
    }

    // Counts rows from the horizon, negative above it. On a cylinder 45 degrees lies at row 114.6
    // instead of 90, and the poles lie at infinity, so a cylindrical section must stay clear of
    // them.
    static double rowOf(double pitch, tTransformType type)
    {
        return 2 * (type == spherical ? pitch : toDegrees(std::tan(toRadians(pitch))));
    }

    // Stays declared before the engine, which is built with its address, so that the image is
    // constructed first and destroyed last.
    PanoImage image;
    PanoramaTransform engine;
};

/// The direction that a pixel of a render of the direction-coded panorama shows, read back from its colour.
Direction directionSeen(const PanoImage& image, int x, int y)
{
    // The vector has the length of the colour scale, not length one, so it is fit for comparing
    // angles only.
    const Pixel8 pixel = image.row<Pixel8>(y)[x];
    return {pixel[0] - 128.5, pixel[1] - 128.5, pixel[2] - 128.5};
}

// A border of 2 judges a 120 x 80 picture by its inner 116 x 76 pixels.
int emptyPixels(const PanoImage& image, int border = 0)
{
    int count = 0;
    for (int y = border; y < image.height() - border; ++y)
        for (int x = border; x < image.width() - border; ++x)
            count += image.row<Pixel8>(y)[x].isEmpty();
    return count;
}

TEST(PanoramaTransform, CubeFacesShowTheirDirectionsAndTilesAreCutsOfThem)
{
    constexpr int side = 80;
    Panorama panorama;
    panorama.engine.setRenderSize(side, side);
    for (const auto& [yaw, pitch] :
         {std::pair{0.0, 0.0}, {90.0, 0.0}, {180.0, 0.0}, {270.0, 0.0}, {0.0, 90.0}, {0.0, -90.0}}) {
        panorama.engine.setView(yaw, -pitch, 0, 90);
        const auto face = panorama.engine.rendersRGBDSImage(bilinear, false);
        // Size first, then the top left corner: 30 x 20 pixels from 45, 50 are the rectangle up to
        // 75, 70 that is compared with the face below.
        const auto tile = panorama.engine.renderTileImage(bilinear, 30, 20, 45, 50);
        const test::Camera camera{.width = side, .height = side, .yaw = yaw, .pitch = pitch, .hfov = 90};
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Pixel8 pixel = pixelOf<Pixel8>(*face, x, y);
                ASSERT_LE(colourDistance(pixel, directionColour(camera.ray(x - 0.5, y - 0.5))), 2)
                    << yaw << ", " << pitch << " at " << x << ", " << y;
                if (trect{45, 50, 75, 70}.contains({x, y})) {
                    ASSERT_LE(colourDistance(pixel, pixelOf<Pixel8>(*tile, x - 45, y - 50)), 1);
                }
            }
        }
    }
}

TEST(PanoramaTransform, WholeMapsAreFilledUprightAndCentred)
{
    Panorama panorama;
    // The breadth belongs to a map 1000 pixels long. A spherical one has 180 of 360 degrees
    // across, so 500; a cylindrical one would be endless and ends at 80 degrees here: 1000 / pi *
    // tan(80°) = 1805.
    for (const auto& [type, breadth] : {std::pair{cylindrical, 1805},
                                        {spherical, 500},
                                        {miller, 733},
                                        {gall, 768},
                                        {mercator, 1000},
                                        {transverseCylindrical, 1805},
                                        {transverseSpherical, 500},
                                        {transverseMiller, 733},
                                        {transverseGall, 768},
                                        {transverseMercator, 1000}}) {
        const auto turned = [&](int along, int across) {
            return isTransverse(type) ? tSize{across, along} : tSize{along, across};
        };
        tSize total;
        ASSERT_TRUE(PanoramaTransform::getTotalSizeFromFOV(type, twoPi, 1000, 1000, total));
        EXPECT_EQ(total, turned(1000, breadth));

        panorama.engine.setTransformParameters({}, type, false);
        // 999 pixels are more than any of these maps needs across at a length of 200, so the size
        // checked below comes from the crop: the largest is 1805 / 5 = 361, and 733 / 5 rounds
        // down to 146.
        panorama.engine.setRenderSize(turned(200, 999).width, turned(200, 999).height);
        const auto map = panorama.engine.renderPanoImage(bilinear, /*wrap=*/true, /*crop=*/true);
        EXPECT_EQ((tSize{map->width(), map->height()}), turned(200, breadth / 5));
        EXPECT_EQ(emptyPixels(*map), 0) << int(type);
        // Five pixels are nine degrees.
        EXPECT_LE(colourDistance(pixelOf<Pixel8>(*map, map->width() / 2 + 5, map->height() / 2 - 5),
                                 directionColour(directionAt(189, 9))),
                  4)
            << int(type);
    }
}

TEST(PanoramaTransform, ViewsLookWhereTheyArePointed)
{
    for (const tTransformType source : {spherical, cylindrical}) {
        Panorama panorama({0, 360, -60, 40}, source);
        // Odd sizes give the picture a middle pixel, 100, 50, which looks exactly along the axis
        // of the view.
        panorama.engine.setRenderSize(201, 101);
        for (const tTransformType type :
             {rectilinear, keystone, pannini, littlePlanet, fisheyeEquidistant, fisheyeOrthographic}) {
            // Both tilts are 15 degrees, so one expected direction serves all types, whichever
            // tilt they follow. It points 15 degrees down, inside the rows from -60 to 40.
            panorama.engine.setTransformParameters({.pan = 120, .tilt = 15, .planetTilt = 15}, type, false);
            const auto view = panorama.engine.renderStreamImage(bilinear, false, false);
            EXPECT_LE(colourDistance(pixelOf<Pixel8>(*view, 100, 50), directionColour(directionAt(120, -15))), 2)
                << int(type);
        }
    }
}

TEST(PanoramaTransform, ApproximationDoesNotSmearAcrossTheSeam)
{
    Panorama panorama;
    panorama.engine.setRenderSize(150, 100);
    // A view 60 degrees wide around yaw 3 has the seam at yaw 0 within it. There the source column
    // jumps from near 720 to 0, and a position interpolated between the two would land in the
    // middle of the panorama.
    panorama.engine.setView(3, 10, 20, 60);
    const auto exact = panorama.engine.renderPanoImage(bilinear, false, false);

    tbaseImageData approximate(150, 100, tPixelType::rgba8);
    RenderInImgData target(&approximate);
    std::vector<RenderImage> records{{&panorama.image, bilinear, /*wrap=*/true}};
    const tmapLineRecord settings;
    // The path is given the addresses of the target and the settings, so both are declared before
    // it and outlive it.
    RenderPath path(records, &target, tmapLineType::plainWithBackground, tstripeAction::none, &settings);
    panorama.engine.transform(&path, 150, 100, /*approximate=*/true, false);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 150; ++x)
            ASSERT_LE(colourDistance(approximate.row<Pixel8>(y)[x], exact->row<Pixel8>(y)[x]), 1);
}

TEST(PanoramaTransform, ConstrainedViewsStayInsideAPartialPanorama)
{
    const std::pair<tFOVSection, tTransformType> sources[] = {{{0, 200, -40, 30}, spherical},
                                                              {{0, 200, -40, 30}, cylindrical},
                                                              {{0, 360, -70, -10}, spherical},
                                                              {{0, 360, -90, -30}, spherical},
                                                              {{0, 360, 70, 90}, spherical}};
    for (const auto& [section, type] : sources) {
        Panorama panorama(section, type);
        panorama.engine.setRenderSize(120, 80);
        for (const auto& [startYaw, startPitch] : {std::pair{0.0, -80.0}, {199.0, 60.0}, {100.0, 0.0}}) {
            double yaw = toRadians(startYaw), pitch = toRadians(startPitch), fov = toRadians(50);
            // The second pass starts from the result of the first, so the view that is rendered
            // has also been through the constraints as its own input.
            for (int pass = 0; pass < 2; ++pass)
                PanoramaTransform::testConstraints(yaw, pitch, fov, &panorama.engine);
            panorama.engine.setView(toDegrees(yaw), toDegrees(pitch), 0, toDegrees(fov));
            EXPECT_EQ(emptyPixels(*panorama.engine.renderPanoImage(bilinear, false, false), /*border=*/2), 0)
                << "rows from " << section.vStart << ", starting at " << startYaw;
            // A view 50 degrees wide at yaw 100 on the horizon already fits into yaws 0 to 200 and
            // pitches -40 to 30, so it must come back with exactly the same angles, not merely
            // close ones.
            if (section.vStart < 0 && section.vEnd > 0 && startPitch == 0) {
                EXPECT_EQ(yaw, toRadians(startYaw));
                EXPECT_EQ(pitch, 0);
            }
        }
    }
}

TEST(PanoramaTransform, ATallViewIsCutToTheRowsThatShowThePanorama)
{
    Panorama panorama({0, 360, -20, 20});
    panorama.engine.setView(180, 0, 0, 90);
    int width = 1, height = 1, x = 0, y = 0;
    // The 1 x 1 passed in is a square shape, which fits the 300 x 200 area as 200 x 200, 50 pixels
    // from the left. At 90 degrees across, half the width is one focal length, 100 pixels, so rows
    // up to 20 degrees reach 100 * tan(20°) = 36 pixels either way.
    panorama.engine.fitSizeIntoRectangle(width, height, x, y, 300, 200);
    EXPECT_EQ(width, 200);
    EXPECT_NEAR(height, 200 * std::tan(toRadians(20)), 2);
    EXPECT_EQ(x, 50);
    // The panorama has 720 / (2 * pi) = 114.6 pixels per radian. A 90-degree view that is 360 / pi
    // = 114.6 pixels wide has a focal length of half that, hence 50 percent.
    EXPECT_NEAR(panorama.engine.getDstPercentage(360 / pi, 0), 50, 1e-9);
}

TEST(PanoramaTransform, EverySettingOfAViewShapesItsPicture)
{
    Panorama panorama;
    const auto render = [&](const ProjectionSettings& settings) {
        panorama.engine.setTransformParameters(settings, settings.type, false);
        panorama.engine.setRenderSize(201, 101);
        // Without the crop a picture keeps its 201 x 101 pixels, on which the fixed positions
        // below rely.
        return panorama.engine.renderPanoImage(bilinear, /*wrap=*/true, /*crop=*/false);
    };
    const Direction ahead = directionAt(180, 0);
    const auto offAxis = [&](const PanoImage& view, int x, int y) {
        return angleBetween(directionSeen(view, x, y), ahead);
    };

    // Half way to the edge of a 120-degree fisheye lies 30 degrees off its axis, of a rectilinear view 40.9 degrees.
    ProjectionSettings fisheye{.type = fisheyeEquidistant, .pan = 180, .fisheyeFov = 120};
    EXPECT_NEAR(offAxis(*render(fisheye), 150, 50), 30, 1);
    fisheye.fisheyeEffect = 0;
    EXPECT_NEAR(offAxis(*render(fisheye), 150, 50), toDegrees(std::atan(std::sqrt(3.0) / 2)), 1);
    fisheye.fisheyeEffect = 1;
    // Pixel 2, 2 lies 98 columns and 48 rows off the centre, about 109 pixels, and so outside the
    // circle of radius 100 that holds the 120 degrees. The full-frame setting has to fill it.
    EXPECT_TRUE(render(fisheye)->row<Pixel8>(2)[2].isEmpty());
    fisheye.fisheyeFullframe = true;
    EXPECT_FALSE(render(fisheye)->row<Pixel8>(2)[2].isEmpty());

    // Each Pannini compression acts on its own half; the vanishing point moves the centre.
    const ProjectionSettings plain{.type = pannini, .pan = 180};
    // Colour differences up to 3 do not count, so an expected count of 0 allows for rounding.
    const auto moved = [&](const PanoImage& a, const PanoImage& b, int fromRow, int toRow) {
        int count = 0;
        for (int y = fromRow; y < toRow; ++y)
            for (int x = 0; x < a.width(); ++x)
                count += colourDistance(a.row<Pixel8>(y)[x], b.row<Pixel8>(y)[x]) > 3;
        return count;
    };
    const auto flat = render(plain);
    ProjectionSettings topPressed = plain, bottomPressed = plain;
    topPressed.paniniTopCompression = bottomPressed.paniniBottomCompression = 0.8;
    const auto top = render(topPressed), bottom = render(bottomPressed);
    EXPECT_GT(moved(*flat, *top, 0, 40), 1000);
    // Row 50 is the horizon. The half that is not compressed must not change at all, while the
    // rows next to the horizon in the compressed half go unchecked, as little moves there.
    EXPECT_EQ(moved(*flat, *top, 51, 101), 0);
    EXPECT_EQ(moved(*flat, *bottom, 0, 50), 0);
    EXPECT_GT(moved(*flat, *bottom, 61, 101), 1000);
    ProjectionSettings shifted = plain;
    shifted.vanishingPointX = 0.5;
    EXPECT_GT(angleBetween(directionSeen(*render(shifted), 100, 50), ahead), 20);

    // The section of a map slides from the panorama's left to its right end.
    for (const double place : {0.0, 0.5, 1.0}) {
        // A section of 180 degrees can slide by the other 180, so its centre runs from 90 through
        // 180 to 270 degrees.
        const auto map = render({.type = spherical, .mapHorz = place, .mapFov = 180});
        EXPECT_LT(
            angleBetween(directionSeen(*map, map->width() / 2, map->height() / 2), directionAt(90 + 180 * place, 0)), 2)
            << place;
    }
}

} // namespace
} // namespace vlx
