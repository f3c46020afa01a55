#include "registration/crop/crop_detection.h"
#include "registration/crop/crop_rectangle.h"

#include "color/internal_cms.h"
#include "registration/photo_set.h"
#include "render/projection/renderer.h"
#include "render/rows/render_destination.h"

#include <gtest/gtest.h>

using namespace vlx;

namespace {

/// A bright disc of radius 225 with a dark spot in it, at 52 % of the width and 48 % of the height.
void paintDisc(PanoImage& image, uint8_t rim)
{
    dispatchRgba(image.pixelType(), [&]<class Pixel>(Pixel) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const double radius = std::hypot(x - 0.52 * image.width(), y - 0.48 * image.height());
                const uint8_t level = radius < 225 && radius > 20 ? 150 : rim;
                image.row<Pixel>(y)[x] = InternalCMS::default_sRGB.convertPixel<Pixel>(Pixel8{level, level, level, 0});
            }
        }
    });
}

TEST(FisheyeCrop, EverySizeGetsItsOwnCircle)
{
    test::PhotoSet photos;
    paintDisc(*photos.add({.width = 750, .height = 500}).workImage, 0);
    paintDisc(*photos.add({.width = 500, .height = 750}, tPixelType::rgbaHalf).workImage, 0);
    paintDisc(*photos.add({.width = 700, .height = 400}).workImage, 15); // cut off at top and bottom
    // Surrounds just below the higher thresholds, each of which the lower ones take for picture.
    paintDisc(*photos.add({.width = 600, .height = 480}).workImage, 30);
    paintDisc(*photos.add({.width = 480, .height = 600}).workImage, 40);
    CropDetection::detectFisheyeCrop(photos);
    for (const InputImage* image : photos) {
        EXPECT_NEAR(image->projection.crop.centreX, 0.52, 0.01);
        EXPECT_NEAR(image->projection.crop.centreY, 0.48, 0.01);
        EXPECT_NEAR(image->projection.crop.radius * image->workImage->dimension().shorterSide / 2, 219, 6);
    }
}

/// A bright disc with a dark spot in it, centred (`centreX`, `centreY`) pixels off the middle of the frame.
void paintCircle(PanoImage& image, double centreX, double centreY, double radius)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const double off =
                std::hypot(x - (image.width() - 1) / 2.0 - centreX, y - (image.height() - 1) / 2.0 - centreY);
            const uint8_t level = off < radius && off > 20 ? 150 : 0;
            image.row<Pixel8>(y)[x] = Pixel8{level, level, level, 0};
        }
}

TEST(FisheyeCrop, TheLensesOfARigKeepCirclesOfTheirOwn)
{
    struct Circle {
        double x, y, radius;
    };
    const struct {
        const char* name;
        std::vector<Circle> circles;
        bool own;
    } cases[] = {
        {"off the middle by a few pixels each way", {{7, -5, 280}, {-6, 4, 280}, {5, 7, 280}, {-7, -6, 280}}, true},
        {"of unequal sizes", {{0, 0, 286}, {0, 0, 280}, {0, 0, 275}, {0, 0, 283}}, true},
        // The mean of two circles so far apart shows no disc at all.
        {"two far apart", {{17, -10, 280}, {-15, 12, 280}}, true},
        {"of one lens", {{5, 5, 280}, {5, 5, 280}, {5, 5, 280}}, false},
    };
    constexpr int side = 600;
    for (const auto& [name, circles, own] : cases) {
        test::PhotoSet photos;
        for (const Circle& circle : circles)
            paintCircle(*photos.add({.width = side, .height = side}).workImage, circle.x, circle.y, circle.radius);
        EXPECT_TRUE(CropDetection::showImageCircles(photos)) << name;
        CropDetection::detectFisheyeCrop(photos);
        for (size_t i = 0; i < circles.size(); ++i) {
            const _CircularCrop& crop = photos[int(i)]->projection.crop;
            EXPECT_NEAR((crop.centreX - 0.5) * side, circles[i].x, 1.5) << name << ", image " << i;
            EXPECT_NEAR((crop.centreY - 0.5) * side, circles[i].y, 1.5) << name << ", image " << i;
            EXPECT_NEAR(crop.radius * side / 2, circles[i].radius - 4, 4) << name << ", image " << i;
            // Frames of one lens share its circle to the last digit, and a lens with it.
            EXPECT_EQ(crop == photos[0]->projection.crop, !own || i == 0) << name << ", image " << i;
        }
    }
}

