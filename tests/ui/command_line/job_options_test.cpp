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

TEST(JobOptions, WithoutALensTypeOnlyFramesWithAnImageCircleAreTakenAsCircularFisheyes)
{
    const std::vector<Camera> fisheyes = row({.width = 400, .height = 300, .hfov = 190, .fisheye = true}, 2, 90);
    const struct {
        const char* name;
        std::vector<Camera> cameras;
        cmdParameters parameters;
        tLens expected;
    } cases[] = {
        {"circular fisheyes", fisheyes, {}, tLens::circularFisheye},
        {"circular fisheyes with -pl 0", fisheyes, {.lensTypeGiven = true}, tLens::regular},
        {"ordinary photographs", smallRow(), {}, tLens::regular},
    };
    for (const auto& [name, cameras, parameters, expected] : cases) {
        SceneProject scene(ProcessingStep::empty, cameras);
        if (cameras[0].fisheye)
            blackenOutside(scene.paths, 190);
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        prepareAlignment(parameters, scene.engine);
        EXPECT_EQ(scene.engine.lensType(), expected) << name;
    }
}

} // namespace
} // namespace vlx::test
