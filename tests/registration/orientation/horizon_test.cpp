#include "registration/orientation/panorama_orientation.h"

#include "core/math/random.h"
#include "registration/grid/grid_align.h"
#include "registration/image_angles.h"
#include "registration/orientation/jacobi_method.h"
#include "registration/photo_set.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

using namespace vlx;

namespace {

double offBy(double angle, double expected)
{
    return std::abs(std::remainder(angle - expected, 360));
}

/// Adds a white frame for each camera, through a circular fisheye where it sees more than half round.
void addCameras(test::PhotoSet& photos, const std::vector<test::Camera>& cameras)
{
    for (const test::Camera& camera : cameras) {
        InputImage& image = photos.add(camera);
        if (camera.hfov > 180)
            image.setLens(0, 0, 0, 0, {}, {}, tLens::circularFisheye, /*oldModel=*/false);
    }
}

/// How far from level, in degrees, the landscape frames `shot` end up once turned away and levelled again. The frame
/// `taggedTurned` is stored with a tag that turns it a quarter: it comes as a portrait frame, rolled a quarter more.
double tiltOnceLevelled(const std::vector<_ImageOrientation>& shot, double hfov, bool fixedOrientation,
                        std::optional<size_t> taggedTurned = {})
{
    test::PhotoSet photos;
    for (size_t i = 0; i < shot.size(); ++i) {
        const _ImageOrientation& angles = shot[i];
        test::Camera camera{
            .width = 40, .height = 30, .yaw = angles.yaw, .pitch = angles.pitch, .roll = angles.roll, .hfov = hfov};
        if (i == taggedTurned) {
            std::swap(camera.width, camera.height);
            camera.roll += 90;
            camera.hfov = 2 * toDegrees(std::atan(0.75 * std::tan(toRadians(hfov / 2))));
        }
        photos.add(camera);
    }
    const std::vector<InputImage*> selected = photos.all();
    PanoramaOrientation orientation(selected, photos);
    orientation.transformArbitrary3D(30, 10, -20);

    GridAlign grid;
    orientation.horizonHeuristic3D(grid, {.forceRollTest = fixedOrientation});
    const tmatrix4x4<double> turn = rotationOf(photos.orientation(0)) * rotationOf(shot[0]).transposed();
    return toDegrees(std::acos(std::clamp(turn(1, 1), -1.0, 1.0)));
}

TEST(Jacobi, FindsEigenvectorsNearTheirOwnAxes)
{
    const tmatrix3x3<double> matrix{{1, 0.3, 0.2, /**/ 0.3, 5, -0.4, /**/ 0.2, -0.4, 3}};
    const auto [values, vectors] = JacobiCyclicMethod(matrix);
    for (int k = 0; k < 3; ++k) {
        const tvec3<double> vector{vectors(0, k), vectors(1, k), vectors(2, k)};
        EXPECT_LT((matrix * vector - vector * values[k]).length(), 1e-12);
        EXPECT_GT(vectors(k, k), 0.9);
    }
}

TEST(Horizon, TiltedPanoramasComeBackLevelAndCentred)
{
    struct Case {
        const char* name;
        test::Camera first;
        int count;
        double step;
        double firstYaw;
    };
    const Case cases[] = {
        {"ring", {.width = 40, .height = 30}, 9, 40, 180},
        {"ring looking up", {.width = 40, .height = 30, .pitch = 25}, 9, 40, 180},
        {"portrait ring", {.width = 30, .height = 40, .pitch = -10, .hfov = 45}, 12, 30, 180},
        {"short row", {.width = 40, .height = 30, .pitch = 10}, 3, 30, 150},
        {"narrow row", {.width = 40, .height = 30, .pitch = 10}, 3, 8, 172},
        {"two views", {.width = 40, .height = 30, .pitch = -15}, 2, 30, 165},
        {"one view", {.width = 40, .height = 30}, 1, 0, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PhotoSet photos;
        for (const test::Camera& camera : test::row(c.first, c.count, c.step))
            photos.add(camera);
        const std::vector<InputImage*> selected = photos.all();
        PanoramaOrientation orientation(selected, photos);
        orientation.transformArbitrary3D(70, 20, 15);

        GridAlign grid;
        orientation.horizonHeuristic3D(grid, {});
        for (int i = 0; i < c.count; ++i) {
            EXPECT_LT(offBy(photos.orientation(i).yaw, c.firstYaw + i * c.step), 0.01);
            EXPECT_LT(offBy(photos.orientation(i).pitch, c.first.pitch), 0.01);
            EXPECT_LT(offBy(photos.orientation(i).roll, 0), 0.01);
        }
    }
}

TEST(Horizon, FramesThatNearlyCoincideStayUprightWhereTheyTurnAlongTheirRow)
{
    // A bracket of three exposures and one more frame of the same view, a little to the side: every up across the
    // frames' horizontal axes levels them nearly alike, yet their views turn along those axes, as in a row, and not
    // across them, as in a column.
    for (const double aside : {1.5, 4.0, -7.0}) {
        SCOPED_TRACE(aside);
        test::PhotoSet photos;
        const test::Camera frame{.width = 30, .height = 40, .pitch = 5, .hfov = 40};
        for (int exposure = 0; exposure < 3; ++exposure)
            photos.add(frame);
        test::Camera beside = frame;
        beside.yaw = aside;
        photos.add(beside);
        const std::vector<InputImage*> selected = photos.all();
        PanoramaOrientation orientation(selected, photos);
        orientation.transformArbitrary3D(60, -20, 35);

        GridAlign grid;
        orientation.horizonHeuristic3D(grid, {});
        for (int i = 0; i < photos.size(); ++i) {
            EXPECT_LT(offBy(photos.orientation(i).roll, 0), 0.5) << i;
            EXPECT_LT(offBy(photos.orientation(i).pitch, frame.pitch), 0.5) << i;
        }
    }
}

TEST(Horizon, ABurstOfOneViewThroughALongLensKeepsTheTiltItWasShotAt)
{
    // Five frames of one view, each drifted by the hand up to a sixth of the field from the first and rolled half a
    // degree at most: their horizontal axes point one way, and their views turn about them hardly further than along
    // them. That drift is no column: read as one, the burst through a 300 mm lens was tilted 48 degrees down and came
    // out stretched half as wide again.
    struct Burst {
        double hfov;
        std::array<_ImageOrientation, 5> drift; // yaw, pitch and roll from the first frame
    };
    const Burst bursts[] = {
        {5.0, {{{0, 0, 0}, {-0.04, -0.21, 0.41}, {-0.27, -0.80, -0.14}, {0.51, -0.46, -0.15}, {-0.43, -0.43, -0.68}}}},
        {11.1, {{{0, 0, 0}, {-1.92, -0.08, -0.76}, {0.34, 1.48, -0.75}, {-0.86, 0.70, -0.44}, {0.13, 0.40, 0.65}}}},
    };
    constexpr double shotAt = -8;
    for (const Burst& burst : bursts) {
        SCOPED_TRACE(burst.hfov);
        test::PhotoSet photos;
        for (const _ImageOrientation& drift : burst.drift)
            photos.add({.width = 30,
                        .height = 40,
                        .yaw = drift.yaw,
                        .pitch = shotAt + drift.pitch,
                        .roll = drift.roll,
                        .hfov = burst.hfov});
        const std::vector<InputImage*> selected = photos.all();
        PanoramaOrientation orientation(selected, photos);
        orientation.transformArbitrary3D(60, -20, 35);

        GridAlign grid;
        orientation.horizonHeuristic3D(grid, {});
        // How far the burst was tilted is not in it; it may stay as shot or be centred, not be tilted further.
        const double first = photos.orientation(0).pitch;
        EXPECT_LE(std::abs(std::remainder(first, 360)), std::abs(shotAt) + 1);
        for (int i = 0; i < photos.size(); ++i) {
            EXPECT_LT(offBy(photos.orientation(i).roll, burst.drift[size_t(i)].roll), 1) << i;
            EXPECT_LT(offBy(photos.orientation(i).pitch - first, burst.drift[size_t(i)].pitch), 1) << i;
        }
    }
}

TEST(Horizon, ARingShotWithTheCameraOnItsSideIsLaidAlongTheHorizon)
{
    test::PhotoSet photos;
    for (const test::Camera& camera : test::row({.width = 40, .height = 30, .roll = 90}, 12, 30))
        photos.add(camera);
    const std::vector<InputImage*> selected = photos.all();
    GridAlign grid;
    PanoramaOrientation(selected, photos).horizonHeuristic3D(grid, {});
    for (int i = 0; i < photos.size(); ++i)
        EXPECT_LT(offBy(photos.orientation(i).pitch, 0), 0.01);
}

TEST(Horizon, ARingTornInTwoHalvesIsNotLaidOnItsSide)
{
    // Ten portrait frames all round, as at 20 mm. Torn, the ring's second half is turned 70 degrees about the view at
    // the seam where the halves still meet, as where the alignment cannot close a ring whose other seam shows only a
    // near object: the frames of each half are level among themselves, and no up levels them all, nor does reading
    // them as shot with the camera held diagonally. The best up levels each half halfway.
    struct Case {
        const char* name;
        double tear;
        double mostTilt; // degrees between a frame's own up and the vertical, once levelled
    };
    const Case cases[] = {
        {"whole", 0, 5},
        {"torn in two halves", 70, 40},
    };
    constexpr double seam = -18;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PhotoSet photos;
        int i = 0;
        for (test::Camera camera : test::row({.width = 30, .height = 40, .hfov = 66}, 10, 36)) {
            camera.roll += 1.5 * std::sin(2.0 * i++); // a hand's shake
            photos.add(camera);
        }
        const std::vector<InputImage*> selected = photos.all();
        const std::vector<InputImage*> secondHalf(selected.begin() + 5, selected.end());
        const tmatrix4x4<double> atSeam = rotationOf({seam, 0, 0});
        PanoramaOrientation::transform(secondHalf, atSeam * rotationOf({0, 0, c.tear}) * atSeam.transposed());
        PanoramaOrientation orientation(selected, photos);
        orientation.transformArbitrary3D(30, 10, -20);

        GridAlign grid;
        orientation.horizonHeuristic3D(grid, {});
        for (int k = 0; k < photos.size(); ++k) {
            const double tilt = toDegrees(std::acos(std::clamp(rotationOf(photos.orientation(k))(1, 1), -1.0, 1.0)));
            EXPECT_LE(tilt, c.mostTilt) << k;
        }
    }
}

TEST(Horizon, TwoRowsAllRoundShotWithTheCameraHeldDiagonallyComeOutLevel)
{
    // Two rows of nine frames all round, every frame rolled alike and by a hand's shake more. Rolls that far from the
    // diagonal leave the frames some degrees out of level under the rolls the diagonal reading tries, though the
    // camera was held as steadily as a level one.
    for (const double roll : {30.0, 33.0, -45.0, 57.0, -60.0}) {
        unsigned state = 5;
        const auto shake = [&] { return (vlx::rand_r(&state) % 1001 / 1000.0 - 0.5) * 3; };
        std::vector<_ImageOrientation> shot;
        for (const double tilt : {-25.0, 20.0})
            for (int i = 0; i < 9; ++i)
                shot.push_back({40.0 * i + shake(), tilt + shake(), roll + shake()});
        for (const bool fixedOrientation : {false, true}) {
            SCOPED_TRACE(testing::Message() << "rolled by " << roll << (fixedOrientation ? ", fixed orientation" : ""));
            EXPECT_LT(tiltOnceLevelled(shot, /*hfov=*/70, fixedOrientation), 1);
        }
    }
}

TEST(Horizon, ASingleRingShotWithTheCameraHeldDiagonallyComesOutLevel)
{
    // Twelve frames all round at one tilt, every frame rolled alike and by a hand's shake more. Read a quarter turned
    // from the diagonal, the frames' vertical axes all point one way and level as well as a column about the vertical
    // does, which lays the ring on its side.
    for (const double roll : {32.0, -38.0, 45.0, 52.0, -62.0}) {
        for (const double tilt : {0.0, 6.0}) {
            unsigned state = 7;
            const auto shake = [&] { return (vlx::rand_r(&state) % 1001 / 1000.0 - 0.5) * 3; };
            std::vector<_ImageOrientation> shot;
            for (int i = 0; i < 12; ++i)
                shot.push_back({30.0 * i + shake(), tilt + shake(), roll + shake()});
            for (const bool fixedOrientation : {false, true}) {
                SCOPED_TRACE(testing::Message() << "rolled by " << roll << ", tilted by " << tilt
                                                << (fixedOrientation ? ", fixed orientation" : ""));
                EXPECT_LT(tiltOnceLevelled(shot, /*hfov=*/70, fixedOrientation), 1);
            }
        }
    }
}

TEST(Horizon, ARingOfOneAxisIsLaidOnItsSideOnlyWhereTiltingCannotExplainIt)
{
    // Every set turns about the images' own horizontal axes: a row shot with the camera on its side is the same set as
    // a column shot upright, and only which one it comes out as tells them apart.
    struct Case {
        const char* name;
        test::Camera first;
        int count;
        double step;
        bool circularFisheye;
        double roll;         ///< Of every image once levelled, either way up: 90 on its side, 0 upright.
        double rollStep = 0; ///< Between neighbours, as an alignment leaves them.
        double circle = 0;   ///< The image circle's radius over half the shorter side; 0 where none was found.
    };
    const test::Camera fisheyeOnSide{.width = 40, .height = 30, .roll = 90, .hfov = 190};
    const Case cases[] = {
        {"square fisheyes all round", {.width = 40, .height = 40, .roll = 90, .hfov = 190}, 4, 90, true, 90},
        {"fisheyes half round", {.width = 40, .height = 30, .roll = -90, .hfov = 190}, 4, 60, true, 90},
        {"fisheyes round a third", {.width = 40, .height = 30, .roll = 90, .hfov = 190}, 3, 60, true, 90},
        {"landscape frames all round", {.width = 40, .height = 30, .roll = 90}, 12, 30, false, 90},
        {"landscape frames over half round", {.width = 40, .height = 30, .roll = -90}, 8, 30, false, 90},
        {"level fisheyes all round", {.width = 40, .height = 40, .hfov = 190}, 4, 90, true, 0},
        {"level fisheye pair", {.width = 40, .height = 40, .hfov = 190}, 2, 90, true, 0},
        // A pair of fisheyes cut at the top and the bottom is tilted up and down as often as it is turned on its
        // side, and only the upright reading needs no guess of which side is up.
        {"fisheye pair a sixth round", {.width = 40, .height = 30, .roll = 90, .hfov = 190}, 2, 60, true, 0},
        {"fisheye pair tilted a little", {.width = 40, .height = 30, .roll = -90, .hfov = 190}, 2, 20, true, 0},
        {"fisheye pair a quarter apart", {.width = 40, .height = 30, .roll = -90, .hfov = 190}, 2, 90, true, 0},
        {"cut circles a sixth round", fisheyeOnSide, 2, 60, true, 0, 0, /*circle=*/1.3},
        {"cut circles 25 up and down", fisheyeOnSide, 2, 50, true, 0, 0, /*circle=*/1.3},
        {"cut circles 55 up and down", fisheyeOnSide, 2, 110, true, 0, 0, /*circle=*/1.3},
        {"cut circles 65 up and down", fisheyeOnSide, 2, 130, true, 0, 0, /*circle=*/1.3},
        {"three cut circles a sixth apart", fisheyeOnSide, 3, 60, true, 90, 0, /*circle=*/1.3},
        // A whole circle sees as far either way, so the camera had no reason to be on its side.
        {"whole circles a sixth round", fisheyeOnSide, 2, 60, true, 0, 0, /*circle=*/0.95},
        // From the nadir through the horizon to the zenith at one heading, three whole circles are a column shot
        // upright as well as a row shot on its side, either way round; they stay the column.
        {"three whole circles a quarter apart", {.width = 40, .height = 40, .roll = 90, .hfov = 190}, 3, 90, true, 0},
        {"three whole circles 80 apart", {.width = 40, .height = 40, .roll = -90, .hfov = 190}, 3, 80, true, 0},
        {"column", {.width = 40, .height = 30, .roll = -90}, 3, 30, false, 0, 0.1},
        {"pair above one another", {.width = 40, .height = 30, .roll = -90}, 2, 20, false, 0},
        {"pair not quite above one another", {.width = 40, .height = 30, .roll = -90}, 2, 20, false, 0, 0.3},
    };
    for (const Case& c : cases) {
        for (const bool fixedOrientation : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (fixedOrientation ? ", fixed orientation" : ""));
            test::PhotoSet photos;
            for (test::Camera camera : test::row(c.first, c.count, c.step)) {
                camera.roll += c.rollStep * photos.size();
                InputImage& image = photos.add(camera);
                if (c.circularFisheye)
                    image.setLens(0, 0, 0, 0, {}, {}, tLens::circularFisheye, /*oldModel=*/false);
                if (c.circle > 0)
                    image.projection.crop = {.radius = c.circle};
            }
            const std::vector<InputImage*> selected = photos.all();
            PanoramaOrientation orientation(selected, photos);
            orientation.transformArbitrary3D(30, 10, -20);

            GridAlign grid;
            orientation.horizonHeuristic3D(grid, {.forceRollTest = fixedOrientation});
            for (int i = 0; i < c.count; ++i) {
                EXPECT_LT(std::abs(offBy(photos.orientation(i).roll, 0) - c.roll), 0.5 + c.rollStep * i) << i;
                // How far a column leans is not in the images, so it is centred on the horizon.
                const bool column = c.roll == 0 && c.first.roll != 0;
                const double tilt = column ? (i - (c.count - 1) / 2.0) * c.step : 0;
                EXPECT_LT(std::abs(std::abs(photos.orientation(i).pitch) - std::abs(tilt)), 0.5) << i;
            }
        }
    }
}