TEST(FisheyeCrop, AFullFrameIsKeptWholeAndASetCropStays)
{
    const _CircularCrop chosen{0.4, 0.6, 0.7};
    test::PhotoSet photos;
    const _CircularCrop& detected = photos.add({.width = 300, .height = 200}).projection.crop;
    _CircularCrop& kept = photos.add({.width = 300, .height = 200}).projection.crop = chosen;
    CropDetection::detectFisheyeCrop(photos);
    EXPECT_NEAR(detected.radius, 1.803, 0.001);
    EXPECT_EQ(kept, chosen);
    // A circle of 70 pixels that spans 190 degrees; the full frame tells nothing of the lens.
    EXPECT_FALSE(CropDetection::focalDistanceFromCircle(*photos[0]));
    EXPECT_NEAR(CropDetection::focalDistanceFromCircle(*photos[1]).value_or(0), 42.22, 0.01);
    CropDetection::setFullframeCrop(photos);
    EXPECT_EQ(kept, detected);
    EXPECT_FALSE(CropDetection::focalDistanceFromCircle(*photos[1]));
}

/// How a lens ends its image circle: `radius` pixels from the centre, the light falling to black over `blur` pixels
/// about it and a faint `glow` of 8-bit levels just past it, as from light scattered in the lens. A dark canopy
/// overhead dims the picture above `canopy` of the frame's height from its top to a twentieth of its light.
struct Rim {
    double radius = 0;
    double blur = 0;
    double glow = 0;
    double canopy = 0;
};

/// A photograph of the generated scene as the work image of a new image; dark beyond `rim` when its radius is above 0.
void addPhotograph(test::PhotoSet& photos, const test::Camera& camera, Rim rim)
{
    const QImage picture = test::Scene().photograph(camera);
    PanoImage& image = *photos.add(camera).workImage;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double past = std::hypot(x + 0.5 - image.width() / 2.0, y + 0.5 - image.height() / 2.0) - rim.radius;
            const double lit = rim.radius <= 0 ? 1
                               : rim.blur > 0  ? std::clamp(0.5 - past / rim.blur, 0.0, 1.0)
                               : past > 0      ? 0
                                               : 1;
            const double glow = rim.glow * std::exp(-std::max(past, 0.0) / (0.05 * rim.radius)) * (1 - lit);
            const double light = lit * (y < rim.canopy * image.height() ? 0.05 : 1);
            const QRgb rgb = picture.pixel(x, y);
            const auto level = [&](int value) { return uint8_t(std::lround(std::min(value * light + glow, 255.0))); };
            image.row<Pixel8>(y)[x] = Pixel8{level(qBlue(rgb)), level(qGreen(rgb)), level(qRed(rgb)), 0};
        }
    }
}

TEST(FisheyeCrop, OnlyFramesWithAnImageCircleShowOne)
{
    const struct {
        const char* name;
        test::Camera camera;
        Rim rim;
        bool shown;
    } cases[] = {
        {"circular fisheye", {.width = 400, .height = 400, .hfov = 190, .fisheye = true}, {.radius = 192}, true},
        {"circle cut off by the longer edges",
         {.width = 400, .height = 300, .hfov = 190, .fisheye = true},
         {.radius = 190},
         true},
        // The light at the rim falls to 55 % and to 15 % of that in the middle, each through a frame that cuts the
        // circle as it cuts the disc left by vignetting.
        {"cut circle darkening towards its rim",
         {.width = 400, .height = 300, .hfov = 190, .fisheye = true, .vignetting = 0.8},
         {.radius = 190},
         true},
        {"cut circle two and a half stops darker at its rim",
         {.width = 400, .height = 300, .hfov = 190, .fisheye = true, .vignetting = 1.47},
         {.radius = 190},
         true},
        // A rim as soft as 25 pixels at a radius of 600, and scattered light past it that holds the level above the
        // last tenth of so small a fall well beyond the rim.
        {"cut circle two and a half stops darker at a soft, glowing rim",
         {.width = 400, .height = 300, .hfov = 190, .fisheye = true, .vignetting = 1.47},
         {.radius = 190, .blur = 8, .glow = 12},
         true},
        // The canopy hides the rim above; the arc below alone outlines the circle that the sides cut.
        {"upright cut circle under a dark canopy, with a soft, glowing rim",
         {.width = 300, .height = 400, .hfov = 190, .fisheye = true, .vignetting = 0.8},
         {.radius = 190, .blur = 8, .glow = 8, .canopy = 0.4},
         true},
        // Circles that reach nearly to the corners, as those of 360-degree cameras do, leave slivers of black there
        // alone: 30 and 8 pixels deep along the diagonal, the second only two or three pixels at the size at which
        // circles are first looked for.
        {"circle cut by all four edges",
         {.width = 600, .height = 400, .hfov = 200, .fisheye = true},
         {.radius = 1.16 * 300},
         true},
        {"circle cut by all four edges, black only in slivers of the corners",
         {.width = 900, .height = 600, .hfov = 220, .fisheye = true},
         {.radius = 1.19 * 450},
         true},
        {"full-frame fisheye", {.width = 400, .height = 300, .hfov = 150, .fisheye = true}, {}, false},
        {"ordinary photograph", {.width = 400, .height = 300, .hfov = 70}, {}, false},
        // Black beyond 88 % of the half diagonal or less, where the fall-off from the middle on reaches its end.
        {"upright photograph with corners darkened to black",
         {.width = 300, .height = 400, .hfov = 38, .vignetting = 1.3},
         {},
         false},
        {"photograph with only the tips of its corners darkened to black",
         {.width = 900, .height = 600, .hfov = 60, .vignetting = 1.06},
         {},
         false},
        {"upright photograph with corners darkened to black under a dark canopy",
         {.width = 300, .height = 400, .hfov = 38, .vignetting = 1.3},
         {.canopy = 0.4},
         false},
        {"dark photograph with corners darkened to black",
         {.width = 400, .height = 300, .hfov = 50, .vignetting = 1.6, .exposure = -6.5},
         {},
         false},
    };
    for (const auto& [name, camera, rim, shown] : cases) {
        test::PhotoSet photos;
        for (const test::Camera& view : test::row(camera, 2, 90))
            addPhotograph(photos, view, rim);
        EXPECT_EQ(CropDetection::showImageCircles(photos), shown) << name;
    }
}

