#include "core/stream/stream_image.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/hotspots/hotspots.h"
#include "model/layers/layer_images.h"
#include "model/project/editor_helper.h"
#include "support/scene_project.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

using Mode = tPanoEditMode;
using Step = ProcessingStep;

TEST(EditModes, NeedTheirStepAndTakeTheProjectBackToIt)
{
    struct Case {
        Mode mode;
        Step from;
        std::optional<Step> after; ///< nothing: refused
        bool keepsHotspots = false;
    };
    const Case cases[] = {{Mode::imageSelection, Step::imagesLoaded, Step::imagesLoaded, true},
                          {Mode::imageSelection, Step::started, {}},
                          {Mode::alignment, Step::matched, {}},
                          {Mode::alignment, Step::rendered, Step::aligned},
                          {Mode::exposure, Step::aligned, {}},
                          {Mode::exposure, Step::rendered, Step::exposureCorrected},
                          {Mode::finish, Step::aligned, {}},
                          {Mode::finish, Step::renderSetUp, Step::renderSetUp},
                          {Mode::finish, Step::rendered, Step::exposureCorrected},
                          {Mode::hotspots, Step::aligned, {}},
                          {Mode::hotspots, Step::rendered, Step::rendered, true},
                          {Mode::horizon, Step::aligned, Step::aligned},
                          {Mode::graphics, Step::rendered, Step::exposureCorrected},
                          {Mode::hdr, Step::rendered, Step::exposureCorrected},
                          {Mode::postProcessing, Step::rendered, Step::rendered, true},
                          {Mode::imageCrop, Step::imagesLoaded, {}},
                          {Mode::details, Step::rendered, {}},
                          {Mode::blendTransitions, Step::rendered, {}},
                          {Mode::focalLength, Step::renderSetUp, Step::renderSetUp},
                          {Mode::focalLength, Step::rendered, Step::started}};

    SceneProject scene(Step::exposureCorrected);
    PanoramaEditorHelper& edit = *scene.project.edit();
    for (const auto& [mode, from, after, keepsHotspots] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " at step " << int(from));
        edit.enterEditMode(Mode::none, 0);
        scene.engine.status.processingStep = from;
        scene.engine.hotspots->addHotspot(std::make_unique<hotSpotv3>());

        EXPECT_EQ(edit.enterEditMode(mode, 0), after.has_value());
        EXPECT_EQ(edit.mode(), after ? mode : Mode::none);
        EXPECT_EQ(scene.engine.status.processingStep, after.value_or(from));
        EXPECT_EQ(scene.engine.hotspots->size() > 0, keepsHotspots || !after);
    }
}

TEST(EditModes, GoingBackToTheAlignmentRendersTheSamePictureAgain)
{
    SceneProject scene(Step::rendered);
    const QImage first = toQImage(*scene.engine.renderedImage);

    ASSERT_TRUE(scene.project.edit()->enterEditMode(Mode::alignment, 0));
    EXPECT_FALSE(scene.engine.renderedImage);
    EXPECT_FALSE(scene.engine.status.lastRenderValid);
    scene.engine.StitchMultirow({.skipRefinement = true});
    ASSERT_TRUE(scene.engine.render());
    EXPECT_LT(meanDifference(toQImage(*scene.engine.renderedImage), first), 0.01);
}

