/*
 * Checks the way from placed photographs to a rendered panorama, first through Projection and its
 * tile mappers, then through the static functions of Renderer. The projection tests turn photos
 * into RenderImage records, prepare a Projection for a 400 by 200 panorama of the whole sphere,
 * and map it through a RenderPath onto a Canvas. The mapper tests skip pixels altogether and
 * compare source positions, where a negative z means that the photo has nothing there. Since the
 * scene's colour is a function of direction, a finished canvas can be judged without a stored
 * reference image.
 */
#include "core/platform/cpuid.h"
#include "render/projection/projection.h"
#include "render/projection/renderer.h"
#include "render/projection/tile_coordinates.h"
#include "support/placed_photos.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vlx::VxRenderer {
namespace {

using enum tTransformType;

const tImageDimension panoramaSize(400, 200);
const tImageSection wholeSphere{spherical, tFOVSection::fullSphere()};

// Four frames 110 degrees wide at steps of 90 overlap by 20 degrees around the horizon, and the
// two at pitch -88 and 88 close the poles. Their indices matter to the bounding box test: 4 looks
// down, 5 looks up.
std::vector<test::Camera> wholeSphereCameras()
{
    const test::Camera wide{.width = 120, .height = 120, .roll = 5, .hfov = 110};
    std::vector cameras = test::row(wide, 4, 90);
    for (const double pitch : {-88, 88})
        cameras.emplace_back(wide).pitch = pitch;
    return cameras;
}

std::vector<RenderImage> recordsOf(const test::PlacedPhotos& photos)
{
    std::vector<RenderImage> records;
    RenderImage::getRenderImages(photos.images, records, tInputSize::full, false, tInterpolationMode::bilinear,
                                 nullptr);
    return records;
}

struct Canvas {
    // A pixel that no photo reaches stays transparent white, and worstError compares it with the
    // scene like the others.
    Canvas() { image.fill(tDefaultPixel::transparentWhite); }

    // A canvas pixel covers 0.9 degrees both ways (360 / 400 and 180 / 200) and is judged at its
    // centre: pixel (0, 0) stands for yaw 0.45 and pitch 89.55.
    int worstError() const
    {
        int worst = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                worst = std::max(
                    worst, test::colourDistance(image.row<Pixel8>(y)[x], test::directionColour(test::directionAt(
                                                                             (x + 0.5) * 0.9, 90 - (y + 0.5) * 0.9))));
        return worst;
    }