TEST(FisheyeCrop, ASharpRimIsCutToWithinAFewPixels)
{
    // Two fisheyes of 185 to 190 degrees back to back overlap only in a band of a few degrees at their rims, which a
    // crop 2 to 4 % short of the rim took half or all of, most of all where the circle is small in its frame.
    const struct {
        const char* name;
        test::Camera camera;
        Rim rim;
    } cases[] = {
        {"circle a third of the frame", {.width = 600, .height = 600, .hfov = 570, .fisheye = true}, {.radius = 100}},
        {"circle half the frame", {.width = 800, .height = 600, .hfov = 380, .fisheye = true}, {.radius = 150}},
        {"circle filling the frame", {.width = 640, .height = 640, .hfov = 200, .fisheye = true}, {.radius = 310}},
        {"circle cut off by the longer edges",
         {.width = 400, .height = 300, .hfov = 190, .fisheye = true, .vignetting = 0.8},
         {.radius = 190}},
        {"upright cut circle under a dark canopy",
         {.width = 300, .height = 400, .hfov = 190, .fisheye = true},
         {.radius = 190, .canopy = 0.4}},
    };
    for (const auto& [name, camera, rim] : cases) {
        test::PhotoSet photos;
        for (const test::Camera& view : test::row(camera, 2, 90))
            addPhotograph(photos, view, rim);
        CropDetection::detectFisheyeCrop(photos);
        for (const InputImage* image : photos) {
            const _CircularCrop& crop = image->projection.crop;
            EXPECT_NEAR(crop.centreX * camera.width, camera.width / 2.0, 2) << name;
            EXPECT_NEAR(crop.centreY * camera.height, camera.height / 2.0, 2) << name;
            const double radius = crop.radius * std::min(camera.width, camera.height) / 2;
            EXPECT_LE(radius, rim.radius) << name;
            EXPECT_GE(radius, rim.radius - 3) << name;
        }
    }
}

TEST(FisheyeCrop, EverySizeMustShowAnImageCircle)
{
    test::PhotoSet photos;
    EXPECT_FALSE(CropDetection::showImageCircles(photos));
    paintDisc(*photos.add({.width = 750, .height = 500}).workImage, 0);
    EXPECT_TRUE(CropDetection::showImageCircles(photos));
    photos.add({.width = 500, .height = 750});
    EXPECT_FALSE(CropDetection::showImageCircles(photos));
}

