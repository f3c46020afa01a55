/*
 * Checks that the flat, 3D and thumbnail views of an unfinished panorama show things where the
 * geometry says they are. The main fixture paints a red mark into one of two photographs and works
 * out its direction from the camera; tests turn the view, paint, and measure how far the red
 * pixels lie from the expected place. Two tests limit the heap during a paint and compare the
 * following picture or layout with an undisturbed one. The rest check the thumbnail cloud: hit
 * testing, spacing and link colours.
 */
#include "render/live_preview/preview_buffer.h"
#include "support/heap_peak.h"
#include "support/pano_images.h"
#include "support/scene_project.h"
#include "view_rig.h"

#include <gtest/gtest.h>

#include <QThread>

#include <optional>

namespace vlx::test {
namespace {

/// Two grey photographs, connected in the reverse of their order. The second has a red mark at a known direction.
class MarkedPanorama : public testing::Test {
protected:
    static constexpr Camera marked{.width = 240, .height = 180, .yaw = 200, .pitch = 15, .roll = 10};
    static constexpr tpoint mark{170, 60};

    MarkedPanorama()
    {
        for (const Camera& camera : {Camera{.width = 240, .height = 180, .yaw = 160}, marked}) {
            const auto picture = [&] {
                return painted(camera.width, camera.height, [&](int x, int y) {
                    // The yaw tells the two cameras apart, so only the second photograph gets the
                    // mark, a disc of radius 10.
                    const bool inMark = camera.yaw == marked.yaw && std::hypot(x - mark.x, y - mark.y) < 10;
                    return inMark ? Pixel8{0, 0, 255, 0} : Pixel8{128, 128, 128, 0};
                });
            };
            auto* image = new InputImage(picture(), picture());
            image->projection.orientation = {camera.yaw, camera.pitch, camera.roll, camera.hfov};
            engine.images.addImage(image);
            // Inserting at the front reverses the order: the marked photograph is images[1] but
            // connectedImages[0], so a mix-up of the two indices shows.
            engine.connectedImages.insert(engine.connectedImages.begin(), image);
        }
        engine.status.processingStep = ProcessingStep::aligned;
        // The mark's pixel becomes a ray and then two angles in radians. The ray's y points down
        // while pitch counts upwards, hence the minus sign; yaw is wrapped into one full turn.
        const auto [x, y, z] = marked.ray(mark.x, mark.y);
        yaw = wrapAngle(std::atan2(x, z), twoPi);
        pitch = std::atan2(-y, std::hypot(x, z));
    }

    /// Paints until the live preview has reached its full resolution.
    void paintRefined()
    {
        view.paint(renderer);
        // Waits for level 0, the full resolution, painting again after each pause. Unblended
        // previews skip the loop. 2000 rounds of 5 ms bound the wait, so a preview that never
        // finishes makes the test fail and not hang.
        for (int i = 0; i < 2000 && previewType >= tPreviewType::linear &&
                        engine.previewBuffer->livePreview.getLastRenderLevel() != 0;
             ++i) {
            QThread::msleep(5);
            view.paint(renderer);
        }
        engine.cancelPreview();
        // One more paint, so that the window shows the state in which the preview was stopped.
        view.paint(renderer);
    }

    /// How far the middle of the red pixels lies from a window position.
    double markDistanceFrom(double expectedX, double expectedY) const
    {
        _tpointd sum;
        double count = 0;
        for (int y = 0; y < view.image.height(); ++y) {
            for (int x = 0; x < view.image.width(); ++x) {
                // The photographs' grey of 128 fails both conditions, so only the mark counts.
                if (qRed(view.at(x, y)) > 200 && qGreen(view.at(x, y)) < 70) {
                    sum = sum + _tpointd{x + 0.5, y + 0.5};
                    ++count;
                }
            }
        }
        // Without any red pixel this is 0 / 0, not a number, which fails EXPECT_LT and EXPECT_GT
        // alike: a missing mark cannot pass.
        return std::hypot(sum.x / count - expectedX, sum.y / count - expectedY);
    }

