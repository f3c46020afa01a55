/*
 * Drives the flat view of a single row panorama with synthetic mouse events on the canvas viewport
 * and checks what they leave in the project's data. The fixture first brings the project to the
 * needed stage: imported, stitched in an edit mode, or rendered. Places are given in image or
 * overlap coordinates and turned into viewport pixels from the current layout, so they have to be
 * worked out again once a drag has moved something.
 */
#include "model/project/editor_helper.h"
#include "model/single_row/panorama_single_row.h"
#include "support/main_window.h"
#include "support/mouse.h"
#include "support/pano_images.h"
#include "ui/mouse/flat_view/hotspots_handler.h"
#include "ui/mouse/flat_view/scroll_handler.h"
#include "ui/mouse/objects/view_geometry.h"
#include "ui/preview/preview_renderer.h"
#include "ui/preview/renderer_2d.h"
#include "ui/shell/pano_scroll_canvas.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

class FlatViewMouse : public ::testing::Test {
protected:
    void importRow()
    {
        // The task is set before the import because row() casts the resulting panorama to a single
        // row and throws std::bad_cast for another kind.
        window->setTask(VexloraQT::singleRowTask);
        window.import();
        project().showInfoPanel(false);
    }

    void enterStitched(tPanoEditMode mode)
    {
        importRow();
        row().options.config.focalLength = row().options.config.presetFocalLength = 38.6;
        ASSERT_TRUE(row().Stitch(/*is360=*/false));
        enter(mode);
    }

    void enter(tPanoEditMode mode)
    {
        ASSERT_TRUE(project().enterEditMode(mode, 0));
        // At this zoom level one viewport pixel is one image pixel, so mouse distances can be
        // compared with layout values directly.
        project().ZoomTo(0);
        project().showInfoPanel(false);
        settle();
    }

    MDIChildWin& project() { return window.project(); }
    singlerow::PanoramaSingleRow& row() { return dynamic_cast<singlerow::PanoramaSingleRow&>(*project().panorama()); }
    DisplayProps& props() { return *project().displayProps(); }
    QWidget* viewport() { return project().canvas()->viewport(); }
    QPoint onScreen(double x, double y) { return {props().img2winX(int(x)), props().img2winY(int(y))}; }

    /// A point in the coordinates of an overlap.
    QPoint inOverlap(int index, int x, int y)
    {
        const singlerow::SingleRowInfo &left = row().images.workImg(index)->info,
                                       &right = row().images.workImg(index + 1)->info;
        // An overlap begins at the left edge of its right image and at the lower of the two upper
        // edges: with tops at 0 and 12, y = 100 lands on row 112.
        return onScreen(right.posX + x, std::max(left.posY, right.posY) + y);
    }

    MainWindow window;
};

TEST_F(FlatViewMouse, ThumbnailsAreSelectedByClicksAndReorderedByADrag)
{
    importRow();
    std::vector<trect> rects;
    PreviewRenderer::getImgSelectPositions(&rects, &row(), &props());
    const auto thumbnail = [&](int i) { return QPoint((rects[i].left + rects[i].right) / 2, rects[i].top + 10); };
    const std::vector<InputImage*> before(row().images.begin(), row().images.end());
    Mouse mouse(viewport());

    // A drag of a sixteenth of the width still counts as a click: the order stays, and image 0
    // starts the range that the Shift click extends to three images.
    mouse.drag(thumbnail(0), thumbnail(0) + QPoint(rects[0].width() / 16, 0));
    Mouse(viewport(), Qt::LeftButton, Qt::ShiftModifier).click(thumbnail(2));
    EXPECT_EQ(project().edit()->selected(), 3);
    Mouse(viewport(), Qt::LeftButton, Qt::ControlModifier).click(thumbnail(1));
    EXPECT_FALSE(before[1]->selected);
    EXPECT_EQ(project().edit()->currentIndex(), -1);
    EXPECT_TRUE(std::ranges::equal(row().images, before));

    mouse.press(thumbnail(0));
    mouse.move(thumbnail(0) + QPoint(rects[0].width() / 4, 0));
    mouse.move(thumbnail(1) + QPoint(5, 0));
    mouse.release(thumbnail(1));
    EXPECT_TRUE(std::ranges::equal(row().images, std::vector{before[1], before[0], before[2]}));
}