TEST(EditBackup, TakesBackWhatItsModeChanged)
{
    SceneProject scene(Step::exposureCorrected);
    PanoramaEditorHelper& edit = *scene.project.edit();
    tImageProjection& projection = scene.engine.images[1]->projection;

    edit.enterEditMode(Mode::exposure, 0);
    const float gain = projection.exposure->invTotalExposure();
    for (int round = 0; round < 2; ++round) {
        scene.engine.options.config.manualOverallEV = 80;
        projection.exposure->setManualExposure(0.5f);
        scene.engine.UpdateImgLUTs(scene.engine.getConnectedImageIndex(scene.engine.images[1]));
        EXPECT_FLOAT_EQ(projection.exposure->invTotalExposure(), 4 * gain);
        edit.backup.reset();
        EXPECT_EQ(projection.exposure->invTotalExposure(), gain);
    }

    edit.enterEditMode(Mode::graphics, 0);
    scene.engine.layerImages->addImage(0.5, 0.5, 0.1, scene.paths[0]);
    ASSERT_EQ(scene.engine.layerImages->getImageList().size(), 1u);
    edit.backup.reset();
    EXPECT_TRUE(scene.engine.layerImages->getImageList().empty());

    edit.enterEditMode(Mode::alignment, 0);
    const _ImageOrientation orientation = std::exchange(projection.orientation, {});
    projection.vpZ = 0.2;
    edit.backup.reset();
    EXPECT_EQ(projection.orientation, orientation);
    EXPECT_EQ(projection.vpZ, 0);
}

TEST(Project, ResetLeavesOnlyTheImages)
{
    SceneProject scene(Step::rendered);
    scene.project.saveSettings().ldrFileName = L"pano.jpg";
    scene.project.status().hasProjectFile = true;
    scene.project.reset();

    EXPECT_EQ(scene.project.edit()->mode(), Mode::imageSelection);
    EXPECT_EQ(scene.project.saveSettings().numberOfOutputs(), 0);
    EXPECT_TRUE(scene.project.status().hasProjectFile);
    EXPECT_FALSE(scene.engine.renderedImage);
    EXPECT_TRUE(scene.engine.getPairsList().empty());

    scene.project.edit()->exclusiveSelect(0);
    ASSERT_TRUE(scene.project.edit()->deleteSelected());
    scene.engine.StitchMultirow();
    EXPECT_EQ(scene.engine.connectedImages.size(), 2u);
    EXPECT_FALSE(scene.project.edit()->deleteSelected());
}

TEST(ImageOrder, MovesTheSelectionAndTheCurrentImageAlong)
{
    using Edit = PanoramaEditorHelper;
    struct Case {
        std::vector<int> selection;
        std::function<bool(Edit&)> action;
        std::string order;
    };
    const Case cases[] = {{{1}, &Edit::moveRight, "ACBDE"},
                          {{1, 3}, &Edit::moveLeft, "BDACE"},
                          {{0, 4}, [](Edit& edit) { return edit.insertSelectedAt(3); }, "BCAED"},
                          {{0, 1}, [](Edit& edit) { return edit.insertSelectedAt(5); }, "CDEAB"},
                          {{0, 2, 3}, [](Edit& edit) { return edit.reverseOrder(true); }, "DBCAE"},
                          {{}, [](Edit& edit) { return edit.reverseOrder(false); }, "EDCBA"}};

    for (const auto& [selection, action, order] : cases) {
        SceneProject scene(Step::imagesLoaded, row({.width = 16, .height = 16}, 5, 10));
        Edit& edit = *scene.project.edit();
        edit.selectImages(selection);
        edit.setCurrentIndex(1);
        EXPECT_TRUE(action(edit));

        std::string letters;
        for (const InputImage* image : scene.engine.images)
            letters += char('A' + image->dateIndex);
        EXPECT_EQ(letters, order);
        EXPECT_EQ(letters[edit.currentIndex()], 'B');
    }
}

TEST(CropLine, MovesOneEdgeOfATiltedRectangleAndSwapsCrossedEdges)
{
    using Edit = PanoramaEditorHelper;
    _tRotatedRect rect{{{{0, 0}, {80, 40}, {60, 80}, {-20, 40}}}};
    EXPECT_EQ(rect.moveEdge(25, Edit::rightEdge), Edit::noSwap);
    EXPECT_EQ(rect.corners, (std::array<_tpointd, 4>{{{0, 0}, {100, 50}, {80, 90}, {-20, 40}}}));

    EXPECT_EQ(rect.moveEdge(75, Edit::topEdge), Edit::topBottomSwapped);
    EXPECT_EQ(rect.corners, (std::array<_tpointd, 4>{{{-20, 40}, {80, 90}, {70, 110}, {-30, 60}}}));
}

} // namespace
} // namespace vlx::test
