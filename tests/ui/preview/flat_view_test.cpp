/*
 * Paints panoramas with known pixel values through the flat views and compares single window
 * pixels with values worked out by hand. One fixture holds a finished panorama whose colours
 * encode their coordinates, which makes scroll, zoom and sampling errors visible as wrong numbers.
 * The other holds three plain grey work images, for the selection strip and for overlaps. Both
 * reach the engine through a project that has to outlive the view and the renderer.
 */
#include "core/stream/stream_image.h"
#include "model/pictures/layout_picture.h"
#include "render/rows/render_destination.h"
#include "support/pano_images.h"
#include "ui/preview/flat_views.h"
#include "view_rig.h"

#include <gtest/gtest.h>

namespace vlx::test {
namespace {

/// A finished panorama in which every pixel tells its place.
class FinishedView : public testing::Test {
protected:
    static constexpr int width = 1000, height = 500;
    // x takes the low 12 bits and y the bits above, so width must stay within 4096. The largest
    // value, 499 << 12 | 999, fits into 24 bits and leaves the top byte zero.
    static uint32_t colourAt(int x, int y) { return uint32_t(y << 12 | x); }

    FinishedView()
    {
        engine.renderedImage = std::make_shared<VxRenderer::StreamImage>(width, height, tPixelType::rgba8);
        for (int y = 0; y < height; ++y) {
            const LockedRow<uint32_t> row(*engine.renderedImage, y);
            for (int x = 0; x < width; ++x)
                row[x] = colourAt(x, y);
        }
        engine.renderedSection = tFOVSection::fullSphere();
        engine.status.processingStep = ProcessingStep::rendered;
        // Comes last, because the scroll range depends on the image and state set above.
        view.props.UpdateScrollBars();
    }

    // x and y are fractions of the panorama: 0.3 and 0.4 mean pixel (300, 200). The list takes the
    // symbol over, and the returned pointer is only a view of it.
    hotSpotv3* addRedSymbol(double x, double y)
    {
        auto hotspot = std::make_unique<hotSpotv3>();
        hotspot->type = tHotspotType::bitmap;
        hotspot->x = x;
        hotspot->y = y;
        hotspot->image = std::make_shared<InputImage>(plain(20, 20, Pixel8{0, 0, 255, 0}));
        return engine.hotspots->at(engine.hotspots->addHotspot(std::move(hotspot)));
    }

    // Members are built in this order, and each of the following ones uses an earlier one, so the
    // order must stay.
    PanoramaProject project{L"", 1, tPanoramaType::multiRow};
    PanoramaBase& engine = *project.panorama();
    ViewRig view{project};
    PreviewRenderer renderer{&project, &view.canvas};
};

TEST_F(FinishedView, ShowsExactPixelsAtEveryZoomAndScrollPosition)
{
    for (const int level : {0, 1, -2}) {
        view.props.ZoomTo(level);
        view.props.setScrollPosition({37, 101});
        view.paint(renderer);
        // At level 1 the picture is 500 / 2 = 250 rows high, so row 249 is the last one that still
        // shows it.
        for (const tpoint p : {tpoint{0, 0}, {1, 2}, {399, 249}})
            EXPECT_EQ(view.at(p.x, p.y), colourAt(view.props.win2imgX(p.x), view.props.win2imgY(p.y))) << level;
    }
    view.props.ZoomTo(3);
    view.paint(renderer);
    // Level 3 shows one pixel in four: column 249 is 4 * 249 = 996, and 1000 / 4 = 250 is the
    // first column past the picture.
    EXPECT_EQ(view.at(249, 124), colourAt(996, 496));
    EXPECT_EQ(view.at(250, 124), EditorColors::editor_background);
}

TEST_F(FinishedView, ZoomKeepsTheCentreAndStopsAtItsLimits)
{
    view.props.setScrollPosition({300, 100});
    EXPECT_TRUE(view.props.ZoomIn());
    // The middle of the 400 x 300 window was at (500, 250). Doubled it is (1000, 500), and half a
    // window less gives (800, 350).
    EXPECT_EQ(view.props.scrollPosition(), (tpoint{800, 350}));
    EXPECT_TRUE(view.props.ZoomFullView());
    // Level 1 would need 500 columns and the window has 400; level 2 needs 1000 / 3 = 333.
    EXPECT_EQ(view.props.zoomLevel, 2);
    EXPECT_FALSE(view.props.ZoomFullHeight(0));
    EXPECT_TRUE(view.props.ZoomTo(15) && !view.props.ZoomOut());
    EXPECT_TRUE(view.props.ZoomTo(-6) && !view.props.ZoomIn());
    view.canvas.resize(0, 0);
    EXPECT_FALSE(view.props.ZoomFullView());
}

TEST_F(FinishedView, ThumbnailSamplesEvenly)
{
    QImage thumb(60, 30, QImage::Format_RGB32);
    RenderInQImage target(&thumb);
    // The target is 50 x 25 pixels, a step of 20: its column 49 and row 3 show (980, 60).
    PreviewRenderer::renderThumb(&engine, {5, 2, 55, 27}, &target);
    EXPECT_EQ(thumb.pixel(5 + 49, 2 + 3) & 0xFFFFFF, colourAt(980, 60));
}

TEST_F(FinishedView, SymbolsLieWhereTheHitTestFindsThem)
{
    addRedSymbol(0.3, 0.4);
    hotSpotv3* embedded = addRedSymbol(0.5, 0.5);
    embedded->embedded = true;
    // Relative to the panorama's width: 0.04 * 1000 = 40 pixels, so the symbol reaches 20 to each
    // side of column 500. Window column 315 lies inside that, but would be outside the bitmap's
    // own 20 pixels.
    embedded->embedSize = 0.04f;
    view.props.setScrollPosition({200, 100});
    PreviewRenderer::showHotspotsPermanently = true;
    renderer.render(&engine, &view.props, &view.image, QRect(50, 60, 300, 200));
    // The flag is static and would otherwise stay on for later tests.
    PreviewRenderer::showHotspotsPermanently = false;

    EXPECT_EQ(view.at(100, 100), 0xFF0000u);
    EXPECT_EQ(view.at(111, 100), colourAt(311, 200));
    EXPECT_EQ(view.at(315, 150), 0xFF0000u);
    EXPECT_EQ(view.at(325, 150), colourAt(525, 250));
    const auto hit = [&](tpoint pixel) {
        return engine.hotspots->getHotspotAt(MapWindow::wholePanorama(engine), view.props, pixel, {width, height}, 1);
    };
    // The hit test takes panorama pixels: window column 315 plus the scroll position of 200.
    EXPECT_EQ(hit({515, 250}), embedded);
    EXPECT_EQ(hit({525, 250}), nullptr);
}

TEST_F(FinishedView, InformationWindowCollapsesAndSurvivesPartialRepaints)
{
    TooltipWindow& panel = *renderer.tooltip;
    panel.visible = true;
    panel.collapsed = false;
    view.paint(renderer);
    const QImage once = view.image.copy();
    renderer.render(&engine, &view.props, &view.image, QRect(250, 10, 40, 40));
    // Comparing the whole picture covers both sides: the part drawn twice looks the same, and
    // nothing outside the rectangle was touched.
    EXPECT_EQ(view.image, once);
    EXPECT_TRUE(panel.hit(230, 50));

    trect invalid;
    panel.ButtonDown(invalid, /*leftButton=*/true);
    view.paint(renderer);
    // The area to repaint has to include the place the open panel gives up, or its remains would
    // stay on the screen.
    EXPECT_TRUE(invalid.contains({230, 50}));
    EXPECT_EQ(panel.getWinRC(), (trect{374, 0, 400, 26}));
    // Collapsing switched the setting off. The exchange checks that and turns it on again, since
    // globalConfig outlives the test.
    EXPECT_FALSE(std::exchange(globalConfig.overlayTooltip, true));
}

class WorkImages : public testing::Test {
protected:
    WorkImages()
    {
        for (const uint8_t grey : {40, 100, 200}) {
            const Pixel8 colour{grey, grey, grey, 0};
            engine.images.addImage(new InputImage(plain(100, 50, colour), plain(100, 50, colour)));
        }
    }