TEST_F(FlatViewMouse, AnOverlapFollowsTheMouseWithinItsLimits)
{
    enterStitched(tPanoEditMode::alignment);
    Mouse mouse(viewport());
    mouse.click(inOverlap(1, 20, 100));
    ASSERT_EQ(project().edit()->currentOverlap(), 1);

    const PanoImage& right = *row().images.workImg(2);
    const singlerow::SingleRowInfo before = right.info;
    // Both ends are worked out before the press, so a drag starts 10 pixels inside the overlap
    // wherever the last one left it.
    const auto dragBy = [&](int dx, int dy) { mouse.drag(inOverlap(1, 10, 100), inOverlap(1, 10 + dx, 100 + dy)); };
    dragBy(7, 3);
    EXPECT_EQ(right.info.overlapWidth, before.overlapWidth - 7);
    EXPECT_EQ(right.info.offsetY, before.offsetY + 3);
    dragBy(900, 900);
    // Moving the right image to the right narrows the overlap, which keeps at least 17 pixels, and
    // the vertical offset stops at a tenth of the height.
    EXPECT_EQ(right.info.overlapWidth, 17);
    EXPECT_EQ(right.info.offsetY, right.height() / 10);
    dragBy(-900, -900);
    // The largest overlap is taken from the width before cropping: 900 pixels with 50 cropped on
    // both sides count as 1000 and allow 850.
    EXPECT_EQ(right.info.overlapWidth, (right.width() + right.info.cropLeft + right.info.cropRight) * 85 / 100);
    EXPECT_EQ(right.info.offsetY, -right.height() / 10);
}

TEST_F(FlatViewMouse, SelectedTilesAreShiftedTogetherAndAClickLeavesOne)
{
    enterStitched(tPanoEditMode::details);
    singlerow::Overlap& overlap = *row().overlaps[0];
    ASSERT_GE(overlap.tiles.size(), 2u);
    // The tile places are read from this copy, so the points stay the same while the drag changes
    // the live tiles.
    const std::vector<_tileoffset> before = overlap.tiles;
    const auto tile = [&](int i) { return inOverlap(0, before[i].tile.left + 3, before[i].tile.top + 3); };

    Mouse mouse(viewport());
    mouse.click(tile(0));
    Mouse(viewport(), Qt::LeftButton, Qt::ControlModifier).click(tile(1));
    // A press on a tile that is already selected keeps the selection, so both tiles move. Offsets
    // run against the mouse: 2 to the right and 1 up become -2 and 1.
    mouse.drag(tile(1), tile(1) + QPoint(2, -1));
    EXPECT_EQ(overlap.activeTiles, (std::vector{0, 1}));
    for (const int i : {0, 1})
        EXPECT_EQ(overlap.tiles[i].offset, (before[i].offset + tpoint{-2, 1}));
    mouse.click(tile(1));
    EXPECT_EQ(overlap.activeTiles, std::vector{1});
}

TEST_F(FlatViewMouse, BlendEdgesStayApartAndInsideTheOverlap)
{
    enterStitched(tPanoEditMode::blendTransitions);
    const singlerow::Overlap& overlap = *row().overlaps[0];
    Mouse mouse(viewport());
    mouse.drag(inOverlap(0, overlap.blendEnd + 3, 100), inOverlap(0, 900, 100));
    EXPECT_EQ(overlap.blendEnd, overlap.width);
    // The start edge stops one pixel before the end edge: in an overlap 200 wide they finish at
    // 199 and 200.
    mouse.drag(inOverlap(0, overlap.blendStart, 100), inOverlap(0, 900, 100));
    EXPECT_EQ(overlap.blendStart, overlap.width - 1);
    // With the edges a pixel apart, a press on the start edge must still take that one.
    mouse.drag(inOverlap(0, overlap.blendStart, 100), inOverlap(0, 10, 100));
    EXPECT_EQ(overlap.blendStart, 10);
}

TEST_F(FlatViewMouse, ACropEdgeCrossesItsOppositeACornerTurnsAndACircleHasASeam)
{
    enterStitched(tPanoEditMode::finish);
    const _tRotatedRect upright{{{{100, 50}, {500, 50}, {500, 150}, {100, 150}}}};
    // Refers to the live crop rectangle, which the assignments below reset in place, so the
    // reference stays good throughout the test.
    auto& corners = (row().cropRect = upright).corners;
    Mouse mouse(viewport());

    mouse.press(onScreen(300, 50));
    // This is already past the lower edge at 150, so the dragged edge must become the lower one
    // and the next move must carry on with it. The old lower edge ends up as the upper one.
    mouse.move(onScreen(300, 180));
    mouse.move(onScreen(300, 200));
    mouse.release(onScreen(300, 200));
    EXPECT_NEAR(corners[cornerTopLeft].y, 150, 1e-6);
    EXPECT_NEAR(corners[cornerBottomRight].y, 200, 1e-6);

    row().cropRect = upright;
    mouse.drag(onScreen(500, 50), onScreen(500, 90));
    // Seen from the middle (300, 100), the mouse turns by about 11 degrees, which lowers the right
    // end of a 400 wide edge by about 78 against the left. The width stays because a corner turns
    // without resizing.
    EXPECT_GT(corners[cornerTopRight].y, corners[cornerTopLeft].y + 50);
    EXPECT_NEAR(row().cropSize().x, 400, 1e-6);

    row().cropRect = upright;
    // In a full circle the right edge becomes the seam, counted from the left crop edge: 220 - 100
    // = 120. It stops at the crop width of 400 and leaves the corners alone.
    row().options.config.is360 = true;
    mouse.drag(onScreen(500, 100), onScreen(220, 100));
    EXPECT_EQ(row().seamOffset, 120);
    mouse.drag(onScreen(220, 100), onScreen(700, 100));
    EXPECT_EQ(row().seamOffset, 400);
    EXPECT_EQ(corners, upright.corners);
}