    PanoramaProject project{L"", 1, tPanoramaType::multiRow};
    PanoramaMultiRow& engine = static_cast<PanoramaMultiRow&>(*project.panorama());
    ViewRig view{project};
    // Tests change this to choose what the next paint shows. It has to stand before the renderer,
    // which is constructed with it.
    tPreviewType previewType = tPreviewType::unblended;
    Renderer3D renderer{&project, &view.props, previewType};
    double yaw = 0;
    double pitch = 0;
};

TEST_F(MarkedPanorama, FlatViewsShowAndPickTheMarkAtItsDirection)
{
    for (const bool spherical : {true, false}) {
        engine.setSphericalDisplay(spherical);
        view.show(tDisplayMode::view2D);
        // Looks a little past the mark, so that it does not lie in the middle of the window, where
        // a wrong scale would not show.
        renderer.viewTo(yaw + 0.2, pitch - 0.1, &view.props);
        // The horizontal range covers a full turn, so this is the number of pixels per radian.
        const double radius = view.props.getHorzBarRange() / twoPi;
        const double x = yaw * radius - view.props.getHorzBarPosition();
        // Measured from the top edge, which is the zenith in the spherical view and 80 degrees up
        // in the cylindrical one, where heights grow with the tangent.
        const double y = (spherical ? halfPi - pitch : std::tan(toRadians(80)) - std::tan(pitch)) * radius -
                         view.props.getVertBarPosition();
        for (const tPreviewType type : {tPreviewType::unblended, tPreviewType::linear, tPreviewType::multiBand}) {
            previewType = type;
            paintRefined();
            EXPECT_LT(markDistanceFrom(x, y), 2) << spherical << " " << int(type);
        }
        const ImageHit hit = renderer.renderer2D->window().getImageAt(engine.connectedImages, tInputSize::work,
                                                                      {int(x), int(y)}, true, true);
        // Index 0 counts within connectedImages, where the marked photograph comes first.
        EXPECT_EQ(hit.index, 0);
        EXPECT_LT(std::hypot(hit.pixel.x - mark.x, hit.pixel.y - mark.y), 2);

        double centreYaw, centrePitch, hfov, vfov;
        ASSERT_TRUE(renderer.getView(&centreYaw, &centrePitch, &hfov, &vfov, &view.props));
        // viewTo takes radians, getView returns degrees.
        EXPECT_NEAR(centreYaw, toDegrees(yaw + 0.2), 0.5);
    }
}

TEST_F(MarkedPanorama, FlatViewKeepsTheDirectionInItsMiddleWhenTheProjectionChanges)
{
    view.show(tDisplayMode::view2D);
    renderer.viewTo(yaw, pitch, &view.props);
    // The view is turned to the mark only once, above. Each change of projection has to carry the
    // direction over by itself, and an error that adds up would exceed the tolerance within the
    // five changes.
    for (const bool spherical : {false, true, false, true, false}) {
        engine.setSphericalDisplay(spherical);
        view.props.UpdateScrollBars();
        paintRefined();
        EXPECT_LT(markDistanceFrom(200, 150), 2) << spherical;
    }
}

TEST_F(MarkedPanorama, CameraTurnedToTheMarkShowsItInTheMiddle)
{
    view.show(tDisplayMode::view3D);
    renderer.viewTo(yaw, pitch, &view.props);
    for (const tPreviewType type : {tPreviewType::unblended, tPreviewType::multiBand}) {
        previewType = type;
        paintRefined();
        EXPECT_LT(markDistanceFrom(200, 150), 2) << int(type);
    }
}

TEST_F(MarkedPanorama, PostProcessingChangesThePictureButNotTheBackground)
{
    view.show(tDisplayMode::view3D);
    renderer.viewTo(yaw, pitch, &view.props);
    // Without saturation the mark turns grey, so red and green agree in the middle of the window.
    // Raised midtones lift the surrounding grey of 128 above 135, while the empty corner keeps its
    // exact colour.
    engine.options.hdrOptions.saturation = 0;
    engine.options.hdrOptions.midtones = 50;
    engine.postProcess.update();
    for (const tPreviewType type : {tPreviewType::unblended, tPreviewType::multiBand}) {
        previewType = type;
        paintRefined();
        EXPECT_NEAR(qRed(view.at(200, 150)), qGreen(view.at(200, 150)), 3) << int(type);
        EXPECT_GT(qRed(view.at(150, 170)), 135) << int(type);
        EXPECT_EQ(view.at(399, 0), EditorColors::editor_background) << int(type);
    }
}

TEST_F(MarkedPanorama, UnblendedPictureIsKeptUntilItIsInvalidated)
{
    view.show(tDisplayMode::view3D);
    renderer.viewTo(yaw, pitch, &view.props);
    view.paint(renderer);
    // Moves the marked photograph without telling the renderer, so the next paint still shows the
    // picture kept from the first one.
    engine.images[1]->projection.orientation.pitch += 10;
    view.paint(renderer);
    EXPECT_LT(markDistanceFrom(200, 150), 2);
    renderer.invalidate(VxRenderer::previewUpdateLevel::images);
    view.paint(renderer);
    EXPECT_GT(markDistanceFrom(200, 150), 10);
}

/// Draws a view into the fixture's canvas, optionally under a ceiling on the heap as the system refuses memory beyond
/// an address-space limit.
class CeilingHost final : public PRenderHost {
public:
    // The canvas holds a plain pointer to this host, so the host has to be destroyed before the
    // canvas; the destructor takes the pointer back.
    explicit CeilingHost(ViewRig& view) : view_(view) { view_.canvas.setRenderHost(this); }
    ~CeilingHost() { view_.canvas.setRenderHost(nullptr); }

