/*
 * Drives a multi row panorama through its thumbnails, the 3D camera view and the 2D map, with real
 * events on the canvas viewport. enter() aligns the project and opens an edit mode in one of the
 * views; face() then turns the view so that a chosen image lies in the middle. Drag tests note
 * which image or layer pixel is under the mouse before the press and expect the same pixel under
 * the mouse at the end, which checks the handlers without repeating their projection maths.
 */
#include "model/project/editor_helper.h"
#include "support/main_window.h"
#include "support/mouse.h"
#include "support/pano_images.h"
#include "ui/mouse/multi_row/mouse_3d_handler.h"
#include "ui/preview/renderer_3d.h"
#include "ui/shell/pano_scroll_canvas.h"

#include <QTest>
#include <gtest/gtest.h>

namespace vlx::test {
namespace {

class MultiRowMouse : public ::testing::Test {
protected:
    /// Aligns three images and lists the connected ones in another order than the project does.
    void enter(tPanoEditMode mode, tDisplayMode view)
    {
        window.advanceTo(ProcessingStep::aligned);
        project().setPreviewType(static_cast<tPreviewType>(1));
        engine().cancelPreview();
        ASSERT_EQ(engine().connectedImages.size(), 3u);
        // Image 0 of the project now has index 1 among the connected images, so code that mixes up
        // the two kinds of index gives a wrong result. The preview is cancelled before the list is
        // replaced.
        engine().connectedImages = {engine().images[2], engine().images[0], engine().images[1]};
        ASSERT_TRUE(project().enterEditMode(mode, 0));
        project().showTab(view);
        project().showInfoPanel(false);
        settle();
    }

    MDIChildWin& project() { return window.project(); }
    PanoramaMultiRow& engine() { return *project().multiRow(); }
    Renderer3D& renderer() { return *project().renderer3D(); }
    QWidget* viewport() { return project().canvas()->viewport(); }
    QPoint middle() { return viewport()->rect().center(); }

    /// Turns the view to an image.
    void face(int image)
    {
        const _ImageOrientation& orientation = engine().images[image]->projection.orientation;
        // Orientations are kept in degrees, while the renderer takes radians.
        renderer().viewTo(toRadians(orientation.yaw), toRadians(orientation.pitch), project().displayProps());
        window.view();
    }

    std::vector<_ImageOrientation> orientations()
    {
        std::vector<_ImageOrientation> all;
        for (const InputImage* image : engine().images)
            all.push_back(image->projection.orientation);
        return all;
    }

    std::unique_ptr<ViewGeometry> geometry()
    {
        const DisplayProps& props = *project().displayProps();
        // The mapping matches the tab on show. It is built for each query so that it reflects the
        // camera and scroll position of that moment.
        return project().currentTab() == tDisplayMode::view3D ? ViewGeometry::ofCamera(props, *renderer().camera)
                                                              : ViewGeometry::ofMap(props);
    }

    _tpointd pixelOf(int image, QPoint position)
    {
        // The list holds just the one image, so an overlapping neighbour cannot answer in its
        // place.
        return geometry()->imageAt({engine().images[image]}, {position.x(), position.y()}).pixel;
    }

