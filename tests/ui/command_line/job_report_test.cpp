#include "support/camera_tags.h"
#include "support/scene_project.h"
#include "ui/command_line/job_report.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

TEST(JobReport, NamesTheFilesByTheirFocalLengthsWhereThoseDiffer)
{
    const struct {
        std::vector<unsigned> millimetres; ///< 0 where a file names none
        QString line;
    } cases[] = {
        {{28, 45, 28},
         "Warning: the images have unequal focal lengths, each aligned through a lens of its own: "
         "28 mm: photo0.png, photo2.png; 45 mm: photo1.png"},
        {{28, 28, 28}, ""},
        {{0, 0, 0}, ""},
    };
    SceneProject scene(ProcessingStep::imagesLoaded);
    for (const auto& [millimetres, line] : cases) {
        for (int i = 0; i < scene.engine.images.size(); ++i)
            scene.engine.images[i]->metadata.exif = std::make_unique<ExifInfo>(
                cameraTags("Test", "Test", millimetres[size_t(i)] * 10, millimetres[size_t(i)]));
        EXPECT_EQ(focalLengthsLine(scene.engine), line);
    }
}

} // namespace
} // namespace vlx::test