    void renderCanvas(QImage* bitmap, QRect rect) override
    {
        // The ceiling covers the renderer's work alone and ends with this function, also when an
        // exception leaves it.
        std::optional<HeapCeiling> limit;
        if (ceiling)
            limit.emplace(*ceiling);
        renderer->render(view_.props.panorama(), &view_.props, bitmap, rect);
    }
    void updateScrollBars() override {}

    /// What the canvas shows after a paint event.
    QImage paint()
    {
        // repaint runs the paint event before it returns, so the bitmap is up to date on the next
        // line.
        view_.canvas.viewport()->repaint();
        return view_.canvas.getBitmap()->copy();
    }

    // Must be set before the first paint, as renderCanvas uses it unchecked.
    std::unique_ptr<Renderer3D> renderer;
    std::optional<int64_t> ceiling;

private:
    ViewRig& view_;
};

TEST_F(MarkedPanorama, APaintThatRunsOutOfMemoryLeavesTheViewToBeDrawnAgain)
{
    // Where the memory ran out while a view was drawn, the paint event let the failure out and the program ended. The
    // window keeps what it has, and the next paint with enough memory draws the whole view again.
    if (!HeapPeak::measures())
        GTEST_SKIP() << "this build does not count its heap";
    CeilingHost host(view);
    // A new renderer makes all of its buffers in its first paint.
    const auto renew = [&] {
        host.renderer = std::make_unique<Renderer3D>(&project, &view.props, previewType);
        host.renderer->viewTo(yaw, pitch, &view.props);
    };
    // The same wait as in paintRefined, but through the canvas's own paint event, which is where a
    // failed paint has to be survived.
    const auto refined = [&] {
        host.paint();
        for (int i = 0; i < 2000 && previewType >= tPreviewType::linear &&
                        engine.previewBuffer->livePreview.getLastRenderLevel() != 0;
             ++i) {
            QThread::msleep(5);
            host.paint();
        }
        engine.cancelPreview();
        return host.paint();
    };
    const std::pair<tDisplayMode, tPreviewType> views[] = {{tDisplayMode::view2D, tPreviewType::unblended},
                                                           {tDisplayMode::view2D, tPreviewType::linear},
                                                           {tDisplayMode::view3D, tPreviewType::unblended},
                                                           {tDisplayMode::view3D, tPreviewType::linear},
                                                           {tDisplayMode::thumbnails, tPreviewType::unblended}};
    for (const auto& [mode, type] : views) {
        SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", preview " << int(type));
        view.show(mode);
        previewType = type;
        renew();
        const QImage whole = refined();
        int cutShort = 0;
        // Doubles from 16 bytes to 8 MiB, 20 sizes, so that memory runs out at different points of
        // the paint.
        for (int64_t ceiling = 16; ceiling < 16 << 20; ceiling *= 2) {
            SCOPED_TRACE(testing::Message() << ceiling << " bytes");
            renew();
            // Masks left over from the previous round would spare this paint their allocation.
            engine.previewBuffer->invalidateMasks();
            // Black stands for a window that was not drawn, so an abandoned paint cannot pass for
            // a whole one by showing the old picture.
            view.canvas.getBitmap()->fill(Qt::black);
            host.ceiling = ceiling;
            const QImage limited = host.paint();
            // The recovery below has to run with unlimited memory.
            host.ceiling.reset();
            cutShort += limited != whole;
            ASSERT_TRUE(refined() == whole);
        }
        // At least one limited paint must have differed from the whole picture, or the recovery
        // would have had nothing to repair.
        EXPECT_GT(cutShort, 0);
    }
}

TEST_F(MarkedPanorama, CropLimitsFollowThePointerButNeverCross)
{
    view.show(tDisplayMode::view2D);
    Renderer2D& flat = *renderer.renderer2D;
    flat.viewTo(pi, 0);
    flat.moveCropBand(100, Renderer2D::leftLimit);
    flat.moveCropBand(40, Renderer2D::upperLimit);
    // Asks for column 20, left of the left limit at 100. The right limit stops short of it and a
    // span of 0.5 remains.
    flat.moveCropBand(20, Renderer2D::rightLimit);
    _tpointd from, to;
    flat.getCropBand(from, to, Renderer2D::leftEdge);
    // The band runs through the middle of the pixel, hence the half.
    EXPECT_NEAR(from.x, 100.5, 0.01);
    EXPECT_NEAR(from.y, 40.5, 0.01);
    EXPECT_DOUBLE_EQ(engine.cropSection.hSpan(), 0.5);
}

TEST_F(MarkedPanorama, EveryViewCopesWithoutConnectedImages)
{
    engine.connectedImages.clear();
    for (const tDisplayMode mode : {tDisplayMode::view2D, tDisplayMode::view3D, tDisplayMode::thumbnails}) {
        view.show(mode);
        view.paint(renderer);
        EXPECT_EQ(view.at(200, 290), EditorColors::editor_background);
    }
    EXPECT_FALSE(renderer.thumbnailRenderer->isConnected(0));
    // The cloud keeps a usable height even with nothing to lay out.
    EXPECT_GT(engine.cloudLayoutSize.height, 0);
}

TEST(Overview, StrayImageStandsAboveTheCloudAndEverythingCanBeHit)
{
    std::vector<Camera> cameras = smallRow();
    // Becomes image 0, a copy of the first camera turned almost straight down. It connects to none
    // of the others, so 3 of the 4 images remain connected.
    cameras.insert(cameras.begin(), cameras.front())->pitch = -85;
    SceneProject scene(ProcessingStep::exposureCorrected, cameras);
    ASSERT_EQ(scene.engine.connectedImages.size(), 3u);
    ViewRig view(scene.project, {1200, 1000});
    view.show(tDisplayMode::thumbnails);
    ThumbnailRenderer overview, second;
    // No such link exists; a stale index must not disturb the paint.
    overview.hoverEdge = 99;
    overview.render(&scene.engine, &view.props, view.image);
    second.render(&scene.engine, &view.props, view.image);

    const auto place = [&](int index) { return overview.getThumbPosition(&scene.engine, index); };
    // Returns twice the centre, as the sum of opposite edges, so that nothing is rounded early.
    // Callers divide by 2, or by 4 after adding two of them.
    const auto centre = [&](int index) {
        return tpoint{place(index).left + place(index).right, place(index).top + place(index).bottom};
    };
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(overview.hitsThumb(centre(index).x / 2, centre(index).y / 2, &scene.engine, &view.props), index);
        // Two renderers have to arrive at the same places from the same images.
        EXPECT_EQ(place(index), second.getThumbPosition(&scene.engine, index));
        // True for images 1 to 3, which all lie below the stray one, and false for image 0
        // compared with itself.
        EXPECT_EQ(place(index).top > place(0).bottom, index > 0);
    }
    int link = 0;
    for (const VxMatching::MatchingImgPair* pair : *scene.engine.getLargestImgSet()) {
        const tpoint middle = centre(pair->image1) + centre(pair->image2);
        int a, b;
        // Links are numbered in the order of the set, and each is hit halfway between its two
        // thumbnails.
        EXPECT_EQ(overview.hitsEdge(middle.x / 4, middle.y / 4, &scene.engine, &a, &b), link++);
        EXPECT_TRUE(pair->joins(a, b));
    }
}

