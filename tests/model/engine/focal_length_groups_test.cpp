#include "model/engine/focal_length_groups.h"
#include "registration/photo_set.h"
#include "support/camera_tags.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

/// The focal lengths that a file names; 0 where it names none.
struct Tags {
    unsigned realTenths; ///< of a millimetre
    unsigned equivalent; ///< millimetres
};

/// The groups that a shooting gives, in order.
struct Grouping {
    std::vector<std::vector<int>> images;
    std::vector<double> lengths;
};

/// What tells the focal lengths apart, and the groups that it gives.
template <typename Lengths>
struct Case {
    const char* shooting;
    Lengths lengths;
    Grouping grouping;
};

void expectGrouping(const std::vector<FocalLengthGroup>& groups, const Grouping& expected, const char* shooting,
                    double tolerance)
{
    ASSERT_EQ(groups.size(), expected.images.size()) << shooting;
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].images, expected.images[i]) << shooting;
        EXPECT_NEAR(groups[i].focalLength, expected.lengths[i], tolerance) << shooting;
    }
}

TEST(FocalLengthGroups, GroupsTheImagesByTheFocalLengthsOfTheirFiles)
{
    const Case<std::vector<Tags>> cases[] = {
        {"one focal length", {{280, 28}, {280, 28}, {280, 28}}, {{{0, 1, 2}}, {28}}},
        {"a zoom in turn", {{280, 28}, {450, 45}, {280, 28}, {450, 45}}, {{{0, 2}, {1, 3}}, {28, 45}}},
        {"details with a longer lens", {{180, 27}, {180, 27}, {400, 60}, {180, 27}}, {{{0, 1, 3}, {2}}, {27, 60}}},
        {"one setting, rounded", {{280, 0}, {281, 0}}, {{{0, 1}}, {28}}},
        {"without a 35 mm value", {{280, 0}, {450, 0}}, {{{0}, {1}}, {28, 45}}},
        {"the first names none", {{0, 0}, {450, 0}, {280, 0}}, {{{0, 1}, {2}}, {45, 28}}},
        {"one names none", {{280, 28}, {0, 0}, {450, 45}}, {{{0, 1}, {2}}, {28, 45}}},
        {"none names one", {{0, 0}, {0, 0}}, {{{0, 1}}, {0}}},
        // Only one camera is known with its equivalent: the lenses' own lengths compare alike.
        {"unlike kinds", {{280, 42}, {280, 0}}, {{{0, 1}}, {28}}},
    };
    for (const auto& shot : cases) {
        PhotoSet images;
        for (const auto [real, equivalent] : shot.lengths)
            images.add().metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", real, equivalent));
        expectGrouping(focalLengthGroups(images), shot.grouping, shot.shooting, 0.05);
    }
    EXPECT_TRUE(focalLengthGroups(PhotoSet()).empty());
}

TEST(FocalLengthGroups, GroupsTheImagesByTheFocalLengthsThatThePicturesShow)
{
    const Case<std::vector<double>> cases[] = {
        {"one focal length", {1, 1.02, 0.98, 1.01}, {{{0, 1, 2, 3}}, {1}}},
        {"a zoom in turn", {1, 1.6, 1.02, 1.56}, {{{0, 2}, {1, 3}}, {1, 1.564}}},
        {"the first at the longer setting", {1.3, 1, 1.02}, {{{0}, {1, 2}}, {1, 0.777}}},
        // Each step is too small to tell from what one setting shows, but not all of them together.
        {"a zoom turned slowly", {1, 1.08, 1.16, 1.25}, {{{0, 1}, {2, 3}}, {1, 1.159}}},
    };
    for (const auto& shot : cases)
        expectGrouping(focalLengthGroups(shot.lengths), shot.grouping, shot.shooting, 0.002);
}

} // namespace
} // namespace vlx::test
