#include "support/scene_project.h"
#include "ui/shell/commands/lens_guess.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

TEST(LensGuess, OnlyFramesWithAnImageCircleAndNoChosenLensAreTakenAsCircularFisheyes)
{
    const std::vector<Camera> fisheyes = row({.width = 400, .height = 300, .hfov = 190, .fisheye = true}, 2, 90);
    const struct {
        const char* name;
        std::vector<Camera> cameras;
        bool lensTypeChosen;
        tLens expected;
    } cases[] = {
        {"circular fisheyes", fisheyes, false, tLens::circularFisheye},
        {"circular fisheyes taken as regular by the user", fisheyes, true, tLens::regular},
        {"ordinary photographs", smallRow(), false, tLens::regular},
    };
    for (const auto& [name, cameras, lensTypeChosen, expected] : cases) {
        SceneProject scene(ProcessingStep::empty, cameras);
        if (cameras[0].fisheye)
            blackenOutside(scene.paths, 190);
        advance(scene.project, scene.paths, ProcessingStep::imagesLoaded);
        scene.engine.options.config.focalLength = 50; // no 35 mm equivalent to tell a fisheye by
        scene.engine.status.lensTypeChosen = lensTypeChosen;
        guessFisheyeLens(scene.engine);
        EXPECT_EQ(scene.engine.lensType(), expected) << name;
    }
}

} // namespace
} // namespace vlx::test