TEST(Overview, ALayoutThatRunsOutOfMemoryIsMadeAgainAtTheNextPaint)
{
    // The links were taken before the layout made for them, so that after a layout that ran out of memory the cloud
    // kept its old places for the new links.
    if (!HeapPeak::measures())
        GTEST_SKIP() << "this build does not count its heap";
    SceneProject scene(ProcessingStep::exposureCorrected);
    ViewRig view(scene.project, {1200, 1000});
    view.show(tDisplayMode::thumbnails);
    // A reference to the scene's own list, so the changes below are what the renderers see.
    std::vector<VxMatching::MatchingImgPair*>& links = scene.engine.getLargestImgSet()->pairs;
    ASSERT_GT(links.size(), 1u);
    const std::vector<VxMatching::MatchingImgPair*> allLinks = links;
    int cutShort = 0;
    // Steps of at least 16 bytes, later of a quarter (64, 80, 100, 125), are finer than doubling
    // and reach more of the separate allocations of a layout.
    for (int64_t ceiling = 0; ceiling < 1 << 20; ceiling += std::max<int64_t>(16, ceiling / 4)) {
        SCOPED_TRACE(testing::Message() << ceiling << " bytes");
        links = allLinks;
        ThumbnailRenderer overview, fresh;
        overview.render(&scene.engine, &view.props, view.image);
        // One link fewer than in the paint before calls for a new layout, which then runs under
        // the ceiling.
        links.pop_back();
        try {
            // Declared inside the try block, so the ceiling is already lifted when the exception
            // is handled.
            const HeapCeiling limit(ceiling);
            overview.render(&scene.engine, &view.props, view.image);
        } catch (const std::bad_alloc&) {
            ++cutShort;
        }
        overview.render(&scene.engine, &view.props, view.image);
        fresh.render(&scene.engine, &view.props, view.image);
        // The fresh renderer has seen only the shortened list. Equal places show that nothing of
        // the old or the interrupted layout was kept.
        for (int index = 0; index < scene.engine.images.size(); ++index)
            EXPECT_EQ(overview.getThumbPosition(&scene.engine, index), fresh.getThumbPosition(&scene.engine, index));
    }
    // The list still lacks its last link from the final round; the scene gets it back before it is
    // destroyed.
    scene.engine.getLargestImgSet()->pairs = allLinks;
    EXPECT_GT(cutShort, 0);
}