TEST(Horizon, ARingLookingUpOrDownAroundAFrameAtThePoleStaysLevel)
{
    // Landscape frames all round, tilted so far up (or down) that none of them shows the horizon, and one more frame
    // at the pole, as of towers from the street or a forest canopy. The ring's horizontal axes point all round and
    // tell the vertical, though the images show a pole and no horizon.
    struct Case {
        const char* name;
        int count;
        double pitch;
        double hfov;
        double pole;
    };
    const Case cases[] = {
        {"six at 50 degrees, as at 20 mm", 6, 50, 82, 89},
        {"five at 60 degrees", 5, 60, 74, 90},
        {"eight at 40 degrees, as at 28 mm", 8, 40, 65, 88},
        {"seven at 65 degrees", 7, 65, 60, 89},
        {"five at 45 degrees", 5, 45, 82, 89},
        {"six looking down at 50 degrees", 6, -50, 82, -89},
        {"six looking down at 55 degrees", 6, -55, 74, -90},
    };
    for (const Case& c : cases) {
        std::vector<_ImageOrientation> shot{{40, c.pole, 0}};
        for (int i = 0; i < c.count; ++i)
            shot.push_back({15 + 360.0 * i / c.count + std::sin(2.0 * i), c.pitch + std::cos(3.0 * i),
                            0.8 * std::sin(5.0 * i)}); // a hand's shake
        for (const bool fixedOrientation : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (fixedOrientation ? ", fixed orientation" : ""));
            EXPECT_LT(tiltOnceLevelled(shot, c.hfov, fixedOrientation), 1);
        }
        // The camera's orientation sensor, pointed so steeply, may tag a frame as turned a quarter; the frames
        // upright still tell the vertical.
        SCOPED_TRACE(testing::Message() << c.name << ", one frame tagged turned");
        EXPECT_LT(tiltOnceLevelled(shot, c.hfov, /*fixedOrientation=*/false, /*taggedTurned=*/2), 1);
    }
}