    tbaseImageData image{panoramaSize.width, panoramaSize.height, tPixelType::rgba8};
    // Built from the address of image, so a Canvas has to stay where it was made: in a copy,
    // target would still refer to the source's image.
    RenderInImgData target{&image};
};

Projection preparedFor(const std::vector<RenderImage>& records, bool approximate)
{
    const mappingTransform output =
        Renderer::getMapping(panoramaSize.width, panoramaSize.height, wholeSphere.fov, spherical);
    Projection projection(approximate);
    projection.update(records, panoramaSize.width, panoramaSize.height, output, output, {}, false);
    return projection;
}

TEST(Projection, PhotographsProjectBackOntoTheirSphereWithoutGaps)
{
    const test::PlacedPhotos photos(wholeSphereCameras());
    std::vector records = recordsOf(photos);
    for (const bool approximate : {false, true}) {
        Canvas canvas;
        const tmapLineRecord settings;
        RenderPath path(records, &canvas.target, tmapLineType::plain, tstripeAction::none, &settings);
        preparedFor(records, approximate).map(canvas.image.bounds(), &path);
        EXPECT_LE(canvas.worstError(), approximate ? 3 : 2);
    }
}

TEST(Projection, ImagesLieInTheOrderAskedFor)
{
    const test::PlacedPhotos photos(test::row({.width = 20, .height = 20, .yaw = 180}, 3, 0));
    for (int i = 0; i < 3; ++i)
        test::paint(*photos.images[i]->fullImage, [&](int, int) { return Pixel8{uint8_t(i), 0, 0, 0}; });
    std::vector records = recordsOf(photos);
    Projection projection = preparedFor(records, false);
    Canvas canvas;
    const tmapLineRecord settings;
    RenderPath path(records, &canvas.target, tmapLineType::plain, tstripeAction::none, &settings);
    // Column 200 and row 100 meet at yaw 180 and pitch 0, the common centre of the three photos,
    // whose first component holds their index.
    const auto uppermost = [&] { return canvas.image.row<Pixel8>(100)[200][0]; };

    // The image drawn last lies uppermost. A top image moves to the end of the order, and reverse
    // then turns the whole order round, top image included: top 0 gives 1, 2, 0, reversed 0, 2, 1,
    // which leaves 1 uppermost.
    for (const auto& [top, reverse, expected] : {std::tuple{-1, false, 2}, {1, false, 1}, {0, true, 1}}) {
        projection.map(canvas.image.bounds(), &path, top, reverse);
        EXPECT_EQ(uppermost(), expected);
    }
    // An aborted pass leaves the canvas as it was. With the default arguments image 0 ends
    // uppermost, so a pass that ran here would turn the 1 into 0, as the last one does.
    projection.abortCheck = [] { return true; };
    projection.map(canvas.image.bounds(), &path);
    EXPECT_EQ(uppermost(), 1);
    projection.abortCheck = {};
    projection.map(canvas.image.bounds(), &path);
    EXPECT_EQ(uppermost(), 0);
}

TEST(Projection, IntoEmptyKeepsWhatCameFirstAlsoIntoATargetThatStartsEmpty)
{
    // Where tiles of one cell meet, the later images must still find the pixels of the earlier ones; a target that
    // holds something already keeps it unless nobody has said that it starts empty.
    const test::PlacedPhotos photos(test::row({.width = 20, .height = 20, .yaw = 180}, 3, 0));
    for (int i = 0; i < 3; ++i)
        test::paint(*photos.images[i]->fullImage, [&](int, int) { return Pixel8{uint8_t(10 + i), 0, 0, 0}; });
    std::vector records = recordsOf(photos);
    Projection projection = preparedFor(records, false);
    const Pixel8 held{7, 0, 0, 0};
    // With blendIntoEmpty the image drawn first wins: 10 in forward order, 12 in reverse. In the
    // last case the canvas already holds 7 and startsEmpty is false, so even the first image drawn
    // has to leave that pixel alone.
    for (const auto& [startsEmpty, holding, reverse, expected] : {std::tuple{true, false, false, 10},
                                                                  {true, false, true, 12},
                                                                  {false, false, false, 10},
                                                                  {false, true, true, 7}}) {
        Canvas canvas;
        if (holding)
            canvas.image.row<Pixel8>(100)[200] = held;
        const tmapLineRecord settings{.blendMethod = tBlendMethod::blendIntoEmpty, .startsEmpty = startsEmpty};
        RenderPath path(records, &canvas.target, tmapLineType::plain, tstripeAction::none, &settings);
        projection.map(canvas.image.bounds(), &path, Projection::noTopImage, reverse);
        EXPECT_EQ(canvas.image.row<Pixel8>(100)[200][0], expected) << startsEmpty << holding << reverse;
    }
}

TEST(Projection, ApproximationFindsAnEdgeInTheLastSegmentOfATile)
{
    // The output shows nothing left of column 60.
    const Mapper mapper(
        true,
        [] {
            tImageProjection image;
            return image.getInverseMapping({100, 100}, 0, true);
        }(),
        mappingTransform::ofMap(spherical, 64, 20, toRadians(tFOVSection{-60, 4, -10, 10})));

    int rows = 0;
    // The map spreads 64 degrees over 64 columns, so column 60 begins at yaw 0. In segments of 8
    // columns the last one runs from 56 to 63 and has the edge inside it: nothing found at its
    // start, a position at its end.
    mapTileApprox(mapper, {0, 0, 64, 20}, 8, false, [&](int row, const _t2DR* line) {
        // Checks that rows arrive once and in ascending order, and counts them for the check after
        // the call.
        EXPECT_EQ(row, rows++);
        for (int x = 0; x < 64; ++x)
            EXPECT_EQ(line[x].z >= 0, x >= 60) << x << ", " << row;
    });
    EXPECT_EQ(rows, 20);
}

/// Source positions of every pixel of `area`, cut into tiles 64 pixels wide and `tileHeight` high, by `mapTile`.
template <class MapTile>
std::vector<_t2DR> mappedArea(const trect& area, int tileHeight, MapTile mapTile)
{
    constexpr int tileWidth = 64;
    std::vector<_t2DR> points(size_t(area.width()) * area.height());
    for (int top = area.top; top < area.bottom; top += tileHeight)
        for (int left = area.left; left < area.right; left += tileWidth) {
            const trect tile{left, top, std::min(left + tileWidth, area.right),
                             std::min(top + tileHeight, area.bottom)};
            // The sink gets row and column numbers of the panorama, not of the tile: line is
            // indexed from tile.left, and area's origin is subtracted to find the place in points.
            mapTile(tile, [&](int row, const _t2DR* line) {
                std::copy(line + tile.left, line + tile.right,
                          points.begin() + (row - area.top) * area.width() + (tile.left - area.left));
            });
        }
    return points;
}

TEST(Projection, FineMappingKeepsWithinAThousandthOfAPixelOfTheExactOne)
{
    struct Case {
        const char* name;
        tTransformType type;
        tLens lens;
        double pitch;
        double cropRadius;
    };
    // At pitch 84 the 300 by 200 frame reaches about 21 degrees above its centre, so the pole lies
    // inside the photo, where yaw changes fastest along a row.
    const Case cases[] = {{"distorted, level", rectilinear, tLens::regular, 0, -1},
                          {"distorted, at the pole", rectilinear, tLens::regular, 84, -1},
                          {"circular fisheye", rectilinear, tLens::circularFisheye, -30, 0.9},
                          {"whole sphere across its seam", spherical, tLens::noDistortion, 20, -1}};
    const tImageDimension panorama(1800, 900);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        tImageProjection image;
        const tImageDimension size = test.type == spherical ? tImageDimension(1200, 600) : tImageDimension(300, 200);
        image.type = test.type;
        image.orientation = {170, test.pitch, 7, test.type == spherical ? 360.0 : 60.0};
        image.crop.radius = test.cropRadius;
        image.lens = std::make_unique<VxRegistration::ImageDistortion>();
        image.lens->setLensTypeAndDistortion(0.01, -0.03, 0.02, 0, {0.02, -0.01}, {0.02, -0.01}, test.lens, size.width,
                                             size.height);
        Mapper mapper(
            true, image.getInverseMapping(size, 0, /*withLens=*/true),
            Renderer::getInverseMapping(panorama.width, panorama.height, tFOVSection::fullSphere(), spherical));
        mapper.wrap360 = true;

        const trect area{0, 0, panorama.width, panorama.height};
        const std::vector exact = mappedArea(
            area, 64, [&](const trect& tile, const CoordinateSink& sink) { mapTileExact(mapper, tile, sink); });
        const std::vector fine = mappedArea(
            area, 64, [&](const trect& tile, const CoordinateSink& sink) { mapTileFine(mapper, tile, sink); });
        // Without AVX2 the cubics give the same bits.
        CPUID::init();
        // The flag is global, so it is saved after init() has set it and put back before the first
        // ASSERT, which would leave the test on failure. On a processor without AVX2 both runs
        // take the plain path.
        const bool wideRegisters = CPUID::AVX2Support;
        CPUID::AVX2Support = false;
        const std::vector plain = mappedArea(
            area, 64, [&](const trect& tile, const CoordinateSink& sink) { mapTileFine(mapper, tile, sink); });
        CPUID::AVX2Support = wideRegisters;
        ASSERT_EQ(plain.size(), fine.size());
        EXPECT_EQ(std::memcmp(plain.data(), fine.data(), fine.size() * sizeof(_t2DR)), 0);
        double worst = 0;
        int shown = 0;
        int dropped = 0;
        // A whole-sphere source counts as usable up to twice its width, so a position beyond its
        // seam may not be dropped: the limit is 2400 for the 1200 pixel image, but 300 for the
        // photographs.
        const double right = size.width * (test.type == spherical ? 2 : 1);
        for (size_t i = 0; i < exact.size(); ++i) {
            if (fine[i].z < 0 && exact[i].z >= 0) {
                // Only where no sampler finds anything may a position be left out.
                ASSERT_TRUE(exact[i].x <= -1 || exact[i].x >= right || exact[i].y < -1.5 || exact[i].y >= size.height)
                    << exact[i].x << ", " << exact[i].y << " at " << i % panorama.width << ", " << i / panorama.width;
                ++dropped;
                continue;
            }
            // Past the branch above, this fails when the fine mapping finds a position where the
            // exact one finds none.
            ASSERT_EQ(fine[i].z < 0, exact[i].z < 0) << i % panorama.width << ", " << i / panorama.width;
            if (exact[i].z < 0)
                continue;
            ++shown;
            // The z difference is scaled by half the diagonal to compare it in pixels. For 300 by
            // 200 that is about 180, so the bound of 0.002 allows z to differ by about 0.000011.
            worst = std::max({worst, std::abs(fine[i].x - exact[i].x), std::abs(fine[i].y - exact[i].y),
                              std::abs(fine[i].z - exact[i].z) * std::hypot(size.width, size.height) / 2});
        }
        // Without enough compared positions, worst could stay near 0 and prove nothing.
        EXPECT_GT(shown, 10000);
        // The photographs' rows also reach far beyond them, which their cubics leave out.
        if (test.lens == tLens::regular) {
            EXPECT_GT(dropped, 10000);
        }
        EXPECT_LE(worst, 2e-3);

        // Tiles of another height, also starting between the rows that are mapped exactly, find the very same
        // positions, so that a render in stripes of any height does.
        for (const int tileHeight : {48, 7})
            EXPECT_EQ(mappedArea(area, tileHeight,
                                 [&](const trect& tile, const CoordinateSink& sink) {
                                     mapTileFine(mapper, tile, sink);
                                 }) == fine,
                      true)
                << tileHeight;
    }
}

