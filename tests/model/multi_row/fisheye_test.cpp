#include "model/multi_row/stitching.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <span>

namespace vlx::test {
namespace {

using Step = ProcessingStep;

/// Blackens each frame of `scene` outside a circle of `radius` and aligns them as circular fisheyes whose length
/// nothing gives.
void alignAsCircularFisheyes(SceneProject& scene, double radius)
{
    blackenOutside(scene.paths, radius);
    scene.engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
    ASSERT_EQ(scene.engine.options.config.focalMode, FocalMode::automatic);
    advance(scene.project, scene.paths, Step::exposureCorrected);
}

TEST(Fisheye, CircularImagesCoverTheWholeSphere)
{
    std::vector<Camera> cameras = row({.width = 600, .height = 600, .hfov = 190, .fisheye = true}, 5, 72);
    cameras[1].pitch = 8;
    cameras[3].pitch = -8;
    SceneProject scene(Step::empty, cameras);
    blackenOutside(scene.paths, 290);
    _panoconfig& config = scene.engine.options.config;
    config.mrBarrelMode = int(tLens::circularFisheye);
    config.focalMode = FocalMode::estimated;
    config.presetFocalLength = 9;
    advance(scene.project, scene.paths, Step::exposureCorrected);

    EXPECT_EQ(scene.engine.connectedImages.size(), cameras.size());
    EXPECT_LT(alignmentError(scene.engine, cameras), 1);
    EXPECT_EQ(scene.engine.cropSection, tFOVSection::fullSphere());

    ASSERT_TRUE(scene.engine.restoreStarted());
    EXPECT_TRUE(scene.engine.images[0]->projection.crop.isActive());
}

TEST(Fisheye, RigsWithoutAFocalLengthTakeItFromTheirImageCircles)
{
    // (cameras, degrees that the circle spans, its radius as a share of the width, pitch): from a focal length taken
    // by default, rigs like these folded their views onto one another into a narrow picture.
    struct Rig {
        int cameras;
        double circleAngle;
        double circleShare;
        double pitch;
    };
    const Rig rigs[] = {{4, 190, 0.40, 0}, {3, 200, 0.48, 0}, {4, 220, 0.42, 0}, {6, 190, 0.35, 20}};
    for (const auto& [count, angle, share, pitch] : rigs) {
        constexpr int side = 600;
        const double circle = share * side;
        std::vector<Camera> cameras =
            row({.width = side, .height = side, .pitch = pitch, .hfov = angle * side / (2 * circle), .fisheye = true},
                count, 360.0 / count);
        for (size_t i = 0; i < cameras.size(); ++i)
            cameras[i].roll = i % 2 ? 1 : -1;
        SceneProject scene(Step::empty, cameras);
        alignAsCircularFisheyes(scene, circle);

        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << count << " cameras of " << angle;
        EXPECT_LT(alignmentError(engine, cameras), 0.5) << count << " cameras of " << angle;
        EXPECT_EQ(engine.cropSection.hSpan(), 360) << count << " cameras of " << angle;
        EXPECT_EQ(engine.hdrProperties.stackCount, 0) << count << " cameras of " << angle;
    }
}

TEST(Fisheye, SmallCirclesOfWideLensesInLargeFramesTakeTheLengthTheirRimsShow)
{
    // Back-to-back lenses whose circles span two fifths of the frame's height or less: their length lies below the
    // shortest of an ordinary lens's range, which held it at the length of the usual 190 degrees. The lenses then
    // met some degrees apart at their rims, with a break along the seam.
    struct Pair {
        int width;
        int height;
        double circle;
        double circleAngle;
    };
    const Pair pairs[] = {{1800, 1200, 250, 200}, {1600, 1200, 230, 195}};
    for (const auto& [width, height, circle, angle] : pairs) {
        std::vector<Camera> cameras =
            row({.width = width, .height = height, .hfov = angle * width / (2 * circle), .fisheye = true}, 2, 180);
        cameras[1].pitch = 0.5;
        cameras[1].roll = -0.7;
        SceneProject scene(Step::empty, cameras);
        alignAsCircularFisheyes(scene, circle);

        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << angle << " degrees";
        const double pixel = toDegrees(1 / cameras[0].focalDistance());
        EXPECT_LT(typicalAlignmentError(engine, cameras, circle * 0.95), 0.2 * pixel) << angle << " degrees";
        const tImageDimension& size = engine.images[0]->fullImage->dimension();
        EXPECT_NEAR(engine.images[0]->projection.planeDistance(size) / cameras[0].focalDistance(), 1, 0.01)
            << angle << " degrees";
    }
}

TEST(Fisheye, BackToBackLensesJustWiderThanAHalfSphereMatchInTheRingAtTheirRims)
{
    // Lenses of 183 to 185 degrees back to back share only the outer 1 to 3 % of their circles' radius, which the
    // features near the rim were all dropped from: no pair matched and the alignment failed.
    struct Pair {
        int side;
        double circle;
        double circleAngle;
    };
    const Pair pairs[] = {{900, 430, 185}, {1000, 480, 184}, {1100, 520, 183}};
    for (const auto& [side, circle, angle] : pairs) {
        std::vector<Camera> cameras =
            row({.width = side, .height = side, .hfov = angle * side / (2 * circle), .fisheye = true}, 2, 180);
        cameras[1].pitch = 0.4;
        cameras[1].roll = 0.6;
        SceneProject scene(Step::empty, cameras);
        alignAsCircularFisheyes(scene, circle);

        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << angle << " degrees";
        EXPECT_LT(alignmentError(engine, cameras), 0.3) << angle << " degrees";
        EXPECT_EQ(engine.cropSection, tFOVSection::fullSphere()) << angle << " degrees";
    }
}

TEST(Fisheye, BackToBackLensesThatSeeLikeDetailAtLikePlacesAreNotLaidOverOneAnother)
{
    // A floor of tiles or a street of like windows shows much the same detail at the same places in both lenses of a
    // camera held level. A homography kept the few matches of that detail, which lay one lens over the other: half
    // the sphere left empty, each point some 180 degrees from where it belongs.
    const Fence likeBehind{.period = 180, .lowestPitch = -44, .highestPitch = -36};
    for (const double angle : {190.0, 200.0, 210.0}) {
        constexpr int side = 800;
        constexpr double circle = 380;
        std::vector<Camera> cameras =
            row({.width = side, .height = side, .hfov = angle * side / (2 * circle), .fisheye = true}, 2, 180);
        cameras[1].pitch = 0.5;
        cameras[1].roll = -0.4;
        SceneProject scene(Step::empty, cameras);
        scene.paths = writePhotographs(scene.folder, cameras, Scene(3, likeBehind));
        alignAsCircularFisheyes(scene, circle);

        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << angle << " degrees";
        EXPECT_LT(alignmentError(engine, cameras), 0.3) << angle << " degrees";
        EXPECT_EQ(engine.cropSection, tFOVSection::fullSphere()) << angle << " degrees";
    }
}

/// Where a frame's circle lies from the middle of the frame, in pixels.
struct CircleOffset {
    int x;
    int y;
};

/// Square frames of `side` pixels round the horizon, one for each of `offsets`, of lenses whose circles of `circle`
/// pixels span `angle` degrees: each is cut from a wider frame about its lens's axis, so that its circle lies by its
/// offset off the middle of the frame, and is blackened outside that circle.
std::vector<Camera> circlesOffTheMiddle(int side, double circle, double angle, std::span<const CircleOffset> offsets)
{
    int margin = 0;
    for (const CircleOffset& offset : offsets)
        margin = std::max({margin, std::abs(offset.x), std::abs(offset.y)});
    const Camera frame{.width = side + 2 * margin,
                       .height = side + 2 * margin,
                       .hfov = angle * (side + 2 * margin) / (2 * circle),
                       .fisheye = true};
    std::vector<Camera> cameras;
    for (const CircleOffset& offset : offsets) {
        Camera cut = frame;
        cut.yaw = 360.0 * double(cameras.size()) / double(offsets.size());
        cut.width = cut.height = side;
        cut.frameWidth = frame.width;
        cut.frameHeight = frame.height;
        cut.cutX = margin - offset.x;
        cut.cutY = margin - offset.y;
        cameras.push_back(cut);
    }
    return cameras;
}

/// Blackens each frame of `scene`, made by circlesOffTheMiddle(), outside its circle of `circle` pixels.
void blackenOutsideOffCentre(const SceneProject& scene, const std::vector<Camera>& cameras, double circle)
{
    for (size_t i = 0; i < cameras.size(); ++i) {
        const QString path = QString::fromStdWString(scene.paths[i]);
        QImage photo(path);
        const double centreX = cameras[i].frameWidth / 2.0 - cameras[i].cutX - 0.5;
        const double centreY = cameras[i].frameHeight / 2.0 - cameras[i].cutY - 0.5;
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                if (std::hypot(x - centreX, y - centreY) > circle)
                    photo.setPixel(x, y, qRgb(0, 0, 0));
        photo.save(path);
    }
}

TEST(Fisheye, BackToBackLensesWhoseCirclesLieOffTheMiddleInOppositeWaysAlign)
{
    // The circle lies `offset` pixels off the middle of the frame, to the right in the first and to the left in the
    // second. By the middles of their frames the two lenses looked a third of a turn short of opposite, and the bend
    // fitted to the ring where they meet tore the pair by degrees; circles off the middle up and down, or the same
    // way in both, did not mislead.
    constexpr int side = 640;
    constexpr double circle = 230;
    constexpr double angle = 190;
    const CircleOffset offsets[] = {{80, 0}, {60, -40}, {0, 80}};
    for (const auto& [dx, dy] : offsets) {
        const CircleOffset pair[] = {{dx, dy}, {-dx, -dy}};
        std::vector<Camera> cameras = circlesOffTheMiddle(side, circle, angle, pair);
        cameras[1].pitch = 0.4;
        cameras[1].roll = -0.5;
        SceneProject scene(Step::empty, cameras);
        blackenOutsideOffCentre(scene, cameras, circle);
        scene.engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
        advance(scene.project, scene.paths, Step::exposureCorrected);

        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << dx << ", " << dy;
        // Probes within the circles only: past its rim a lens shows nothing to compare.
        EXPECT_LT(typicalAlignmentError(engine, cameras, circle - 90), 0.1) << dx << ", " << dy;
    }
}

TEST(Fisheye, TheLensesOfARigWhoseCirclesLieOffTheMiddleInDifferentWaysAlign)
{
    // Three or four lenses round the horizon, each circle off the middle of its frame in a way of its own, farther
    // than the room a lens's centre has to move from where it starts: each lens was fitted from the middle of its
    // frame, its centre stopped short of its circle's, and the rig came out torn by 1 to 3 degrees.
    constexpr int side = 640;
    constexpr double circle = 250;
    constexpr double angle = 190;
    const std::vector<CircleOffset> rigs[] = {{{70, 0}, {-40, 60}, {0, -70}},
                                              {{60, 20}, {-50, -40}, {20, 65}, {-65, 0}}};
    for (const std::vector<CircleOffset>& offsets : rigs) {
        std::vector<Camera> cameras = circlesOffTheMiddle(side, circle, angle, offsets);
        for (size_t i = 0; i < cameras.size(); ++i)
            cameras[i].roll = i % 2 ? 0.6 : -0.6;
        SceneProject scene(Step::empty, cameras);
        blackenOutsideOffCentre(scene, cameras, circle);
        scene.engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
        advance(scene.project, scene.paths, Step::exposureCorrected);

        const PanoramaMultiRow& engine = scene.engine;
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << offsets.size() << " lenses";
        EXPECT_LT(typicalAlignmentError(engine, cameras, circle - 90), 0.1) << offsets.size() << " lenses";
    }
}

TEST(Fisheye, PairsGivenALengthFarTooLongFindTheLengthOfTheirCircles)
{
    // Pairs whose circles meet only near their rims, given one and a half to twice their length: the fit stopped at
    // the end of the range searched around the length given, or within it where the circle there spans less than any
    // fisheye's. Pitched up and down at one heading they came out smeared and torn by a degree; back to back, or with
    // their circles off the middle of their frames, torn by 10 to 25 degrees or not met at all. The length given stays
    // the preset, as the one the user named.
    constexpr int side = 500;
    constexpr double circle = 235;
    constexpr double angle = 190;
    struct Pair {
        const char* name;
        double pitch;        ///< degrees, up for the first lens and down for the second
        double heading;      ///< degrees between the two lenses
        CircleOffset offset; ///< of the first circle from the middle of its frame, the second's the other way
        double times;        ///< the length given, in lengths of the lens's own
    };
    const Pair pairs[] = {{"pitched apart at one heading", 45, 0, {0, 0}, 2},
                          {"back to back", 0, 180, {0, 0}, 2},
                          {"back to back, off the middle", 0, 180, {60, -20}, 1.8}};
    for (const auto& [name, pitch, heading, offset, times] : pairs) {
        const CircleOffset offsets[] = {offset, {-offset.x, -offset.y}};
        std::vector<Camera> cameras = circlesOffTheMiddle(side, circle, angle, offsets);
        cameras[0].pitch = pitch;
        cameras[1].pitch = -pitch + 0.4;
        cameras[1].yaw = heading;
        cameras[1].roll = -0.5;
        SceneProject scene(Step::empty, cameras);
        blackenOutsideOffCentre(scene, cameras, circle);
        PanoramaMultiRow& engine = scene.engine;
        engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
        advance(scene.project, scene.paths, Step::imagesLoaded);
        // As the files would name it: for the diagonal of the frame.
        const double own = cameras[0].focalDistance() / std::hypot(side, side) * std::hypot(36.0, 24.0);
        _panoconfig& config = engine.options.config;
        config.focalMode = FocalMode::estimated;
        config.useExif = false;
        config.focalLength = config.presetFocalLength = times * own;
        engine.StitchMultirow({.redistributeControlPoints = true, .quiet = true});

        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << name;
        EXPECT_LT(alignmentError(engine, cameras), 0.3) << name;
        EXPECT_NEAR(config.focalLength / own, 1, 0.03) << name;
        EXPECT_EQ(config.focalMode, FocalMode::estimated) << name;
        EXPECT_EQ(config.presetFocalLength, times * own) << name;
    }
}

TEST(Fisheye, TheLensesOfARigWithCirclesOfUnequalSizesEachKeepTheirOwnLength)
{
    // Four frames of one size, each of a lens of its own whose circle spans 190 degrees at a radius 2 to 9 % apart
    // from the others'. Through one lens for all, at the length of the first circle, the views came out bent and
    // doubled; files that name one length for every lens of the rig, as its cameras write, tell no lens from another,
    // and neither does one length that the user gives for all.
    constexpr int side = 600;
    constexpr double angle = 190;
    const double circleShares[] = {0.44, 0.41, 0.43, 0.40};
    enum class Named { none, byTheFiles, byTheUser };
    for (const Named named : {Named::none, Named::byTheFiles, Named::byTheUser}) {
        std::vector<Camera> cameras = row({.width = side, .height = side, .fisheye = true}, 4, 90);
        for (size_t i = 0; i < cameras.size(); ++i) {
            cameras[i].hfov = angle / (2 * circleShares[i]);
            cameras[i].roll = i % 2 ? 1 : -1;
        }
        SceneProject scene(Step::empty, cameras);
        for (size_t i = 0; i < cameras.size(); ++i)
            blackenOutside({scene.paths[i]}, circleShares[i] * side);
        PanoramaMultiRow& engine = scene.engine;
        engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
        advance(scene.project, scene.paths, Step::imagesLoaded);
        const double focal = cameras.front().focalLength35();
        if (named == Named::byTheFiles) {
            for (int i = 0; i < engine.images.size(); ++i)
                engine.images[i]->metadata.exif = std::make_unique<ExifInfo>(
                    cameraTags("Test", "Test", unsigned(std::lround(focal * 10)), unsigned(std::lround(focal))));
            setFocalPreset(engine, FocalMode::estimated);
        } else if (named == Named::byTheUser) {
            _panoconfig& config = engine.options.config;
            config.focalMode = FocalMode::estimated;
            config.useExif = false;
            config.focalLength = config.presetFocalLength = focal;
        }
        engine.StitchMultirow({.quiet = true});

        const char* files = named == Named::byTheFiles  ? "one length named by the files"
                            : named == Named::byTheUser ? "one length given by the user"
                                                        : "no length named";
        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << files;
        EXPECT_LT(alignmentError(engine, cameras), 0.5) << files;
        EXPECT_EQ(engine.cropSection.hSpan(), 360) << files;
    }
}

TEST(Fisheye, AFrameExportedSmallerThanTheOthersIsPlacedLikeThem)
{
    // A rig's frames larger than the detection size, one of them saved at half or two fifths of the others' size.
    // Detected at the others' scale, its detail lay at twice their size or more, too few of its features found their
    // counterparts, and the frame was left out as sharing nothing.
    constexpr int side = 800;
    constexpr double circleShare = 0.48;
    for (const double share : {0.5, 0.4}) {
        std::vector<Camera> cameras = row({.width = side, .height = side, .hfov = 190, .fisheye = true}, 4, 90);
        for (size_t i = 0; i < cameras.size(); ++i)
            cameras[i].roll = i % 2 ? 1 : -1;
        Camera& smaller = cameras[2];
        smaller.width = smaller.height = int(side * share);
        SceneProject scene(Step::empty, cameras);
        for (size_t i = 0; i < cameras.size(); ++i)
            blackenOutside({scene.paths[i]}, circleShare * cameras[i].width);
        PanoramaMultiRow& engine = scene.engine;
        engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
        // Frames of a few megapixels each are reduced for detection as these are.
        engine.options.config.registration.dhipDetectionSize = side / 6;
        advance(scene.project, scene.paths, Step::exposureCorrected);

        ASSERT_EQ(engine.connectedImages.size(), cameras.size()) << share;
        EXPECT_LT(alignmentError(engine, cameras), 0.5) << share;
    }
}

TEST(Fisheye, FramesTakenForAFisheyesByTheirCircleAloneAreAlignedThroughAnOrdinaryLensWhereTheLengthFoundBeliesIt)
{
    // Untagged frames of a 35 mm lens whose light falls ever more steeply to black corners are taken for circular
    // fisheyes by the disc alone, as the window and the command line both do. Their overlaps fit a length at which
    // that disc spans some 40 degrees, and through the fisheye's mapping every frame came out bent. The open row
    // hardly tells the length to the ordinary lens, which keeps the one found. Frames of a real circular fisheye fit
    // the field their circle shows and keep their lens.
    const Camera fisheye{.width = 400, .height = 300, .hfov = 190, .fisheye = true};
    const Camera steep{.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5};
    for (const Camera& camera : {steep, fisheye}) {
        const size_t count = camera.fisheye ? 4 : 8;
        const std::vector<Camera> cameras = row(camera, int(count), camera.fisheye ? 90 : 26);
        SceneProject scene(Step::empty, cameras);
        if (camera.fisheye)
            blackenOutside(scene.paths, 190);
        PanoramaMultiRow& engine = scene.engine;
        advance(scene.project, scene.paths, Step::imagesLoaded);
        ASSERT_TRUE(engine.showImageCircles()) << camera.hfov;
        engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
        ASSERT_EQ(engine.options.config.focalMode, FocalMode::automatic);
        engine.StitchMultirow({.quiet = true});

        EXPECT_EQ(engine.lensType(), camera.fisheye ? tLens::circularFisheye : tLens::regular) << camera.hfov;
        EXPECT_EQ(engine.circlesBeliedByLength, !camera.fisheye) << camera.hfov;
        ASSERT_EQ(engine.connectedImages.size(), count) << camera.hfov;
        for (const InputImage* image : engine.connectedImages)
            EXPECT_NEAR(image->projection.orientation.fov, camera.hfov, 0.02 * camera.hfov) << camera.hfov;
        EXPECT_EQ(engine.images[0]->projection.crop.isActive(), camera.fisheye) << camera.hfov;
        // Held at the fisheye's plain length, which its bend had shifted, the ends of the row lay 1.04 degrees off;
        // at that lens's length at the centre of the frames, 0.04.
        EXPECT_LT(alignmentError(engine, cameras), 0.2) << camera.hfov;

        // Aligned from the start once more, through the lens that stays in the options, they are switched no more.
        engine.status.processingStep = Step::imagesLoaded;
        engine.StitchMultirow({.quiet = true});
        EXPECT_FALSE(engine.circlesBeliedByLength) << camera.hfov;
    }
}

TEST(Fisheye, FramesSwitchedToAnOrdinaryLensAreNoLongerSaidToBeOnceAFisheyeIsChosenForThem)
{
    // Told that frames taken for a circular fisheye's were aligned through an ordinary lens, the user may choose the
    // fisheye after all, or another ordinary lens; either aligns them again from their matches. Only the fisheye
    // undoes what was told: the window told it again over the fisheye's alignment.
    const Camera steep{.width = 300, .height = 400, .hfov = 37.8, .vignetting = 1.3, .vignettingPower = 0.5};
    SceneProject scene(Step::empty, row(steep, 8, 26));
    PanoramaMultiRow& engine = scene.engine;
    advance(scene.project, scene.paths, Step::imagesLoaded);
    engine.options.config.mrBarrelMode = int(tLens::circularFisheye);
    engine.StitchMultirow({.quiet = true});
    ASSERT_TRUE(engine.circlesBeliedByLength);

    for (const auto& [chosen, told] : {std::pair{tLens::strongDistortion, true}, {tLens::circularFisheye, false}}) {
        engine.options.config.mrBarrelMode = int(chosen);
        engine.status.lensTypeChosen = true;
        engine.status.processingStep = Step::started;
        engine.StitchMultirow({.quiet = true});
        EXPECT_EQ(engine.lensType(), chosen) << int(chosen);
        EXPECT_EQ(engine.circlesBeliedByLength, told) << int(chosen);
    }
}

TEST(Fisheye, LargeCircularImagesAlignToAFractionOfTheirPixels)
{
    constexpr int side = 1600;
    constexpr double circle = 0.48 * side;
    std::vector<Camera> cameras =
        row({.width = side, .height = side, .hfov = 190, .fisheye = true, .vignetting = 0.25, .noise = 2}, 4, 90);
    cameras[1].pitch = 1.5;
    cameras[1].roll = -1;
    cameras[2].pitch = -1;
    cameras[2].roll = 0.5;
    cameras[3].pitch = 0.5;
    cameras[3].roll = 1;
    SceneProject scene(Step::empty, cameras);
    blackenOutside(scene.paths, circle);
    _panoconfig& config = scene.engine.options.config;
    config.mrBarrelMode = int(tLens::circularFisheye);
    config.focalMode = FocalMode::estimated;
    config.presetFocalLength = 9;
    config.focalTolerance = 50;
    advance(scene.project, scene.paths, Step::imagesLoaded);
    scene.engine.StitchMultirow({.redistributeControlPoints = true, .quiet = true});

    ASSERT_EQ(scene.engine.connectedImages.size(), cameras.size());
    const double pixel = toDegrees(1 / cameras[0].focalDistance());
    EXPECT_LT(typicalAlignmentError(scene.engine, cameras, circle * 0.9), 0.05 * pixel);
}

} // namespace
} // namespace vlx::test