TEST(Horizon, ARingShotOnItsSideAndCrookedThatLevelsAsAColumnThroughThePolesIsLaidAlongTheHorizon)
{
    // Levelled by their horizontal axes, which all point one way, the frames stand in a circle through both poles, and
    // the view in front of the panorama's middle falls between two of them. Read with the camera on its side, they
    // show the horizon all round.
    for (const double roll : {100.0, 112.0, -105.0}) {
        SCOPED_TRACE(roll);
        test::PhotoSet photos;
        int i = 0;
        for (test::Camera camera : test::row({.width = 60, .height = 40, .roll = roll, .hfov = 97}, 8, 45)) {
            camera.pitch += std::sin(2.0 * i); // a hand's shake
            camera.roll += std::cos(3.0 * i++);
            photos.add(camera);
        }
        const std::vector<InputImage*> selected = photos.all();
        PanoramaOrientation orientation(selected, photos);
        orientation.transformArbitrary3D(30, 10, -20);
        GridAlign grid;
        EXPECT_EQ(orientation.horizonHeuristic3D(grid, {}), HorizonGuess::turnedFromLonePole);
        for (int k = 0; k < photos.size(); ++k)
            EXPECT_LT(offBy(photos.orientation(k).pitch, 0), 1.5) << k;
    }
}

TEST(Horizon, SaysWhichWayRoundARingOnItsSideWasTaken)
{
    // The camera turned with its top to the left or to the right levels the ring alike; the first is taken.
    for (const double roll : {-90, 90}) {
        SCOPED_TRACE(roll);
        test::PhotoSet photos;
        for (const test::Camera& camera : test::row({.width = 40, .height = 30, .roll = roll}, 12, 30))
            photos.add(camera);
        const std::vector<InputImage*> selected = photos.all();
        GridAlign grid;
        EXPECT_EQ(PanoramaOrientation(selected, photos).horizonHeuristic3D(grid, {}),
                  HorizonGuess::laidOnItsSideUpRight);
        for (int i = 0; i < photos.size(); ++i)
            EXPECT_LT(offBy(photos.orientation(i).roll, -90), 0.5) << i;
    }
}

TEST(Horizon, ARigWithLensesAtThePolesStaysUprightAndSaysItIsAGuess)
{
    // Four fisheyes round the horizon and one at each pole: the same rig whether the four were held upright or on
    // their side, as the reading across the other horizontal axis puts two of them at the poles and the pole lenses
    // on the horizon. Without the pole lenses, the ring upright is no guess, nor is a sphere shot in a row of six
    // and the poles, which the other reading leaves with views a third of the way up. Four turned halfway between
    // the axes look halfway to a pole read across either axis, and just within a ring's reach once they look a
    // little up: the rig is no row on its side for that, but the same rig mounted on its side, which only its
    // pictures tell.
    struct Case {
        const char* name;
        test::Camera frame;
        int count;
        bool poles;
        HorizonGuess guess;
    };
    const test::Camera fisheye{.width = 40, .height = 40, .hfov = 190};
    const test::Camera fisheyeOnSide{.width = 40, .height = 40, .roll = 90, .hfov = 190};
    const Case cases[] = {
        {"upright", fisheye, 4, true, HorizonGuess::ringKeptUpright},
        {"on their side", fisheyeOnSide, 4, true, HorizonGuess::ringKeptUpright},
        {"upright without the poles", fisheye, 4, false, HorizonGuess::none},
        {"turned between the axes and looking a little up",
         {.width = 40, .height = 40, .yaw = 45, .pitch = 2, .hfov = 190},
         4,
         true,
         HorizonGuess::ringKeptUpright},
        {"sphere in a row and the poles",
         {.width = 40, .height = 40, .yaw = 30, .hfov = 120},
         6,
         true,
         HorizonGuess::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PhotoSet photos;
        std::vector<test::Camera> cameras = test::row(c.frame, c.count, 360.0 / c.count);
        for (const double pitch : {89, -89}) {
            test::Camera pole = c.frame;
            pole.yaw = 0;
            pole.pitch = pitch;
            if (c.poles)
                cameras.push_back(pole);
        }
        addCameras(photos, cameras);
        const std::vector<InputImage*> selected = photos.all();
        PanoramaOrientation orientation(selected, photos);
        orientation.transformArbitrary3D(30, 10, -20);
        GridAlign grid;
        EXPECT_EQ(orientation.horizonHeuristic3D(grid, {}), c.guess);
        for (int i = 0; i < c.count && c.frame.roll == 0; ++i)
            EXPECT_LT(offBy(photos.orientation(i).pitch, c.frame.pitch), 0.5) << i;
    }
}

TEST(Horizon, ColumnsShotUpAndDownComeOutLevel)
{
    // Shot upright with the hand's small turns and rolls, each column as far up as down, as one that reaches from near
    // the nadir to near the zenith has to be. Views back to back are not a column. A shaky hand tilts the column's
    // ends, and the column by up to half as much.
    struct Case {
        const char* name;
        test::Camera frame;
        std::vector<double> yaws;
        std::vector<double> pitches;
        bool circularFisheye = false;
        double shake = 1; ///< The range of each angle's error, in degrees.
    };
    const std::vector<double> sevenTilts{-75, -50, -25, 0, 25, 50, 75};
    const test::Camera squareFisheye{.width = 40, .height = 40, .hfov = 190};
    const Case cases[] = {
        {"column of landscape frames", {.width = 40, .height = 30, .hfov = 74}, {0}, sevenTilts},
        {"column of portrait frames", {.width = 30, .height = 40, .hfov = 53}, {0}, {-75, -45, -15, 15, 45, 75}},
        {"column shot by a shaky hand", {.width = 40, .height = 30, .hfov = 74}, {0}, sevenTilts, false, 10},
        {"two columns", {.width = 40, .height = 30, .hfov = 74}, {0, 45}, sevenTilts},
        {"circular fisheyes looking up and down", squareFisheye, {0}, {45, -45}, true},
        {"circular fisheyes 20 up and down", squareFisheye, {0}, {20, -20}, true},
        {"circular fisheyes 30 up and down", squareFisheye, {0}, {30, -30}, true},
        {"circular fisheyes 60 up and down", squareFisheye, {0}, {60, -60}, true},
        {"circular fisheyes 70 up and down", squareFisheye, {0}, {70, -70}, true},
        // Nearly back to back, but upright: at the zenith and the nadir, the horizon between them in front.
        {"circular fisheyes 85 up and down", squareFisheye, {0}, {85, -85}, true},
        {"circular fisheyes 88 up and down", squareFisheye, {0}, {88, -88}, true},
        {"circular fisheyes two up and one down", squareFisheye, {0}, {88, 76, -88}, true},
        {"circular fisheyes back to back", squareFisheye, {0, 180}, {0}, true},
        // Facing apart, the pair's views are 120 and 80 degrees apart about their common horizontal axis, as those of a
        // pair tilted 60 or 40 degrees up and down are, but the middle between them is the zenith or the nadir.
        {"circular fisheyes back to back tilted up", squareFisheye, {0, 180}, {30}, true},
        {"circular fisheyes back to back tilted down", squareFisheye, {0, 180}, {-50}, true},
        {"cut circles back to back tilted up", {.width = 40, .height = 30, .hfov = 190}, {0, 180}, {30}, true},
        // Both frames end short of the horizon before them, as the circle is cut at the top and the bottom.
        {"cut circles 75 up and down", {.width = 40, .height = 30, .hfov = 190}, {0}, {75, -75}, true},
    };
    for (const Case& c : cases) {
        for (const bool fixedOrientation : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (fixedOrientation ? ", fixed orientation" : ""));
            test::PhotoSet photos;
            _ImageOrientation shotFirst;
            unsigned seed = 1;
            const auto shake = [&] { return (vlx::rand_r(&seed) % 1001 / 1000.0 - 0.5) * c.shake; };
            for (const double yaw : c.yaws) {
                for (const double pitch : c.pitches) {
                    test::Camera camera = c.frame;
                    camera.yaw = yaw + shake();
                    camera.pitch = pitch + shake();
                    camera.roll = shake();
                    InputImage& image = photos.add(camera);
                    if (c.circularFisheye)
                        image.setLens(0, 0, 0, 0, {}, {}, tLens::circularFisheye, /*oldModel=*/false);
                    if (photos.size() == 1)
                        shotFirst = {camera.yaw, camera.pitch, camera.roll};
                }
            }
            const std::vector<InputImage*> selected = photos.all();
            PanoramaOrientation orientation(selected, photos);
            orientation.transformArbitrary3D(30, 10, -20);

            GridAlign grid;
            orientation.horizonHeuristic3D(grid, {.forceRollTest = fixedOrientation});
            // The turn that takes every camera from where it was shot to where it ends up, and how far it tilts the
            // vertical.
            const tmatrix4x4<double> turn = rotationOf(photos.orientation(0)) * rotationOf(shotFirst).transposed();
            EXPECT_LT(toDegrees(std::acos(std::clamp(turn(1, 1), -1.0, 1.0))), std::max(1.0, c.shake / 2));
        }
    }
}

