#include "model/project/current_image.h"
#include "model/project/editor_helper.h"
#include "support/scene_project.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

TEST(CurrentImage, IsAPlaceInTheProjectWhateverTheToolCounts)
{
    SceneProject scene(ProcessingStep::exposureCorrected);
    PanoramaEditorHelper& edit = *scene.project.edit();
    setCurrentImage(scene.project, 2);
    EXPECT_EQ(edit.currentIndex(), 2);

    ASSERT_TRUE(edit.enterEditMode(tPanoEditMode::graphics, 0));
    edit.setCurrentIndex(0);
    setCurrentImage(scene.project, 2);
    EXPECT_EQ(edit.currentIndex(), 0);
    EXPECT_EQ(currentImage(scene.project), -1);

    ASSERT_TRUE(edit.enterEditMode(tPanoEditMode::alignment, 0));
    scene.engine.connectedImages = {scene.engine.images[2], scene.engine.images[0]};
    EXPECT_EQ(currentImage(scene.project), 2);
    setCurrentImage(scene.project, 0);
    EXPECT_EQ(edit.currentIndex(), 1);
    setCurrentImage(scene.project, 1);
    EXPECT_EQ(edit.currentIndex(), -1);
}

} // namespace
} // namespace vlx::test