/// A frame of `views` photographs side by side, each `side` pixels square, dark beyond `radius` of its middle where
/// that is above 0, at the columns from `left` on; dark elsewhere.
void addViewsSideBySide(test::PhotoSet& photos, const std::vector<test::Camera>& views, int width, int left,
                        double radius)
{
    PanoImage& image = *photos.add({.width = width, .height = views.front().height}).workImage;
    image.fill(tDefaultPixel::opaqueBlack);
    for (const test::Camera& view : views) {
        const QImage picture = test::Scene().photograph(view);
        for (int y = 0; y < view.height; ++y)
            for (int x = 0; x < view.width; ++x) {
                const double fromMiddle = std::hypot(x + 0.5 - view.width / 2.0, y + 0.5 - view.height / 2.0);
                const QRgb rgb = radius > 0 && fromMiddle > radius ? qRgb(2, 2, 2) : picture.pixel(x, y);
                image.row<Pixel8>(y)[left + x] =
                    Pixel8{uint8_t(qBlue(rgb)), uint8_t(qGreen(rgb)), uint8_t(qRed(rgb)), 0};
            }
        left += view.width;
    }
}

TEST(FisheyeCrop, AFrameOfTwoBackToBackLensesIsToldFromOtherWideFrames)
{
    const test::Camera lens{.width = 240, .height = 240, .hfov = 190, .fisheye = true};
    const test::Camera back{.width = 240, .height = 240, .yaw = 180, .hfov = 190, .fisheye = true};
    const test::Camera wide{.width = 480, .height = 240, .hfov = 120};
    // At night: the circles' mean level under the lowest at which bright areas are told.
    const test::Camera nightLens{.width = 240, .height = 240, .hfov = 190, .fisheye = true, .exposure = -6.5};
    const test::Camera nightBack{
        .width = 240, .height = 240, .yaw = 180, .hfov = 190, .fisheye = true, .exposure = -6.5};
    const struct {
        const char* name;
        std::vector<test::Camera> views;
        int width;
        int left;
        double radius;
        bool twoLenses;
    } cases[] = {
        {"two circles side by side", {lens, back}, 480, 0, 0.48 * 240, true},
        {"two circles that fill their halves", {lens, back}, 480, 0, 0.5 * 240, true},
        {"two circles cut at the top and bottom of their halves", {lens, back}, 480, 0, 0.6 * 240, true},
        {"two circles side by side in a frame a little wider", {lens, back}, 500, 10, 0.48 * 240, true},
        {"one circle in the middle of a wide frame", {lens}, 480, 120, 0.48 * 240, false},
        {"one circle cut at the top and bottom in the middle of a wide frame", {lens}, 480, 120, 0.6 * 240, false},
        {"a wide photograph", {wide}, 480, 0, 0, false},
        {"a wide photograph with its corners darkened to black",
         {{.width = 480, .height = 240, .hfov = 100, .vignetting = 1.3}},
         480,
         0,
         0,
         false},
        {"two circles side by side in a frame far wider", {lens, back}, 720, 120, 0.48 * 240, false},
        {"two circles side by side shot at night", {nightLens, nightBack}, 480, 0, 0.48 * 240, true},
        {"one circle in the middle of a wide frame shot at night", {nightLens}, 480, 120, 0.48 * 240, false},
        {"a wide photograph shot at night with its corners darkened to black",
         {{.width = 480, .height = 240, .hfov = 100, .vignetting = 1.3, .exposure = -6.5}},
         480,
         0,
         0,
         false},
    };
    for (const auto& [name, views, width, left, radius, twoLenses] : cases) {
        test::PhotoSet photos;
        photos.add(lens);
        addViewsSideBySide(photos, views, width, left, radius);
        EXPECT_EQ(CropDetection::twoLensFrames(photos), twoLenses ? std::vector{1} : std::vector<int>{}) << name;
    }
}

tFOVSection cropOf(const std::vector<test::Camera>& cameras)
{
    test::PhotoSet photos;
    for (const test::Camera& camera : cameras)
        photos.add(camera);
    tFOVSection section{1, 2, 3, 4};
    CropRectangle::detectCropRectangle(photos.all(), section, nullptr);
    return section;
}

// Views of 60 x 46.8 degrees, 40 degrees apart, leave notches that reach to 22.1 degrees.
const test::Camera view{.width = 200, .height = 150, .yaw = 140};

TEST(CropRectangle, ARaggedRingIsCutOnlyAtTopAndBottom)
{
    std::vector<test::Camera> ring = test::row(view, 9, 40);
    ring[3].pitch = 8;
    const tFOVSection section = cropOf(ring);
    EXPECT_EQ(section.hStart, 0);
    EXPECT_EQ(section.hEnd, 360);
    EXPECT_NEAR(section.vStart, -21.5, 1.5);
    EXPECT_NEAR(section.vEnd, 15, 3);
}