TEST(Horizon, FisheyesBackToBackLookingLevelComeOutAsTiltedAsBothFramesTogether)
{
    // The hand tilts each of the two up a little on its own, by one and a half degrees and by one. Back to back, those
    // tilts lean the pair opposite ways, by a quarter degree together, where the first frame alone leans it by one and
    // a half.
    const std::vector<_ImageOrientation> shot{{0, 1.5, 0.2}, {180, 1.0, 0.2}};
    for (const bool fixedOrientation : {false, true}) {
        SCOPED_TRACE(fixedOrientation ? "fixed orientation" : "free");
        test::PhotoSet photos;
        for (const _ImageOrientation& angles : shot)
            photos
                .add({.width = 40,
                      .height = 40,
                      .yaw = angles.yaw,
                      .pitch = angles.pitch,
                      .roll = angles.roll,
                      .hfov = 190})
                .setLens(0, 0, 0, 0, {}, {}, tLens::circularFisheye, /*oldModel=*/false);
        const std::vector<InputImage*> selected = photos.all();
        PanoramaOrientation orientation(selected, photos);
        orientation.transformArbitrary3D(30, 10, -20);

        GridAlign grid;
        orientation.horizonHeuristic3D(grid, {.forceRollTest = fixedOrientation});
        const tmatrix4x4<double> turn = rotationOf(photos.orientation(0)) * rotationOf(shot[0]).transposed();
        EXPECT_LT(toDegrees(std::acos(std::clamp(turn(1, 1), -1.0, 1.0))), 0.5);
    }
}

/// How far from level, in degrees, the circular fisheyes `shot` (square frames of `hfov`) end up once turned away and
/// levelled again.
double fisheyeTiltOnceLevelled(const std::vector<_ImageOrientation>& shot, double hfov, bool fixedOrientation)
{
    test::PhotoSet photos;
    for (const _ImageOrientation& angles : shot)
        photos
            .add({.width = 40,
                  .height = 40,
                  .yaw = angles.yaw,
                  .pitch = angles.pitch,
                  .roll = angles.roll,
                  .hfov = hfov})
            .setLens(0, 0, 0, 0, {}, {}, tLens::circularFisheye, /*oldModel=*/false);
    const std::vector<InputImage*> selected = photos.all();
    PanoramaOrientation orientation(selected, photos);
    orientation.transformArbitrary3D(30, 10, -20);

    GridAlign grid;
    orientation.horizonHeuristic3D(grid, {.forceRollTest = fixedOrientation});
    const tmatrix4x4<double> turn = rotationOf(photos.orientation(0)) * rotationOf(shot[0]).transposed();
    return toDegrees(std::acos(std::clamp(turn(1, 1), -1.0, 1.0)));
}

TEST(Horizon, AFisheyePairTiltedUpAndDownComesOutLevelWhetherTheHandWasCrookedOrTurnedToTheSide)
{
    // Tilted about a level axis, the two views lie in an upright plane and a camera rolled alike for both frames, as
    // a crooked hand holds it, leans only their horizontal axes. A hand that turns to the side between the frames
    // leaves the axes level and leans the plane of the views instead. Two frames do not tell one from the other, and
    // a hand does either by a degree or two, so neither may be left whole.
    struct Case {
        double up, down, roll, turn, hfov;
    };
    const Case cases[] = {
        {45, -45, 3, 0, 190}, {50, -50, -3, 0, 190}, {60, -60, 2, 0, 190}, {30, -30, 1.5, 0, 180},
        {45, -45, 2, 0, 220}, {75, -75, 3, 0, 200},  {45, -45, 0, 3, 190}, {45, -45, 0, -2, 220},
        {30, -30, 0, 2, 180}, {60, -60, 0, 4, 190},  {45, -45, 0, 0, 190},
    };
    for (const Case& c : cases) {
        for (const bool fixedOrientation : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.up << " and " << c.down << " rolled " << c.roll << " turned " << c.turn
                                            << (fixedOrientation ? ", fixed orientation" : ""));
            const std::vector<_ImageOrientation> shot = {{20 + c.turn / 2, c.up, c.roll},
                                                         {20 - c.turn / 2, c.down, c.roll}};
            EXPECT_LT(fisheyeTiltOnceLevelled(shot, c.hfov, fixedOrientation), 1.0);
        }
    }
}

TEST(Horizon, AFisheyePairLookingAtTheZenithAndTheNadirKeepsItsFirstFrameLookingUp)
{
    // Views opposite to within the alignment's error: nothing in the frames tells which end is up, so the hundredths
    // of a degree by which they miss must not turn the pair end for end: the first frame is taken to look up.
    struct Case {
        double heading, missedBy, hfov;
    };
    const Case cases[] = {
        {0, 0, 210},      {0, 0.04, 210},  {0, -0.04, 210},   {20, 0.02, 200},
        {20, -0.03, 220}, {95, 0.01, 190}, {-140, 0.05, 210}, {-140, -0.05, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "heading " << c.heading << " missed by " << c.missedBy << " hfov "
                                        << c.hfov);
        const std::vector<_ImageOrientation> shot = {{c.heading, 90, 0}, {c.heading, -90 + c.missedBy, 0}};
        EXPECT_LT(fisheyeTiltOnceLevelled(shot, c.hfov, /*fixedOrientation=*/false), 1.0);
    }
}