TEST(Renderer, ProjectsFromDiskAndReportsWhereImagesLie)
{
    const test::PlacedPhotos photos(wholeSphereCameras());
    std::vector records = recordsOf(photos);
    Canvas canvas;
    trect bounds;
    std::vector<ImageBoundingBox> boxes;
    Renderer::projectImages(records, &canvas.target, panoramaSize, &bounds, &boxes, wholeSphere, {}, nullptr, nullptr,
                            tBlendMethod::blendIntoEmpty, hdr::hdrOff);

    EXPECT_LE(canvas.worstError(), 3);
    EXPECT_EQ(bounds, canvas.image.bounds());
    ASSERT_EQ(boxes.size(), 6u);
    // The boxes do not come in the order of the records: the photo looking up is first and the one
    // looking down last.
    EXPECT_EQ(boxes.front().image, 5);
    EXPECT_EQ(boxes.back().image, 4);
    EXPECT_TRUE(std::ranges::none_of(records, &RenderImage::ownsStream));
}

TEST(Renderer, ScalesAPlanarImageIntoAPlanarOutput)
{
    const test::PlacedPhotos photos({{.width = 40, .height = 30}});
    photos.images[0]->projection.type = planar;
    // The output shows 200 by 100 units on 400 by 200 pixels, so one photo pixel covers two canvas
    // pixels each way. The shift of 1 puts the left edge at column 80, which is 40 units or one
    // photo width; pixel (37, 27) therefore lands at (154, 54), and column 70 stays empty.
    photos.images[0]->projection.orientation = {/*shift*/ 1, 0, 0, /*scale*/ 1};
    std::vector records = recordsOf(photos);
    Canvas canvas;
    Renderer::projectImages(records, &canvas.target, panoramaSize, nullptr, nullptr, {planar, {0, 200, 0, 100}}, {},
                            nullptr, nullptr, tBlendMethod::blendReplace, hdr::hdrOff);

    for (const tpoint p : {tpoint{2, 2}, {37, 27}})
        EXPECT_LE(test::colourDistance(canvas.image.row<Pixel8>(2 * p.y)[80 + 2 * p.x],
                                       photos.images[0]->fullImage->row<Pixel8>(p.y)[p.x]),
                  2);
    EXPECT_TRUE(canvas.image.row<Pixel8>(10)[70].isEmpty());
}