TEST_F(FlatViewMouse, AClickPicksTheImageForExposureCorrection)
{
    enterStitched(tPanoEditMode::exposure);
    const PanoImage& last = *row().images.workImg(2);
    // Ten pixels from the right edge of the last image lies outside its overlap with the
    // neighbour, so the choice is unambiguous.
    Mouse(viewport()).click(onScreen(last.info.posX + last.width() - 10, last.info.posY + 100));
    EXPECT_EQ(project().edit()->currentIndex(), 2);
}

TEST_F(FlatViewMouse, ALayerIsMovedByItsMiddleAndTurnedByACorner)
{
    enterStitched(tPanoEditMode::graphics);
    row().layerImages->addImage(std::make_unique<InputImage>(plain(200, 200, Pixel8{0, 0, 255, 0})), L"logo.png", 0.5,
                                0.5, 100.0 / row().layoutWidth);
    const auto pointAt = [&](QPoint position) {
        // Gives the point under a viewport position in the layer's own pixels, 0 to 200. The
        // geometry is built again for each call so that it follows the layer.
        return ViewGeometry::ofFlatPanorama(props())->layerAt({position.x(), position.y()}).point;
    };
    const QPoint start = onScreen(row().layoutWidth / 2, row().layoutHeight / 2), centre = start + QPoint(30, -10);

    // The first pair moves the layer by its middle. The second turns it by a corner: (46, -46) and
    // (65, 0) are equally far from the centre, so this is 45 degrees. Both times the pressed point
    // must end under the mouse.
    for (const auto& [from, to] : {std::pair{start, centre}, {centre + QPoint(46, -46), centre + QPoint(65, 0)}}) {
        const _tpointd grip = pointAt(from);
        Mouse(viewport()).drag(from, to);
        EXPECT_NEAR(pointAt(to).x, grip.x, 4);
        EXPECT_NEAR(pointAt(to).y, grip.y, 4);
    }
    EXPECT_NEAR(pointAt(centre).x, 100, 4);
}

TEST_F(FlatViewMouse, TheHorizonIsMarkedOnlyWhereOneIsWanted)
{
    importRow();
    enter(tPanoEditMode::focalLength);
    _panoconfig& config = row().options.config;
    config.horizonSet = true;
    Mouse(viewport()).click(onScreen(50, row().layoutHeight / 4));
    // The horizon is stored as a fraction of the layout height; the tolerance covers rounding to
    // whole pixels.
    EXPECT_NEAR(config.horizon, 0.25, 0.005);
    Mouse(viewport()).drag(onScreen(50, 10), onScreen(50, 5000));
    EXPECT_EQ(config.horizon, 1);
    config.horizonSet = false;
    Mouse(viewport()).click(onScreen(50, 10));
    EXPECT_EQ(config.horizon, 1);
}

TEST_F(FlatViewMouse, AFinishedPanoramaScrollsWithADragButNotWithoutAPress)
{
    window.advanceTo(ProcessingStep::rendered);
    project().showInfoPanel(false);
    project().ZoomTo(-4);
    props().setScrollPosition({200, 100});
    // The picture follows the hand, so the scroll position runs the other way: 30 left and 20 down
    // turn (200, 100) into (230, 80).
    Mouse(viewport()).drag({100, 100}, {70, 120});
    EXPECT_EQ(props().scrollPosition(), (tpoint{230, 80}));

    trect update;
    // Calling the handler directly gives a move that reports a held button without a press before
    // it.
    project().mouseHandler()->MouseMove(10, 10, update, BaseMouseHandler::leftHeld);
    EXPECT_EQ(props().scrollPosition(), (tpoint{230, 80}));

    // These deltas add up to 80, less than the 120 of a wheel notch, and must not zoom; the 240
    // after them changes the level by a single step.
    for (const int delta : {60, -60, 40, 40})
        project().mouseHandler()->Wheel(0, 0, update, 0, delta);
    EXPECT_EQ(props().zoomLevel, -4);
    project().mouseHandler()->Wheel(0, 0, update, 0, 240);
    EXPECT_EQ(props().zoomLevel, -5);

    PanoramaBase& panorama = *project().panorama();
    // Overwrites the real layout, so this check comes last. 100 degrees over 1000 pixels put x =
    // 250 at 25 degrees from the left edge; 40 degrees over 400 pixels, counted from -20, put y =
    // 300 at 10. Column 1000 is one past the last and gives dashes.
    panorama.renderedSection = {10, 110, -20, 20};
    panorama.layoutWidth = 1000;
    panorama.layoutHeight = 400;
    EXPECT_EQ(directionText(panorama, {250, 300}), "Schwenk: 25.00°, Neigung: 10.00°");
    EXPECT_EQ(directionText(panorama, {1000, 0}), "Schwenk: -, Neigung: -");
}