TEST(Horizon, APairTiltedUpAndDownComesOutLevelWhereTheHeadingWasTurnedBetweenTheFrames)
{
    // Turned on purpose between the frames, by far more than a hand's shake, the pair leans the plane of its views
    // by much more than a hand's roll leans the frames' level axes.
    struct Case {
        double up, down, turn, roll, hfov;
        bool fisheye;
    };
    const Case cases[] = {
        {40, -40, 20, 0, 190, true}, {40, -40, -20, 0.5, 190, true}, {50, -50, 25, -0.5, 190, true},
        {35, -35, 18, 0, 190, true}, {30, -30, 20, 0, 84, false},    {20, -20, 15, 0.5, 74, false},
    };
    for (const Case& c : cases) {
        for (const bool fixedOrientation : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << c.up << " and " << c.down << " turned " << c.turn << " rolled " << c.roll
                         << (c.fisheye ? ", fisheyes" : "") << (fixedOrientation ? ", fixed orientation" : ""));
            const std::vector<_ImageOrientation> shot = {{20 + c.turn / 2, c.up, c.roll},
                                                         {20 - c.turn / 2, c.down, -c.roll}};
            EXPECT_LT(c.fisheye ? fisheyeTiltOnceLevelled(shot, c.hfov, fixedOrientation)
                                : tiltOnceLevelled(shot, c.hfov, fixedOrientation),
                      1.0);
        }
    }
}

TEST(Horizon, AColumnShotByAShakyHandIsLevelledByItsViewsAndItsFramesAxesAndCentredOnTheirMiddle)
{
    // Frames as a hand holds them, each off by a degree or a few in every angle. Their rolls lean the horizontal axes,
    // and the frames at the ends are off in pitch by more than the middle ones.
    struct Case {
        const char* name;
        double hfov;
        std::vector<_ImageOrientation> shot;
        double within = 1; ///< Degrees; more where the hand's turns to the side lean the views' own plane.
    };
    const Case cases[] = {
        {"even steps from -60 to 60, shaken by up to four degrees",
         84,
         {{203.85, -56.58, 1.13},
          {199.48, -32.31, 2.19},
          {202.82, -0.68, 1.80},
          {202.00, 28.36, 0.46},
          {198.52, 61.10, -0.73}}},
        // Their mean lies 17 degrees below the middle of their range.
        {"steps of 15 below the horizon and of 30 above it",
         74,
         {{1.92, -58.29, 0.57},
          {359.74, -46.15, 1.09},
          {1.41, -30.34, 0.90},
          {1.00, -15.82, 0.23},
          {359.26, 0.55, -0.36},
          {358.48, 28.81, 1.02},
          {0.74, 57.60, 0.84}}},
        // Its widest gap is short of a half turn.
        {"from a few degrees past the nadir to a few past the zenith",
         72,
         {{0.24, -95.32, -0.59},
          {0.17, -71.00, 0.06},
          {1.82, -47.80, 1.12},
          {0.85, -22.17, 0.31},
          {358.15, 0.43, 1.81},
          {359.63, 24.00, -0.54},
          {359.83, 48.37, -0.31},
          {358.97, 70.73, 1.09},
          {1.39, 95.75, -2.05}}},
        {"rolled by about ten degrees either way",
         64,
         {{0.61, -62.08, 12.50},
          {7.34, -37.07, -9.38},
          {354.60, -16.10, 8.09},
          {12.06, 4.49, -8.56},
          {356.86, 26.92, 13.84},
          {5.76, 42.28, -8.69},
          {351.83, 64.79, 8.61}},
         /*within=*/4},
        // The rolls lean every horizontal axis alike, but leave the views where they are.
        {"the camera held crooked by about eight degrees",
         64,
         {{358.76, -59.64, 7.90},
          {357.24, -39.41, 7.33},
          {0.44, -20.62, 8.34},
          {0.52, 0.52, 8.13},
          {359.68, 21.02, 8.15},
          {0.02, 37.60, 8.87},
          {3.33, 59.98, 10.04}},
         /*within=*/1.5},
        // Through a long lens a column is short, and an aim that wanders aside by a degree or two leans the plane of
        // its views far further than a hand holds the camera crooked; held crooked, a wide one still comes out level.
        {"three frames through a long lens, the aim wandering aside",
         10.3,
         {{81.22, -5.00, -0.53}, {80.06, 0.00, 0.17}, {78.22, 5.00, 0.04}}},
        {"three wide frames held crooked by five degrees",
         74,
         {{0.40, -50.00, 5.20}, {359.70, 0.30, 4.80}, {0.20, 50.10, 5.10}}},
        // Four frames held level, in two pairs of alike tilts: the rolls of each pair, a degree or so either way, fit
        // a line through the two tilts' cosines so closely that they seem to share a roll of several degrees, whose
        // lean tilted these columns by six degrees and by nineteen.
        {"four frames from -45 to 45 with the hand's rolls alike in each pair",
         74,
         {{19.45, -43.89, -1.19}, {18.72, -14.81, 1.06}, {21.46, 14.24, 1.34}, {18.88, 46.50, -1.21}}},
        {"four frames from -30 to 30 with the hand's rolls alike in each pair",
         40,
         {{19.93, -29.73, 1.32}, {20.51, -10.91, -1.38}, {20.73, 11.18, -1.21}, {20.08, 29.50, 1.04}}},
        // Rolled alike by four or five degrees, which these few frames show no more clearly than those above show
        // their chance roll: here the views agree with the roll, and it is taken out.
        {"six frames from -40 to 40 held crooked by about four and a half degrees",
         65.47,
         {{106.58, -39.33, -3.65},
          {106.22, -22.74, -4.70},
          {107.48, -7.70, -4.99},
          {106.76, 8.90, -4.06},
          {106.37, 24.24, -5.10},
          {107.02, 41.55, -4.56}}},
        {"five frames from -55 to 55 held crooked by four, the heading turning by four",
         54.43,
         {{131.38, -54.60, 3.68},
          {131.84, -27.36, 3.65},
          {133.34, -0.06, 4.41},
          {136.74, 28.61, 5.03},
          {132.97, 56.21, 4.73}}},
        // The heading turns by fifteen degrees from the lowest frame to the highest, which leans the views' own plane
        // by three degrees but leaves every horizontal axis as level as the hand holds it.
        {"the heading turning along the column",
         74,
         {{352.85, -74.18, 0.33},
          {354.53, -49.20, 1.50},
          {358.20, -27.07, 0.09},
          {1.23, -0.24, -0.34},
          {0.09, 25.09, 1.41},
          {4.37, 50.57, 1.11},
          {6.62, 75.97, -0.80}}},
        {"the camera held crooked by four degrees and the heading turning by ten",
         74,
         {{355.35, -74.18, 4.33},
          {356.20, -49.20, 5.50},
          {359.04, -27.07, 4.09},
          {1.23, -0.24, 3.67},
          {359.26, 25.09, 5.41},
          {2.70, 50.57, 5.11},
          {4.12, 75.97, 3.20}}},
    };
    for (const Case& c : cases) {
        for (const bool fixedOrientation : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (fixedOrientation ? ", fixed orientation" : ""));
            EXPECT_LT(tiltOnceLevelled(c.shot, c.hfov, fixedOrientation), c.within);
        }
    }
}

TEST(Horizon, ColumnsSideBySideShotWithTheCameraHeldCrookedComeOutLevel)
{
    // Every frame is rolled alike, by four or five degrees and the hand's shake. A common roll raises the frames'
    // horizontal axes by the roll times the cosine of their tilt, and columns that turn apart leave those axes no
    // line to level about but a plane, which that roll leans by as much unless it is taken out.
    struct Case {
        const char* name;
        std::vector<_ImageOrientation> shot;
    };
    const Case cases[] = {
        {"two columns 45 degrees apart, rolled by four",
         {{0.30, -76.04, 4.75},
          {0.94, -51.95, 2.70},
          {0.13, -25.32, 3.98},
          {359.15, 0.88, 4.78},
          {0.07, 26.13, 4.47},
          {359.14, 50.37, 3.04},
          {0.88, 74.95, 3.82},
          {44.32, 76.22, 3.85},
          {44.57, 49.65, 4.53},
          {45.37, 25.41, 4.43},
          {47.14, -0.41, 3.49},
          {44.19, -24.38, 5.13},
          {44.89, -50.84, 3.18},
          {45.65, -74.26, 4.54}}},
        {"three columns 30 degrees apart, rolled by five the other way",
         {{329.33, -59.77, -4.88},
          {330.22, -29.13, -4.78},
          {330.68, 0.07, -4.71},
          {330.63, 28.54, -5.32},
          {329.53, 59.36, -5.28},
          {1.49, 59.13, -4.03},
          {358.32, 29.67, -4.84},
          {0.59, 0.71, -4.21},
          {359.65, -30.46, -4.14},
          {359.81, -61.28, -6.13},
          {29.08, -59.50, -4.86},
          {30.69, -30.43, -4.84},
          {30.63, -0.31, -4.54},
          {29.34, 29.64, -5.38},
          {28.80, 60.49, -5.47}}},
    };
    for (const Case& c : cases) {
        for (const bool fixedOrientation : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (fixedOrientation ? ", fixed orientation" : ""));
            EXPECT_LT(tiltOnceLevelled(c.shot, /*hfov=*/74, fixedOrientation), 1);
        }
    }
}