    QPoint thumbnail(int image)
    {
        window.view();
        const trect rect =
            project().displayProps()->addScroll2Img(renderer().thumbnailRenderer->getThumbPosition(&engine(), image));
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    void turnWheel(int delta)
    {
        // The turn goes in as the angle delta, where 120 is one notch, and the pixel delta stays
        // empty. sendEvent() delivers at once, so the effect can be checked right after the call.
        QWheelEvent event(middle(), viewport()->mapToGlobal(middle()), {}, {0, delta}, {}, {}, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(viewport(), &event);
    }

    MainWindow window;
};

class BothViews : public MultiRowMouse, public ::testing::WithParamInterface<tDisplayMode> {};
// Index 0 in the test names is the 3D view and index 1 the 2D map.
INSTANTIATE_TEST_SUITE_P(MultiRowMouse, BothViews, ::testing::Values(tDisplayMode::view3D, tDisplayMode::view2D));

TEST_F(MultiRowMouse, SelectedThumbnailsAreDraggedTogetherAndARangeIsNoDrop)
{
    window.import();
    project().showInfoPanel(false);
    const std::vector<InputImage*> before(engine().images.begin(), engine().images.end());
    Mouse mouse(viewport());

    mouse.click(thumbnail(0));
    // The Shift click extends the selection from image 0 to image 1. Though pressed on another
    // thumbnail than the first click, it must not count as a drop, so the order stays.
    Mouse(viewport(), Qt::LeftButton, Qt::ShiftModifier).click(thumbnail(1));
    EXPECT_EQ(project().edit()->selected(), 2);
    EXPECT_TRUE(std::ranges::equal(engine().images, before));

    // A press on a selected thumbnail takes the whole selection along: images 0 and 1 land behind
    // image 2 and keep their order.
    mouse.drag(thumbnail(0), thumbnail(2));
    EXPECT_TRUE(std::ranges::equal(engine().images, std::vector{before[2], before[0], before[1]}));

    mouse.click(viewport()->rect().bottomRight());
    EXPECT_EQ(project().edit()->selected(), 0);
    EXPECT_EQ(project().edit()->currentIndex(), -1);
}

TEST_F(MultiRowMouse, AnUnassignedImageDroppedOnAnotherJoinsThePanoramaThere)
{
    std::vector<Camera> cameras = row({.width = 400, .height = 300, .hfov = 50}, 4, 30);
    // Turned away from the rest, the last image finds no partner, so alignment connects three of
    // the four.
    cameras.back().yaw = 200;
    window.import(cameras);
    window.advanceTo(ProcessingStep::aligned);
    project().showTab(tDisplayMode::thumbnails);
    project().showInfoPanel(false);
    ASSERT_EQ(engine().connectedImages.size(), 3u);

    Mouse(viewport()).drag(thumbnail(3), thumbnail(1));
    EXPECT_EQ(orientations()[3], orientations()[1]);
    // The dropped image has the target's orientation at once, but the change to alignment mode is
    // checked after the pending work has run.
    settle();
    ASSERT_EQ(project().editMode(), tPanoEditMode::alignment);
    // at() throws for an index of -1, so a missing current image fails the test instead of reading
    // outside the list.
    EXPECT_EQ(engine().connectedImages.at(project().edit()->currentIndex()), engine().images[3]);
}

TEST_P(BothViews, ADragMovesOnlyThePressedImageAndKeepsItsGripUnderTheMouse)
{
    enter(tPanoEditMode::alignment, GetParam());
    face(0);
    const std::vector<_ImageOrientation> before = orientations();
    const QPoint from = middle() + QPoint(-15, 10), to = from + QPoint(-40, -30);
    // The pressed pixel lies off the middle of the image, so a handler that centred the image on
    // the mouse would be noticed.
    const _tpointd grip = pixelOf(0, from);

    Mouse(viewport()).drag(from, to);
    EXPECT_NEAR(pixelOf(0, to).x, grip.x, 1.5);
    EXPECT_NEAR(pixelOf(0, to).y, grip.y, 1.5);
    EXPECT_EQ(orientations()[1], before[1]);
    EXPECT_EQ(orientations()[2], before[2]);
    EXPECT_EQ(project().edit()->currentIndex(), 1);
}

TEST_P(BothViews, ACornerTurnsTheImageWithTheMouse)
{
    enter(tPanoEditMode::alignment, GetParam());
    face(0);
    QPoint corner = middle();
    // Walks from the middle to the upper left in steps of a 4 to 3 diagonal until the pixel column
    // is 20 or less, which finds a place near the corner at the scale of either view.
    for (double scale = 1; pixelOf(0, corner).x > 20; ++scale)
        corner = middle() - QPoint(qRound(scale), qRound(scale * 0.75));
    const QPoint arm = corner - middle();
    const double roll = orientations()[0].roll;

    Mouse mouse(viewport());
    mouse.press(corner);
    // Passes through the turning centre, where the mouse has no direction from it; the turn must
    // come through this intact.
    mouse.move(middle());
    // Swapping the parts and negating one turns the arm by 90 degrees clockwise on screen: (-40,
    // -30) becomes (30, -40).
    mouse.move(middle() + QPoint(-arm.y(), arm.x()));
    mouse.release(middle());
    // The remainder removes a full turn: from 300 to 30 degrees the difference is -270, which
    // becomes 90.
    EXPECT_NEAR(std::remainder(orientations()[0].roll - roll, 360), 90, 3);
}

TEST_P(BothViews, ALayerFollowsTheMouseAndGrowsByItsEdge)
{
    enter(tPanoEditMode::graphics, GetParam());
    LayerImages& layers = *engine().layerImages;
    layers.addImage(std::make_unique<InputImage>(plain(200, 200, Pixel8{0, 0, 255, 0})), L"logo.png", 0.5, 0.5, 0.08);
    // Half a turn faces the middle of the panorama, where the layer was placed with 0.5 and 0.5.
    renderer().viewTo(pi, 0, project().displayProps());
    window.view();
    const auto pointAt = [&](QPoint position) { return geometry()->layerAt({position.x(), position.y()}).point; };
    const QPoint target = middle() + QPoint(30, -20);
    const _tpointd grip = pointAt(middle());

    Mouse mouse(viewport());
    mouse.drag(middle(), target);
    EXPECT_NEAR(pointAt(target).x, grip.x, 3);
    EXPECT_NEAR(pointAt(target).y, grip.y, 3);

    QPoint edge = target;
    // Searches to the left until the point is within 6 of the layer's 200 pixels, close enough to
    // its edge to be caught there.
    while (pointAt(edge).x > 6)
        --edge.rx();
    // One and a half times the distance from the centre has to give one and a half times the
    // scale: 0.08 becomes 0.12.
    mouse.drag(edge, target + (edge - target) * 1.5);
    EXPECT_NEAR(layers.getImageList()[0].scale, 0.12, 0.01);
}

TEST_P(BothViews, ACornerTurnsALayerWithTheMouse)
{
    enter(tPanoEditMode::graphics, GetParam());
    LayerImages& layers = *engine().layerImages;
    layers.addImage(std::make_unique<InputImage>(plain(200, 200, Pixel8{0, 0, 255, 0})), L"logo.png", 0.5, 0.5, 0.08);
    _LayerImage& layer = layers.getImageList()[0];
    layer.image->projection.orientation = {180, 0, 0, 30};
    renderer().viewTo(pi, 0, project().displayProps());
    window.view();
    const auto pointAt = [&](QPoint position) { return geometry()->layerAt({position.x(), position.y()}).point; };
    const QPoint centre = middle();

    for (const bool spherical : {false, true}) {
        layer.isSpherical = spherical;
        QPoint corner;
        // The search starts from the centre in both passes because the first one has already
        // turned the layer.
        while (pointAt(centre + corner).x > 10)
            corner -= QPoint(1, 1);
        // Straight above the centre at the same distance as the grip: (-40, -40) leads to (0,
        // -57). The drag is thus a turn without a change of size.
        const QPoint turned(0, qRound(corner.y() * std::numbers::sqrt2));
        const _tpointd grip = pointAt(centre + corner);
        Mouse(viewport()).drag(centre + corner, centre + turned);
        EXPECT_NEAR(pointAt(centre + turned).x, grip.x, 6) << spherical;
        EXPECT_NEAR(pointAt(centre + turned).y, grip.y, 6) << spherical;
        EXPECT_NEAR(pointAt(centre).x, 100, 6) << spherical;
    }
}

TEST_F(MultiRowMouse, AHorizonDragTurnsThePanoramaAsAWhole)
{
    enter(tPanoEditMode::horizon, tDisplayMode::view2D);
    face(1);
    // The angle between the viewing directions of images 0 and 2. It stays the same when the
    // panorama turns as a rigid whole, and changes when an image moves alone.
    const auto spread = [&] {
        const std::vector<_ImageOrientation> all = orientations();
        return angleBetween(directionAt(all[0].yaw, all[0].pitch), directionAt(all[2].yaw, all[2].pitch));
    };
    const double spreadBefore = spread();
    const _tpointd grip = pixelOf(1, middle());
    const QPoint target = middle() + QPoint(35, -45);

    Mouse mouse(viewport());
    mouse.press(middle());
    mouse.move(middle());
    mouse.move(target);
    mouse.release(target);
    EXPECT_NEAR(spread(), spreadBefore, 1e-6);
    EXPECT_NEAR(pixelOf(1, target).x, grip.x, 1.5);
    EXPECT_NEAR(pixelOf(1, target).y, grip.y, 1.5);

    globalConfig.horizonDragHorizontal = true;
    const _ImageOrientation before = orientations()[0];
    // With the switch on, the 45 pixels upwards have no effect on the pitch, while the 35 to the
    // right still raise the yaw.
    mouse.drag(middle(), target);
    EXPECT_NEAR(orientations()[0].pitch, before.pitch, 1e-6);
    EXPECT_GT(orientations()[0].yaw, before.yaw + 1);
}

TEST_F(MultiRowMouse, ACropEdgeIsCaughtWithinThreePixels)
{
    enter(tPanoEditMode::finish, tDisplayMode::view2D);
    const auto upperEdge = [&] {
        _tpointd from, to;
        renderer().renderer2D->getCropBand(from, to, Renderer2D::upperEdge);
        return QPoint(int(from.x + to.x) / 2, int(from.y));
    };
    const QPoint edge = upperEdge();
    // Four pixels beside the edge is a miss and must leave it in place. This comes first, as the
    // drag after it moves the edge.
    Mouse(viewport()).drag(edge + QPoint(0, 4), edge + QPoint(0, 30));
    EXPECT_EQ(upperEdge(), edge);
    Mouse(viewport()).drag(edge + QPoint(0, 3), edge + QPoint(0, 30));
    // The edge goes to the mouse itself: pressed 3 pixels below and released at 30, it ends at 30
    // and not at 27.
    EXPECT_NEAR(upperEdge().y(), edge.y() + 30, 1);
}

TEST_F(MultiRowMouse, TheCameraTurnsWhileAButtonIsHeldAndZoomsWithTheWheel)
{
    enter(tPanoEditMode::none, tDisplayMode::view3D);
    VirtualCamera& camera = *renderer().camera;
    camera.setCamera(100, 0, 0, 100);
    turnWheel(120);
    EXPECT_NEAR(camera.fov, 100 / 1.048, 1e-9);

    // An offset of 100 to the right raises the yaw by 10 degrees, and 50 upwards raises the pitch
    // by 5.
    steer(camera, {100, -50}, 1);
    EXPECT_NEAR(camera.yaw, 110, 1e-9);
    EXPECT_NEAR(camera.pitch, 5, 1e-9);

    Mouse mouse(viewport());
    mouse.press(middle());
    mouse.move(middle() + QPoint(100, 0));
    // The mouse rests here, so the yaw can grow further only if the camera goes on turning by
    // itself while the button is held. qWaitFor() keeps events running until then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return camera.yaw > 110.1; }));
    mouse.release(middle());
    const double yaw = camera.yaw;
    // Gives a turn that wrongly went on after the release time to show; the yaw must then be
    // exactly the same.
    QTest::qWait(60);
    EXPECT_EQ(camera.yaw, yaw);
}

TEST(SteeringCursor, IsStraightNearAnAxisAndDiagonalElsewhere)
{
    using enum CursorShape;
    // Near an axis means about 4 to 1: (41, 10) is straight but (40, 10) is diagonal. Downwards
    // the exact ratio still counts as straight, as (10, 40) shows, while (-11, 40) does not. No
    // offset gives the cursor for moving in all directions.
    const std::pair<tpoint, CursorShape> cases[]{{{0, 0}, moveAll},    {{41, 10}, right},     {{40, 10}, rightDown},
                                                 {{10, 40}, down},     {{-11, 40}, leftDown}, {{-41, -10}, left},
                                                 {{-20, -20}, leftUp}, {{0, -1}, up},         {{20, -20}, rightUp}};
    for (const auto& [offset, shape] : cases)
        EXPECT_EQ(steeringCursor(offset), shape) << offset.x << ", " << offset.y;
}

} // namespace
} // namespace vlx::test