TEST(Renderer, ValidSectionFollowsSeamAndPoles)
{
    const double corner = toDegrees(std::atan(std::tan(toRadians(30)) * std::sqrt(2)));
    // The frames are 60 degrees wide and high. At yaw 100 that gives 70 to 130; at yaw 350 it
    // crosses the seam, and the section widens to the full circle. Looking at the zenith the frame
    // also covers all yaws, and its corners reach furthest from the pole, about 39.2 degrees.
    // Section angles grow downwards, so the zenith is -90 and the lower edge about -50.8.
    const std::pair<test::Camera, tFOVSection> cases[] = {
        {{.width = 20, .height = 20, .yaw = 100}, {70, 130, -30, 30}},
        {{.width = 20, .height = 20, .yaw = 350}, {0, 360, -30, 30}},
        {{.width = 20, .height = 20, .pitch = 90}, {0, 360, -90, corner - 90}}};
    for (const auto& [camera, expected] : cases) {
        const test::PlacedPhotos photos({camera});
        tFOVSection section;
        Renderer::getValidSection(photos.images, tInputSize::full, section);
        for (const auto edge : {&tFOVSection::hStart, &tFOVSection::hEnd, &tFOVSection::vStart, &tFOVSection::vEnd})
            EXPECT_NEAR(section.*edge, expected.*edge, 1e-6);
        // A single photo across the seam or over a pole thus counts as a 360 degree panorama.
        EXPECT_EQ(Renderer::is360Panorama(photos.images), expected.hSpan() == 360);
    }
}

} // namespace
} // namespace vlx::VxRenderer