TEST(Horizon, RowsAboveOneAnotherShotWithTheCameraHeldCrookedComeOutLevel)
{
    // Rows over part of a turn, shot by a hand that shakes by up to a degree and a half either way and holds the camera
    // rolled by three.
    // Rows at tilts this much alike leave the roll and a lean to the side hard to tell apart by the horizontal axes;
    // the views of each row, which a roll leaves where they are, tell the lean.
    struct Case {
        const char* name;
        std::vector<double> tilts;
        std::vector<double> yaws;
    };
    const std::vector<double> fourSteps{0, 35, 70, 105};
    const Case cases[] = {
        {"three rows, down, level and up", {-45, 0, 45}, fourSteps},
        {"two rows looking up", {20, 50}, fourSteps},
        {"three rows over half a turn", {-45, 0, 45}, {0, 36, 72, 108, 144, 180}},
        {"three rows over two thirds of a turn", {-45, 0, 45}, {0, 40, 80, 120, 160, 200, 240}},
        // No gap between neighbouring frames reaches a quarter turn, yet the roll still leans the plane of their axes.
        {"three rows over three quarters of a turn", {-45, 0, 45}, {0, 30, 60, 90, 120, 150, 180, 210, 240, 270}},
        {"one row over three quarters of a turn", {0}, {0, 30, 60, 90, 120, 150, 180, 210, 240, 270}},
        {"one row over five sixths of a turn", {0}, {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300}},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            std::vector<_ImageOrientation> shot;
            unsigned state = seed;
            const auto shake = [&] { return (vlx::rand_r(&state) % 1001 / 1000.0 - 0.5) * 3; };
            for (const double tilt : c.tilts)
                for (const double yaw : c.yaws)
                    shot.push_back({yaw + shake(), tilt + shake(), 3 + shake()});
            for (const bool fixedOrientation : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << c.name << ", seed " << seed << (fixedOrientation ? ", fixed orientation" : ""));
                EXPECT_LT(tiltOnceLevelled(shot, /*hfov=*/60, fixedOrientation), 1);
            }
        }
    }
}

TEST(Horizon, RowsWhoseSharedRollTheFitTellsOnlyRoughlyComeOutLevel)
{
    // Two rows looking up, four frames each over a third of a turn, the camera held crooked by about three degrees. The
    // frames' axes and the rows' views tell that roll at about 2.9 times its error; left out, it leans the whole set by
    // 2.6 degrees.
    const std::vector<_ImageOrientation> shot{
        {1.05, 21.78, 0.45}, {34.02, 20.39, 3.16}, {69.43, 20.06, 2.89}, {105.94, 21.28, 1.77},
        {0.70, 49.80, 2.78}, {35.26, 48.39, 3.35}, {70.66, 49.00, 2.46}, {105.93, 50.60, 4.44},
    };
    for (const bool fixedOrientation : {false, true}) {
        SCOPED_TRACE(fixedOrientation ? "fixed orientation" : "free");
        EXPECT_LT(tiltOnceLevelled(shot, /*hfov=*/60, fixedOrientation), 1);
    }
}

TEST(Horizon, RowsOverPartOfATurnComeOutLevelWhetherTheCameraWasHeldCrookedOrLevel)
{
    // A hand shakes every frame by about a degree in each angle, and holds the camera crooked by a degree or two as
    // often as level. Rows over part of a turn tell such a roll only roughly: taken as none, it leans the set by about
    // as much; taken whole, the shake leans the sets shot level. The shake alone leaves some sets a degree out of level
    // however they are read, so what counts is how many.
    struct Case {
        const char* name;
        std::vector<std::pair<double, int>> rows; ///< Tilt and number of frames, 30 degrees apart.
        double roll;                              ///< Of the camera held crooked, to either side.
        double atMost;                            ///< Share of the sets that end up more than a degree out of level.
        double (*aim)(double along) = nullptr;    ///< How far the aim rises, in degrees, from -1 to 1 along the row.
    };
    const auto rising = [](double along) { return 7 * along; };
    const auto risingAndFalling = [](double along) { return 7 * std::sin(M_PI * along); };
    const auto risesALittle = [](double along) { return 4 * along; };
    const auto wavesALittle = [](double along) { return 4 * std::sin(M_PI * along); };
    const Case cases[] = {
        {"two rows looking up over a third of a turn, held crooked", {{20, 5}, {50, 5}}, 1.5, 0.15},
        {"the same held level", {{20, 5}, {50, 5}}, 0, 0.05},
        {"two rows looking up over a quarter of a turn, held crooked", {{20, 4}, {50, 4}}, 1.5, 0.35},
        {"a single row over 210 degrees, held crooked", {{0, 8}}, 2, 0.1},
        {"a single row over 210 degrees, held level", {{0, 8}}, 0, 0.06},
        {"a single row looking up over 150 degrees, held crooked", {{10, 6}}, 1.5, 0.25},
        {"a single row of four frames, held crooked", {{0, 4}}, 1.5, 0.7},
        // So crooked that the lean it gives the plane of the axes slants the row's views by more than a hand's shake.
        {"a single row over 150 degrees, held crooked by four", {{0, 6}}, 4, 0.3},
        {"a single row over 120 degrees looking down, held crooked by five", {{-15, 5}}, 5, 0.55},
        // A level camera following a ridge slants the views as a lean would, but its frames show no roll.
        {"a single row over 150 degrees whose aim rises steadily, held level", {{0, 6}}, 0, 0.3, rising},
        {"a single row over 180 degrees whose aim rises and falls, held level", {{0, 7}}, 0, 0.3, risingAndFalling},
        // An aim that rises or falls by a few degrees keeps the views within a hand's shake of one tilt, yet slants
        // them as a lean would; the frames' axes tell no lean to go with it, or much less.
        {"a single row over 270 degrees whose aim rises a little, held level", {{0, 10}}, 0, 0.2, risesALittle},
        {"a single row over 180 degrees whose aim wavers a little, held level", {{0, 7}}, 0, 0.4, wavesALittle},
        {"a single row over 270 degrees whose aim rises a little, held crooked", {{0, 10}}, 2, 0.25, risesALittle},
        {"a row looking up over 240 degrees, aim rising a little, crooked by 3", {{10, 9}}, 3, 0.2, risesALittle},
    };
    constexpr int sets = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned state = 1;
        const auto uniform = [&] { return (vlx::rand_r(&state) + 0.5) / 2147483648.0; };
        const auto shake = [&] { return std::sqrt(-2 * std::log(uniform())) * std::cos(2 * M_PI * uniform()); };
        int outOfLevel = 0;
        for (int set = 0; set < sets; ++set) {
            const double roll = (set % 2 ? c.roll : -c.roll) * (0.75 + 0.5 * uniform());
            std::vector<_ImageOrientation> shot;
            for (const auto& [tilt, count] : c.rows)
                for (int i = 0; i < count; ++i) {
                    const double aim = c.aim ? c.aim(2.0 * i / (count - 1) - 1) : 0;
                    shot.push_back({30.0 * i + shake(), tilt + aim + shake(), roll + shake()});
                }
            outOfLevel += tiltOnceLevelled(shot, /*hfov=*/60, /*fixedOrientation=*/false) > 1;
        }
        EXPECT_LE(outOfLevel, c.atMost * sets);
    }
}