TEST(Overview, ErrorsRunFromGreenToRed)
{
    EXPECT_EQ(ThumbnailRenderer::getRMSERColor(0.3), 0x00FF00u);
    // Midway, red and green each have half strength.
    EXPECT_EQ(ThumbnailRenderer::getRMSERColor(1.2), 0x808000u);
    EXPECT_EQ(ThumbnailRenderer::getRMSERColor(2.5), 0xFF0000u);
}

TEST(Overview, AHeapOfThumbnailsIsSpreadUntilNoneOverlap)
{
    constexpr double spacing = 240;
    // The first node is far from all others and must not be moved. The second shares its place
    // with the first one added below, so two nodes without any direction between them have to be
    // parted as well.
    std::vector<_tpointd> nodes{{-1e5, 0}, {0, 0}};
    for (int i = 0; i < 200; ++i)
        nodes.push_back({i % 17 * 60.0, i % 13 * 50.0});
    cloud_arrange(nodes, spacing);

    EXPECT_EQ(nodes[0], (_tpointd{-1e5, 0}));
    for (size_t a = 0; a < nodes.size(); ++a)
        for (size_t b = 0; b < a; ++b)
            ASSERT_GE(std::max(std::abs(nodes[a].x - nodes[b].x), std::abs(nodes[a].y - nodes[b].y)), spacing);
}

TEST(Overview, CrowdedNodesAreDrivenApart)
{
    std::vector<_tpointd> nodes{{0, 0}, {2, 0}, {0, 0}};
    // Nodes 0 and 2 start at the same point. The last link has an end of -1, which names no node
    // and has to be tolerated.
    fruchterman_reingold(1024, 512, nodes, {3, {-1, -1, -1, -1}}, {{0, 1}, {1, 2}, {-1, 2}}, cloudNodeRadius);
    for (size_t i = 0; i < nodes.size(); ++i) {
        // With three nodes, each one and its successor, wrapping round at the end, make up all the
        // pairs.
        const _tpointd gap = nodes[i] - nodes[(i + 1) % nodes.size()];
        EXPECT_GT(std::hypot(gap.x, gap.y), 2 * cloudNodeRadius);
    }
}

} // namespace
} // namespace vlx::test