    PanoramaProject project{L"", 1, tPanoramaType::multiRow};
    PanoramaBase& engine = *project.panorama();
};

TEST_F(WorkImages, StandInAStripForSelection)
{
    ViewRig view(project);
    std::vector<trect> places;
    // A margin of 4 surrounds the strip and a gap of 16 parts the images: 4 + 3 * 100 + 2 * 16 + 4
    // = 340 wide, 4 + 50 + 4 = 58 high.
    EXPECT_EQ(PreviewRenderer::getImgSelectPositions(&places, &engine, &view.props), (trect{0, 0, 340, 58}));
    EXPECT_EQ(places, (std::vector<trect>{{4, 4, 104, 54}, {120, 4, 220, 54}, {236, 4, 336, 54}}));
}

TEST_F(WorkImages, AreAveragedInOverlapsUntilTheRowIsBlended)
{
    // The images now cover columns 0 to 99, 80 to 179 and 180 to 279, so only 80 to 99 overlap:
    // (40 + 100) / 2 = 70 before blending, the first image's 40 after it.
    engine.images.workImg(1)->info.posX = 80;
    engine.images.workImg(2)->info.posX = 180;
    QImage image(300, 1, QImage::Format_RGB32);
    RenderInQImage target(&image);
    for (const auto& [step, overlap] : {std::pair{ProcessingStep::aligned, 70}, {ProcessingStep::blended, 40}}) {
        engine.status.processingStep = step;
        // Blue 1 marks columns no image has painted, such as 280. Refilling keeps the first pass
        // out of the second.
        fillArea(target, {0, 0, 300, 1}, 0xFF000001);
        paintWorkImages(engine, target, {{0, 0, 300, 1}, {}, {}});
        for (const auto& [x, grey] :
             {std::pair{79, 40}, {80, overlap}, {99, overlap}, {100, 100}, {279, 200}, {280, 1}})
            EXPECT_EQ(qBlue(image.pixel(x, 0)), grey) << x;
    }
}

TEST(HorizonView, ShowsAnUprightPanoramaUnchangedAndATurnedOneShifted)
{
    PanoramaProject project(L"", 1, tPanoramaType::singleRow);
    PanoramaBase& engine = *project.panorama();
    engine.images.addImage(new InputImage(coordinateChart(240, 120), coordinateChart(240, 120)));
    engine.options.config.spherical = engine.options.config.is360 = true;
    engine.renderedSection = tFOVSection::fullSphere();
    engine.images[0]->projection.type = tTransformType::spherical;
    ViewRig view(project, {240, 120});
    // 240 columns span 360 degrees, 1.5 degrees each. Turning by 30 degrees moves the picture 20
    // columns to the right, so column 62 shows what was at 42.
    for (const auto& [yaw, column] : {std::pair{180, 62}, {210, 42}}) {
        engine.images[0]->projection.orientation.yaw = yaw;
        view.image.fill(EditorColors::emptyBackground());
        renderStraightenHorizonView(view.props, view.image, {0, 0, 240, 120});
        EXPECT_NEAR(qBlue(view.at(62, 30)), column, 1);
        EXPECT_NEAR(qGreen(view.at(62, 30)), 30, 1);
    }
}

} // namespace
} // namespace vlx::test