TEST(Horizon, AShortRowRolledByAHandFrameByFrameIsNotLeanedByItsAxesAgainstItsViews)
{
    // Level rows of five or six frames over 60 to 120 degrees, each frame rolled by up to three degrees and its aim
    // shaken by up to one and a half. Over so short a row the frames' axes hardly tell a roll from a lean, and where
    // the hand's roll differs between the middle and the ends they read as a roll of 5 to 15 degrees with the
    // opposite lean, which once tilted the rows by 7 to 22 degrees against views that keep one height. Nothing tells
    // such a row's lean along it better than a degree or two.
    struct Case {
        const char* name;
        std::vector<_ImageOrientation> shot;
    };
    const Case cases[] = {
        {"five frames over 76 degrees, the middle rolled the other way",
         {{-38.13, -0.18, 2.03},
          {-18.35, -0.35, -0.47},
          {0.05, 0.42, -2.22},
          {18.71, -0.15, -0.08},
          {38.19, 0.46, 1.15}}},
        {"six frames over 64 degrees",
         {{-32.47, 0.20, -1.25},
          {-19.08, 0.09, -0.17},
          {-6.74, -0.15, 1.31},
          {6.73, -0.30, 1.35},
          {18.66, -0.01, 0.81},
          {32.58, -0.36, -0.90}}},
        {"five frames over 118 degrees",
         {{-59.62, 0.23, -1.54},
          {-28.76, -0.31, 2.29},
          {-0.60, 0.44, 2.09},
          {28.34, -1.13, 2.11},
          {58.96, 1.01, -1.02}}},
        {"five frames over 90 degrees, each rolled by three",
         {{-45.81, 1.22, -3.00},
          {-23.69, -0.91, 3.00},
          {-1.20, 1.29, 3.00},
          {23.54, -0.32, 3.00},
          {43.86, 0.99, -3.00}}},
        {"six frames over 108 degrees",
         {{-54.37, -0.70, -1.26},
          {-31.98, 1.44, 2.31},
          {-11.91, 0.86, 1.63},
          {10.73, 0.83, 2.05},
          {31.34, -0.49, 0.11},
          {53.25, -0.85, -2.35}}},
    };
    for (const Case& c : cases) {
        for (const bool fixedOrientation : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (fixedOrientation ? ", fixed orientation" : ""));
            EXPECT_LT(tiltOnceLevelled(c.shot, /*hfov=*/74, fixedOrientation), 2);
        }
    }
}

TEST(Horizon, ShortRowsHeldSteadilyCrookedComeOutLevelThoughTheHandRollsEveryFrameALittleMore)
{
    // Rows over 60 to 90 degrees, the camera held crooked by 6 to 12 degrees either way and each frame rolled by up
    // to a degree or two more. So crooked a camera slants the row's views, under the up its frames' axes give, by
    // more than a hand's shake; the axes, rolled apart by the hand, tell the shared roll from a lean hardly at all,
    // so the row's views, which keep one height once the lean is taken out, have to tell it. Four frames alone once
    // stayed leant by all of it. A level camera whose aim rises along the row slants the views alike, and only the
    // axes tell it from a crooked one: it has to stay level about as often. What counts is how many sets stay
    // plainly leant.
    struct Case {
        const char* name;
        int fewest, most; ///< Frames in the row.
        double narrowest; ///< Degrees of the row, up to 30 more.
        bool crooked;     ///< The camera held crooked by 6 to 12 degrees.
        double handRoll;  ///< Each frame's roll beyond the shared one, to either side.
        double pitch;     ///< Of the row, up or down.
        double rise;      ///< Of the aim along the row, up or down.
        double atMost;    ///< Share of the sets that end up more than three degrees out of level.
    };
    // A roll that runs along the row, the ends rolled further than the middle, still reads partly as a lean.
    const Case cases[] = {
        {"five to seven frames, rolled by up to two degrees more", 5, 7, 60, true, 2, 0, 0, 0.3},
        {"five to seven frames looking up or down, rolled by up to two degrees more", 5, 7, 60, true, 2, 18, 0, 0.3},
        {"five to seven frames, rolled by up to half a degree more", 5, 7, 60, true, 0.5, 0, 0, 0.05},
        {"four frames, rolled by up to a degree more", 4, 4, 60, true, 1, 0, 0, 0.15},
        {"five to seven frames held level, the aim rising by twelve", 5, 7, 60, false, 2, 0, 12, 0.4},
        {"four frames held level, the aim rising by twelve", 4, 4, 60, false, 2, 0, 12, 0.4},
    };
    constexpr int sets = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unsigned state = 3;
        const auto uniform = [&](double from, double to) {
            return from + (to - from) * (vlx::rand_r(&state) + 0.5) / 2147483648.0;
        };
        const auto eitherWay = [&](double size) { return uniform(0, 1) < 0.5 ? -size : size; };
        int leant = 0;
        for (int set = 0; set < sets; ++set) {
            const int count = int(uniform(c.fewest, c.most + 0.999));
            const double span = uniform(c.narrowest, c.narrowest + 30);
            const double crooked = c.crooked ? eitherWay(uniform(6, 12)) : 0;
            const double pitch = eitherWay(c.pitch);
            const double rise = eitherWay(c.rise);
            std::vector<_ImageOrientation> shot;
            for (int i = 0; i < count; ++i) {
                const double along = double(i) / (count - 1) - 0.5;
                shot.push_back({span * along + uniform(-0.6, 0.6), pitch + rise * along + uniform(-0.6, 0.6),
                                crooked + uniform(-c.handRoll, c.handRoll)});
            }
            leant += tiltOnceLevelled(shot, /*hfov=*/74, /*fixedOrientation=*/false) > 3;
        }
        EXPECT_LE(leant, c.atMost * sets);
    }
}

TEST(Horizon, ASingleRowWhoseAimRisesSteadilyIsLevelledAsShotLevelAndTheSameRowHeldCrookedStaysLevelToo)
{
    // Six or seven frames over 110 to 145 degrees, shaken by a hand, the aim rising or falling by seven or eight
    // degrees from the first frame to the last with the camera held level, as along a hillside; and the same rows
    // shot at one tilt with the camera held crooked by three or four degrees. Both slant the row's views alike, and
    // the rising aim was once read as a crooked camera and leant by three to four and a half degrees. Only how the
    // frames' rolls and the views' heights follow the row's curve tells the two apart.
    struct Case {
        const char* name;
        double hfov;
        std::vector<_ImageOrientation> shot;
    };
    const Case cases[] = {
        {"seven frames over 110 degrees, the aim rising by seven",
         29.4,
         {{1.24, 2.98, 0.63},
          {19.83, 4.72, 0.03},
          {37.22, 5.78, 1.67},
          {57.86, 7.66, -0.80},
          {74.71, 8.67, 0.24},
          {93.38, 10.55, 0.13},
          {111.43, 11.09, 0.38}}},
        {"six frames over 140 degrees, the aim falling by seven",
         43.5,
         {{1.23, -5.76, 1.30},
          {28.76, -3.92, -0.88},
          {53.86, -7.78, 0.31},
          {83.03, -9.05, 0.82},
          {112.01, -10.05, -1.47},
          {140.59, -12.35, -0.46}}},
        {"six frames over 143 degrees, the aim falling by eight",
         48.1,
         {{0.87, -0.73, -0.01},
          {27.17, -4.23, 0.76},
          {55.80, -1.61, -0.55},
          {85.84, -5.41, 1.19},
          {115.13, -7.33, 0.87},
          {143.94, -9.34, 0.13}}},
        {"seven frames over 110 degrees, held crooked by three and a half",
         29.4,
         {{1.24, 6.53, 3.98},
          {19.83, 7.08, 3.38},
          {37.22, 6.97, 5.02},
          {57.86, 7.66, 2.55},
          {74.71, 7.49, 3.60},
          {93.38, 8.19, 3.48},
          {111.43, 7.55, 3.73}}},
        {"six frames over 140 degrees, held crooked by four",
         43.5,
         {{1.23, -9.38, -2.86},
          {28.76, -6.09, -5.03},
          {53.86, -8.50, -3.84},
          {83.03, -8.33, -3.34},
          {112.01, -7.88, -5.63},
          {140.59, -8.74, -4.62}}},
        {"six frames over 143 degrees, held crooked by four",
         48.1,
         {{0.87, -4.65, 3.78},
          {27.17, -6.58, 4.55},
          {55.80, -2.40, 3.24},
          {85.84, -4.62, 4.98},
          {115.13, -4.97, 4.66},
          {143.94, -5.41, 3.92}}},
    };
    for (const Case& c : cases) {
        for (const bool fixedOrientation : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (fixedOrientation ? ", fixed orientation" : ""));
            EXPECT_LT(tiltOnceLevelled(c.shot, c.hfov, fixedOrientation), 1.5);
        }
    }
}

