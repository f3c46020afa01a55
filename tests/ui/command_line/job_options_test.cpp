#include "support/scene_project.h"
#include "ui/command_line/job_arguments.h"
#include "ui/command_line/job_options.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

TEST(JobOptions, AnOversizePanoramaIsScaledToWhatItsFormatHolds)
{
    SceneProject scene(ProcessingStep::exposureCorrected);
    PanoramaMultiRow& engine = scene.engine;
    for (const auto& [format, limit] : {std::pair{Formats->jpegFormat, 65500}, {Formats->tiffFormat, 65535}}) {
        applyRenderOptions({.scale = 70000 / engine.getFullWidth(), .full360 = true}, engine, format);
        int width = 0;
        int height = 0;
        engine.calcPanoramaSize(width, height, engine.cropSection, engine.options.config.renderScale,
                                tTransformType::spherical);
        EXPECT_LE(width, limit);
        EXPECT_GT(width, limit - 5);
    }
}

} // namespace
} // namespace vlx::test
