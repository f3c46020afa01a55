#include "support/scene_project.h"
#include "ui/command_line/job_report.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

TEST(JobReport, NamesTheFilesByTheFocalLengthsOfTheirLenses)
{
    const std::vector<Camera> zoomInTurn = {{.width = 450, .height = 300, .hfov = 62},
                                            {.width = 450, .height = 300, .yaw = 30, .hfov = 38},
                                            {.width = 450, .height = 300, .yaw = 60, .hfov = 62}};
    const struct {
        const char* shooting;
        std::vector<Camera> cameras;
        QString line;
    } cases[] = {
        {"a zoom in turn", zoomInTurn,
         "Warning: the images have unequal focal lengths, each aligned through a lens of its own: "
         "30 mm: photo0.png, photo2.png; 52 mm: photo1.png"},
        {"one focal length", smallRow(), ""},
    };
    for (const auto& [shooting, cameras, line] : cases) {
        const SceneProject scene(ProcessingStep::exposureCorrected, cameras);
        EXPECT_EQ(focalLengthsLine(scene.engine).toStdString(), line.toStdString()) << shooting;
    }
}

} // namespace
} // namespace vlx::test