TEST_F(FlatViewMouse, AHotspotIsPlacedByAClickDraggedAndCanGoWhileHovered)
{
    window.advanceTo(ProcessingStep::rendered);
    enter(tPanoEditMode::hotspots);
    auto& handler = dynamic_cast<HotspotsMouseHandler&>(*project().mouseHandler());
    PanoramaBase& panorama = *project().panorama();
    const std::wstring symbol = window.folder.file("symbol.png");
    Scene().scan({0, 0, 40, 40}).save(QString::fromStdWString(symbol));
    Mouse mouse(viewport());

    trect update;
    handler.beginPlacement({.file = symbol}, Qt::CrossCursor);
    // Deactivating the handler drops a pending placement, so the click after it adds no hotspot.
    handler.Deactivate(update);
    mouse.click(onScreen(200, 100));
    EXPECT_EQ(panorama.hotspots->size(), 0);

    const hotSpotv3* placed = nullptr;
    handler.beginPlacement({.file = symbol, .finished = [&](const hotSpotv3* hotspot) { placed = hotspot; }},
                           Qt::CrossCursor);
    mouse.click(onScreen(200, 100));
    ASSERT_TRUE(placed && placed == panorama.hotspots->active());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The press is 5 pixels off the hotspot's place, which must move by the mouse distance (50,
    // 30) to (250, 130) and not jump to the mouse.
    mouse.drag(onScreen(205, 95), onScreen(255, 125));
    EXPECT_NEAR(placed->x * panorama.layoutWidth, 250, 1e-6);
    EXPECT_NEAR(placed->y * panorama.layoutHeight, 130, 1e-6);

    EXPECT_EQ(props().hoverHotspot, placed);
    // The hovered hotspot is taken away without a mouse event, so the next move has to replace the
    // pointer to it with null.
    panorama.hotspots->clear();
    mouse.move(onScreen(250, 130));
    EXPECT_EQ(props().hoverHotspot, nullptr);
}

TEST_F(FlatViewMouse, AnEmbeddedSymbolGrowsByAnEdgeAndTurnsByACorner)
{
    window.advanceTo(ProcessingStep::rendered);
    enter(tPanoEditMode::hotspots);
    PanoramaBase& panorama = *project().panorama();
    const std::wstring symbol = window.folder.file("symbol.png");
    Scene().scan({0, 0, 200, 200}).save(QString::fromStdWString(symbol));
    const QPoint centre = onScreen(panorama.layoutWidth / 2, panorama.layoutHeight / 2);
    Mouse mouse(viewport());
    dynamic_cast<HotspotsMouseHandler&>(*project().mouseHandler()).beginPlacement({.file = symbol}, Qt::CrossCursor);
    mouse.click(centre);
    hotSpotv3& hotspot = *panorama.hotspots->active();
    hotspot.embedded = true;
    // At 80 pixels wide the edge is 40 from the centre, so the press at 38 is just inside. Pulling
    // it to 57 gives 57 / 38 = 1.5 times the size.
    const float size = hotspot.embedSize = 80.0f / float(panorama.layoutWidth);
    window.view();

    mouse.drag(centre + QPoint(38, 0), centre + QPoint(57, 0));
    EXPECT_NEAR(hotspot.embedSize / size, 1.5, 0.05);

    const auto pointAt = [&](QPoint position) {
        _tpointd point{-100, -100};
        panorama.hotspots->getHotspotAt(MapWindow::wholePanorama(panorama), props(),
                                        {props().win2imgX(position.x()), props().win2imgY(position.y())},
                                        {panorama.layoutWidth, panorama.layoutHeight}, 1, &point);
        return point;
    };
    // The symbol now reaches 60 pixels from its centre. Start and target are both about 78 away
    // from it, so the drag is a plain turn of 45 degrees.
    const QPoint from = centre + QPoint(55, -55), to = centre + QPoint(78, 0);
    const _tpointd grip = pointAt(from);
    mouse.drag(from, to);
    EXPECT_NEAR(pointAt(to).x, grip.x, 4);
    EXPECT_NEAR(pointAt(to).y, grip.y, 4);
    EXPECT_NEAR(pointAt(centre).x, 100, 4);
}

} // namespace
} // namespace vlx::test
