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

TEST(FocalLengthGroups, GroupsTheImagesByTheFocalLengthsOfTheirFiles)
{
    struct Case {
        const char* shooting;
        std::vector<Tags> tags;
        std::vector<std::vector<int>> groups;
        std::vector<double> lengths;
    };
    const Case cases[] = {
        {"one focal length", {{280, 28}, {280, 28}, {280, 28}}, {{0, 1, 2}}, {28}},
        {"a zoom in turn", {{280, 28}, {450, 45}, {280, 28}, {450, 45}}, {{0, 2}, {1, 3}}, {28, 45}},
        {"details with a longer lens", {{180, 27}, {180, 27}, {400, 60}, {180, 27}}, {{0, 1, 3}, {2}}, {27, 60}},
        {"one setting, rounded", {{280, 0}, {281, 0}}, {{0, 1}}, {28}},
        {"without a 35 mm value", {{280, 0}, {450, 0}}, {{0}, {1}}, {28, 45}},
        {"the first names none", {{0, 0}, {450, 0}, {280, 0}}, {{0, 1}, {2}}, {45, 28}},
        {"one names none", {{280, 28}, {0, 0}, {450, 45}}, {{0, 1}, {2}}, {28, 45}},
        {"none names one", {{0, 0}, {0, 0}}, {{0, 1}}, {0}},
        // Only one camera is known with its equivalent: the lenses' own lengths compare alike.
        {"unlike kinds", {{280, 42}, {280, 0}}, {{0, 1}}, {28}},
    };
    for (const Case& shot : cases) {
        PhotoSet images;
        for (const auto [real, equivalent] : shot.tags)
            images.add().metadata.exif = std::make_unique<ExifInfo>(cameraTags("Test", "Test", real, equivalent));
        const std::vector<FocalLengthGroup> groups = focalLengthGroups(images);
        ASSERT_EQ(groups.size(), shot.groups.size()) << shot.shooting;
        for (size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].images, shot.groups[i]) << shot.shooting;
            EXPECT_NEAR(groups[i].focalLength, shot.lengths[i], 0.05) << shot.shooting;
        }
    }
    EXPECT_TRUE(focalLengthGroups(PhotoSet()).empty());
}

} // namespace
} // namespace vlx::test