TEST(Horizon, ARowWhoseAimRisesAndFallsOnceEachWayIsNotReadAsAColumnOnItsSide)
{
    // Level rows over about 200 degrees, the aim rising and falling along each by five to seven degrees and shaken
    // by a hand. Every frame stands upright, so read a quarter turned their vertical axes keep to one line, as those
    // of a column shot with the camera on its side do; how far that column leans has to come from those same axes,
    // not from the frames' horizontal ones, which turn round with the row and once leaned it by 40 degrees or more.
    struct Case {
        const char* name;
        std::vector<_ImageOrientation> shot;
    };
    const Case cases[] = {
        {"six frames, the aim rising and falling by seven",
         {{0.55, 0.12, 0.29},
          {40.13, 7.70, 1.78},
          {79.06, 4.33, 1.38},
          {117.50, -3.70, -0.13},
          {159.28, -7.26, -0.92},
          {200.40, -0.12, 0.20}}},
        {"six frames, the aim rising and falling by five",
         {{0.33, 0.20, 0.65},
          {38.55, 4.41, -0.95},
          {78.35, 2.69, 0.02},
          {119.00, -3.27, -0.22},
          {158.99, -5.29, 0.25},
          {199.80, 1.29, 0.03}}},
        {"eight frames, the aim rising and falling by five",
         {{1.19, -0.46, 1.50},
          {29.71, 4.89, 0.41},
          {57.13, 5.05, 0.43},
          {83.12, 2.87, 1.58},
          {113.51, -2.35, 0.90},
          {141.65, -5.99, 0.43},
          {170.45, -3.77, 0.41},
          {198.31, 0.54, -0.40}}},
    };
    for (const Case& c : cases) {
        for (const bool fixedOrientation : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (fixedOrientation ? ", fixed orientation" : ""));
            EXPECT_LT(tiltOnceLevelled(c.shot, /*hfov=*/60, fixedOrientation), 1.5);
        }
    }
}

TEST(Horizon, AnOpenRowShotWithTheCameraHeldFarCrookedComesOutLevel)
{
    // Open rows of four to eight frames over 90 to 175 degrees, turned about the vertical with the camera rolled 15 to
    // 20 degrees in every frame, shaken by a hand. The plane of the frames' horizontal axes leans by about as much as
    // the roll, so far that the views no longer read as a row about it, and such rows once came out leant by 4 to 23
    // degrees. The views lie on a circle about the vertical whatever the roll. A level camera whose aim follows a
    // slope as steep puts its views on a leaning circle instead, and its frames' axes keep it level.
    struct Case {
        const char* name;
        int count;
        double step;  ///< Degrees between frames.
        double pitch; ///< Of the row.
        double roll;  ///< Of the camera held crooked.
        double slope; ///< Degrees that the circle of the views leans, the camera held level.
    };
    const Case cases[] = {
        {"six frames 30 degrees apart, rolled by 20", 6, 30, 0, 20, 0},
        {"five frames 35 degrees apart, rolled by 20", 5, 35, 0, 20, 0},
        {"eight frames 25 degrees apart, rolled by 20", 8, 25, 0, 20, 0},
        {"six frames 30 degrees apart, rolled by -15", 6, 30, 0, -15, 0},
        {"six frames 30 degrees apart looking down, rolled by 18", 6, 30, -15, 18, 0},
        {"four frames 30 degrees apart, rolled by 20", 4, 30, 0, 20, 0},
        {"four frames 35 degrees apart looking up, rolled by 15", 4, 35, 5, 15, 0},
        {"six frames 30 degrees apart following a slope of 20, held level", 6, 30, 0, 0, 20},
        {"four frames 30 degrees apart following a slope of 20, held level", 4, 30, 0, 0, 20},
    };
    constexpr int sets = 20;
    for (const Case& c : cases) {
        unsigned state = 7;
        const auto shake = [&] { return (vlx::rand_r(&state) + 0.5) / 1073741824.0 - 1; };
        for (int set = 0; set < sets; ++set) {
            std::vector<_ImageOrientation> shot;
            for (int i = 0; i < c.count; ++i) {
                const double heading = c.step * (i - (c.count - 1) / 2.0);
                const double slope = toDegrees(std::asin(std::sin(toRadians(c.slope)) * std::sin(toRadians(heading))));
                shot.push_back({heading + shake(), c.pitch + slope + shake(), c.roll + shake()});
            }
            for (const bool fixedOrientation : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.name << ", set " << set << (fixedOrientation ? ", fixed" : ""));
                EXPECT_LT(tiltOnceLevelled(shot, /*hfov=*/60, fixedOrientation), 2);
            }
        }
    }
}

TEST(Horizon, OneFrameStoredAQuarterTurnedDoesNotTipTheOthers)
{
    // One frame of the set was stored turned, without a tag or with a wrong one, so that the alignment finds it rolled
    // by a quarter turn. Square frames do not show that by their shape, and a portrait row keeps the frame out of its
    // plane but not out of the roll that its axes tell. Levelled, the frame is the one named as turned.
    struct Case {
        const char* name;
        test::Camera frame;
        int count;
        double step;
        int turned;
        double turn;
        double crooked = 0; ///< The roll of the camera in every frame.
    };
    const test::Camera fisheye{.width = 40, .height = 40, .yaw = 10, .hfov = 190};
    const test::Camera wideFisheye{.width = 40, .height = 40, .yaw = 40, .hfov = 220};
    const test::Camera portrait{.width = 30, .height = 40, .hfov = 45};
    const test::Camera landscape{.width = 40, .height = 30, .hfov = 55};
    const Case cases[] = {
        {"four fisheyes", fisheye, 4, 90, 2, 90},
        {"four fisheyes, the first turned back", fisheye, 4, 90, 0, -90},
        {"three wide fisheyes", wideFisheye, 3, 120, 1, -90},
        {"portrait row", portrait, 5, 30, 2, 90},
        {"portrait row turned back at its end", portrait, 6, 28, 5, -90},
        {"portrait row held crooked", portrait, 7, 30, 2, 90, 20},
        {"landscape row held crooked the other way", landscape, 6, 28, 4, -90, -18},
        {"four fisheyes, none turned", fisheye, 4, 90, 2, 0},
        {"portrait row, none turned", portrait, 5, 30, 2, 0},
    };
    for (const Case& c : cases)
        for (const bool fixedOrientation : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fixedOrientation ? ", fixed orientation" : ""));
            std::vector<test::Camera> cameras = test::row(c.frame, c.count, c.step);
            for (int i = 0; i < c.count; ++i) {
                cameras[size_t(i)].pitch += 0.5 * std::sin(3.0 * i); // a hand's shake
                cameras[size_t(i)].roll += c.crooked + 0.7 * std::cos(2.0 * i);
            }
            test::Camera& turned = cameras[size_t(c.turned)];
            turned.roll += c.turn;
            if (c.turn != 0 && turned.width != turned.height) {
                const double vfov =
                    2 * toDegrees(std::atan(std::tan(toRadians(turned.hfov / 2)) * turned.height / turned.width));
                turned = {.width = turned.height,
                          .height = turned.width,
                          .yaw = turned.yaw,
                          .pitch = turned.pitch,
                          .roll = turned.roll,
                          .hfov = vfov};
            }
            test::PhotoSet photos;
            addCameras(photos, cameras);
            const std::vector<InputImage*> selected = photos.all();
            PanoramaOrientation orientation(selected, photos);
            orientation.transformArbitrary3D(30, 10, -20);
            GridAlign grid;
            orientation.horizonHeuristic3D(grid, {.forceRollTest = fixedOrientation});

            const int upright = c.turned == 0 ? 1 : 0;
            const test::Camera& shot = cameras[size_t(upright)];
            const tmatrix4x4<double> turn =
                rotationOf(photos.orientation(upright)) * rotationOf({shot.yaw, shot.pitch, shot.roll}).transposed();
            EXPECT_LT(toDegrees(std::acos(std::clamp(turn(1, 1), -1.0, 1.0))), 1.0);
            const std::vector<InputImage*> named = PanoramaOrientation::turnedFromOthers(selected);
            EXPECT_EQ(named, c.turn == 0 ? std::vector<InputImage*>{} : std::vector{selected[size_t(c.turned)]});
        }
}

TEST(Straightening, LevelsTheHorizonOfAFinishedPanorama)
{
    // One pixel per degree. The ground is black, and so is the sky left of yaw 90.
    for (const int width : {360, 200}) {
        const double middle = width / 2.0;
        test::PhotoSet photos;
        InputImage& image = photos.add({.width = width, .height = 100, .yaw = middle, .pitch = 10, .roll = -7});
        PanoImage& pixels = *image.workImage;
        const tmatrix4x4<double> toWorld = rotationOf(image.projection.orientation);
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < width; ++x) {
                const auto [right, down, ahead] = test::directionAt(x + 0.5 - middle, 59.5 - y);
                const tvec4<double> world = toWorld * tvec4<double>{right, down, ahead, 0};
                if (world.y > 0 || (world.x > 0 && world.z > 0))
                    pixels.row<Pixel8>(y)[x] = {};
            }
        }

        ASSERT_TRUE(PanoramaOrientation::applyPanoramaStraightenHorizon(
            image, tInputSize::work, {0, double(width), -60, 40}, tTransformType::spherical));
        for (int x = 12; x < width - 10; x += 15) {
            EXPECT_EQ(pixels.row<Pixel8>(57)[x][channel::green] > 128, x > 90) << x << " of " << width;
            EXPECT_LT(pixels.row<Pixel8>(62)[x][channel::green], 128) << x << " of " << width;
        }
    }
}

} // namespace
