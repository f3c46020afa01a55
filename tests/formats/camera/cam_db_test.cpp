/*
 * Checks how the camera database reads its tab-separated files, turns focal lengths into 35 mm
 * equivalents and writes edits back. The fixture writes a program file and a user file into a
 * scratch folder and builds a database from the two. Lookups go through get35mmFL, which reports
 * by its result whether an equivalent was found and may also fill in the focal length.
 */
#include "core/io/atomic_file.h"
#include "formats/camera/cam_db.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

class CameraDatabase : public testing::Test {
protected:
    CamDB read(const std::string& programLines, const std::string& userLines = "")
    {
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this function has to
        // return a database.
        EXPECT_TRUE(replaceFile(folder.file("program"), programLines) && replaceFile(folder.file("user"), userLines));
        return {folder.file("program"), folder.file("user")};
    }

    ScratchFolder folder;
};

TEST_F(CameraDatabase, EveryInputModeGivesItsEquivalent)
{
    CamDB database = read("A\tZoom\tACME Inc\tAcme Zoom\t6\t18\t28\t84\t0\t0\t\t\n"
                          "A\tFixed\tACME Inc\tFixed\t18.5\t18.5\t35\t35\t0\t0\t\t\n"
                          "A\tHonest\tACME Inc\tHonest\t0\t0\t0\t0\t0\t2\t\t\n"
                          "C\t300D\tCanon\tEOS 300D\t0\t0\t0\t0\t1.6\t1\t\t\n");
    // The zoom maps 6..18 to 28..84, so 12 gives 12 * 28 / 6 = 56. A focal length of 0 is replaced
    // for the fixed lens alone, where 18.5 is the one possibility. The mode 2 camera answers with
    // the last argument of the call, 99, and mode 1 multiplies by the crop factor, 10 * 1.6 = 16.
    const struct {
        const char *make, *model;
        double focal, expectedFocal, expectedEquivalent;
    } cases[] = {{"acme", "ZOOM", 12, 12, 56},
                 {"acme", "Zoom", 0, 0, 0},
                 {"acme", "Fixed", 0, 18.5, 35},
                 {"acme", "Honest", 5, 5, 99},
                 {"Canon", "Canon EOS 300D DIGITAL", 10, 10, 16},
                 {"Other", "Zoom", 12, 12, 0}};
    // Taken by copy, because the call writes to focal.
    for (auto [make, model, focal, expectedFocal, expectedEquivalent] : cases) {
        double equivalent = 0;
        EXPECT_EQ(database.get35mmFL(make, model, &focal, &equivalent, 99), expectedEquivalent != 0) << model;
        EXPECT_DOUBLE_EQ(focal, expectedFocal) << model;
        EXPECT_DOUBLE_EQ(equivalent, expectedEquivalent) << model;
    }
}

TEST_F(CameraDatabase, OnlyWholeLinesCountAndTheProgramFileWins)
{
    const CamDB database = read("B\tCrop\tb\tone\t0\t0\t0\t0\t2\t1\t\t\n"
                                "A\tEight columns\ta\ttwo\t6\t6\t28\t28\t\n"
                                "A\tSeven columns\ta\tthree\t6\t6\t28\t28\n"
                                "A\tNo focal length\ta\tfour\t0\t0\t0\t0\t1\t0\t\t\n",
                                "B\tKnown\tB\tONE\t0\t0\t0\t0\t3\t1\t\t\n"
                                "A\tNo line feed\ta\tfive\t6\t6\t28\t28\t1\t0\t\t");
    // A line counts from its eighth column on if a tab closes that column; the missing crop factor
    // and mode become 1 and 0. For the camera in both files, found despite the difference in case,
    // the program's factor 2 beats the user's 3. The result is not in file order.
    EXPECT_EQ(database.cameras, (std::vector<_digicam>{{"A", "Eight columns", "a", "two", 6, 6, 28, 28, 1, 0},
                                                       {"B", "Crop", "b", "one", 0, 0, 0, 0, 2, 1}}));
}

TEST_F(CameraDatabase, EditsTakeEffectAtOnceAndSurviveSaving)
{
    CamDB database;
    _digicam camera{"Ac\tme", std::string(3000, 'm'), "Acme", "Snap", 0, 0, 0, 0, 1.5, _digicam::fromFocalRatio};
    EXPECT_FALSE(database.setDigicam(&camera));
    camera.inputMode = _digicam::fromCropFactor;
    // The second round stores the same make and model again and must replace the first: 10 gives
    // 15 and then 22.5.
    for (const double cropFactor : {1.5, 2.25}) {
        camera.cropFactor = cropFactor;
        ASSERT_TRUE(database.setDigicam(&camera));
        double focal = 10, equivalent = 0;
        database.get35mmFL("Acme", "Snap", &focal, &equivalent, 0);
        EXPECT_EQ(equivalent, 10 * cropFactor);
    }
    EXPECT_FALSE(database.saveDB(folder.file("missing/user")));
    ASSERT_TRUE(database.saveDB(folder.file("user")));
    // A tab separates columns in the file, so the one inside the name comes back as a space. The
    // name of 3000 letters has to survive whole.
    camera.makeName = "Ac me";
    EXPECT_EQ(CamDB(folder.file("none"), folder.file("user")).cameras, std::vector{camera});
}

} // namespace
} // namespace vlx::test