TEST(CropRectangle, ARowLosesItsEmptyCorners)
{
    const tFOVSection section = cropOf(test::row(view, 3, 40));
    EXPECT_NEAR(section.hStart, 111, 1);
    EXPECT_NEAR(section.hEnd, 249, 1);
    EXPECT_NEAR(section.vStart, -20.5, 1);
    EXPECT_NEAR(section.vEnd, 20.5, 1);
}

TEST(CropRectangle, AViewThatHoldsBothPolesLosesTheEmptySidesBehindIt)
{
    // Round a pole it spans all the way, but it does not reach round to meet itself behind.
    test::PhotoSet photos;
    InputImage& fisheye = photos.add({.width = 200, .height = 200, .yaw = 180, .hfov = 200});
    fisheye.setLens(0, 0, 0, 0, {}, {}, tLens::circularFisheye, /*oldModel=*/false);
    fisheye.projection.crop = {0.5, 0.5, 1};
    tFOVSection section;
    CropRectangle::detectCropRectangle(photos.all(), section, nullptr);
    EXPECT_GT(section.hStart, 75);
    EXPECT_LT(section.hEnd, 285);
    EXPECT_GT(section.hSpan(), 170);
    EXPECT_GT(section.vSpan(), 170);
}

/// The pixels of a render of `photos` over `section`, `width` x `height`, that no photograph reaches, within `band`
/// pixels of its bottom or right edge. The corners of top and left are left out, which cuts along those edges decide.
int emptyPixelsAlongBottomAndRight(const test::PhotoSet& photos, const tFOVSection& section, int width, int height,
                                   int band)
{
    std::vector<RenderImage> records;
    RenderImage::getRenderImages(photos.all(), records, tInputSize::full, /*alphaBlendChannel=*/false,
                                 tInterpolationMode::nn, nullptr);
    tbaseImageData render(width, height, tPixelType::rgba8);
    render.fill(tDefaultPixel::transparentWhite);
    RenderInImgData target(&render);
    Renderer::projectImages(records, &target, {width, height}, nullptr, {tTransformType::spherical, section}, {},
                            nullptr, nullptr, tBlendMethod::blendReplace, hdr::tHdrMode{}, 0, 0);
    int empty = 0;
    for (int y = band; y < height; ++y)
        for (int x = band; x < width; ++x)
            empty += (y >= height - band || x >= width - band) && render.row<Pixel8>(y)[x].isEmpty();
    return empty;
}

TEST(CropRectangle, AnEdgeThatStopsShortOfItsNeighboursByLessThanTheCheckSeesIsCutToo)
{
    // Narrow frames side by side, and wide ones above each other, one of each moved by a fraction of the seventh of a
    // degree that the coverage check samples here. At the panorama's own scale, 37.5 pixels a degree, the band that
    // the moved frame leaves along the bottom or right edge is several pixels wide, and must not show.
    constexpr double pixelsPerDegree = 37.5;
    const test::Camera tall{.width = 300, .height = 800, .yaw = 180, .hfov = 8};
    const test::Camera wide{.width = 800, .height = 300, .yaw = 180, .hfov = 21.3};
    for (const double shift : {-0.12, -0.08, -0.04, 0.04, 0.08, 0.12}) {
        for (const bool sideBySide : {true, false}) {
            test::PhotoSet photos;
            test::Camera camera = sideBySide ? tall : wide;
            photos.add(camera);
            if (sideBySide) {
                camera.yaw += 6;
                camera.pitch = shift;
            } else {
                camera.pitch = -6;
                camera.yaw += shift;
            }
            photos.add(camera);
            tFOVSection section;
            CropRectangle::detectCropRectangle(photos.all(), section, nullptr);
            const int width = int(section.hSpan() * pixelsPerDegree), height = int(section.vSpan() * pixelsPerDegree);
            EXPECT_EQ(emptyPixelsAlongBottomAndRight(photos, section, width, height, 8), 0)
                << shift << ' ' << sideBySide;
            // Both frames overlap by 2 degrees: 14 by 21 degrees, less what the crop must cut.
            EXPECT_GT(section.hSpan() * section.vSpan(), 0.95 * 14 * 21) << shift << ' ' << sideBySide;
        }
    }
}

TEST(CropRectangle, AFullSphereStaysWholeAndNothingChangesNothing)
{
    std::vector<test::Camera> cube = test::row({.width = 100, .height = 100, .hfov = 110}, 6, 90);
    cube[4].pitch = 90;
    cube[5].pitch = -90;
    EXPECT_EQ(cropOf(cube), tFOVSection::fullSphere());
    EXPECT_EQ(cropOf({}), (tFOVSection{1, 2, 3, 4}));
}

} // namespace
