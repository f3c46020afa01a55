/*
 * Edits masks through the mask dialog and checks both the picture on display and the masks stored
 * in the project. A test first creates a project with stitch() or import(), then calls open(),
 * which builds the dialog on image 0 and attaches the panel helper to its left side. Painting
 * shows at once in the displayed picture, and changing the image stores the mask in the project,
 * where cancelling can still undo it. The order of the fixture's members makes the panel go first,
 * then the dialog, then the project.
 */
#include "ui/masks/mask_dialog.h"

#include "core/stream/stream_image.h"
#include "support/file_browser.h"
#include "support/scene_project.h"
#include "support/settle.h"
#include "support/source_view.h"
#include "support/window_services.h"
#include "ui/masks/mask_file.h"

#include <QLabel>
#include <QMessageBox>
#include <QSlider>

using namespace vlx;
using namespace vlx::test;

namespace {

class Masks : public testing::Test {
protected:
    void open()
    {
        dialog.emplace(nullptr, engine(), 0);
        dialog->show();
        settle();
        // The panel refers to controls of this dialog, so it is made anew after the dialog.
        panel.emplace(*dialog, "leftImgPanel", "leftImgRow");
    }

    /// A new project that has loaded photographs of these cameras, or has gone on to be aligned and cropped.
    void import(const std::vector<Camera>& cameras = smallRow())
    {
        scene.emplace(ProcessingStep::imagesLoaded, cameras);
    }
    void stitch() { scene.emplace(ProcessingStep::exposureCorrected); }

    PanoramaBase& engine() { return *scene->project.panorama(); }
    void click(const char* button) { clickButton(*dialog, button); }
    Mask& mask(int image) { return engine().images[image]->mask; }
    // Reads the project's mask, which may be absent; shownMasked() instead looks for emptied
    // pixels in the displayed 8-bit picture.
    bool masked(int image, int x, int y) { return mask(image).get() && mask(image).get()->getPixel(x, y); }
    bool shownMasked(int x, int y) { return panel->view.image()->row<Pixel8>(y)[x].isEmpty(); }

    void clickWithFile(const char* button, const QString& path)
    {
        const NextModal<QFileDialog> user([&](QFileDialog& chooser) { chooseFiles(chooser, {path}); });
        click(button);
    }
    QString file(const char* name) const { return QString::fromStdWString(services.folder.file(name)); }

    const WindowServices services;
    const FormatHost formats;
    std::optional<SceneProject> scene;
    std::optional<MaskDialog> dialog;
    std::optional<SourcePanel> panel;
};

TEST_F(Masks, SurviveAChangeOfImageAndCancelBringsBackTheEarlierOnes)
{
    stitch();
    scene->engine.cancelPreview();
    // Masks may be smaller than their image. Scaled to 400 x 300, the one set pixel covers the top
    // left 100 x 100, so the right click at (50, 50) clears a spot inside it and (5, 5) stays
    // masked.
    auto earlier = std::make_unique<BinaryImage>(4, 3);
    earlier->setPixel(0, 0, true);
    mask(0).set(std::move(earlier));

    open();
    panel->drag({200, 200}, {300, 200});
    panel->mouse(Qt::RightButton).click(panel->at({50, 50}));
    panel->choose(1);
    click("leftFillButton");
    panel->choose(0);
    EXPECT_TRUE(shownMasked(250, 200) && shownMasked(5, 5));
    EXPECT_FALSE(shownMasked(50, 50));
    // The fill of image 1 has reached the project with the change back to image 0, before the
    // dialog is confirmed.
    EXPECT_TRUE(masked(1, 399, 299));

    // Hiding must not count as cancelling or confirming.
    dialog->hide(); // as when the desktop is switched
    dialog->show();
    dialog->close();
    ASSERT_EQ(mask(0).get()->getWidth(), 4);
    // The old mask comes back in its own size, not as the scaled version that was edited.
    EXPECT_TRUE(std::ranges::equal(mask(0).get()->getData(), std::array<uint8_t, 3>{0x80, 0, 0}));
    EXPECT_EQ(mask(1).get(), nullptr);
}

TEST_F(Masks, AClickInAScrolledViewMasksThePointUnderItAndZoomingKeepsThatPoint)
{
    import({{.width = 3000, .height = 2000 }});
    open();
    click("rSizeButton");
    click("zoomOutButton");
    EXPECT_TRUE(control<QLabel>(*dialog, "zoomLabel").text().endsWith(" 50%"));
    panel->canvas.setScrollPosition({100, 50});
    control<QSlider>(*dialog, "brushSizeBar").setValue(1);
    // At 50% and scrolled by (100, 50), the point (10, 10) of the view is pixel ((100 + 10) x 2,
    // (50 + 10) x 2) = (220, 120). The smallest brush reaches one pixel to either side.
    panel->mouse().click({10, 10});
    EXPECT_TRUE(shownMasked(219, 119) && shownMasked(221, 121));
    EXPECT_FALSE(shownMasked(218, 120) || shownMasked(222, 120));

    // Dragging with Alt over a quarter of the view's width raises the brush size by about 50 and
    // paints nothing, which is tested at the drag's starting point, pixel (400, 300).
    panel->mouse(Qt::LeftButton, Qt::AltModifier).drag({100, 100}, {100 + panel->view.viewportSize().width() / 4, 100});
    EXPECT_NEAR(control<QSlider>(*dialog, "brushSizeBar").value(), 51, 1);
    EXPECT_FALSE(shownMasked(400, 300));

    panel->mouse().click({60, 60});
    const QImage picture = panel->picture();
    const QRgb light = picture.pixel(60, 60), dark = picture.pixel(68, 60);
    // The masked area shows a pattern of light and dark fields, 8 pixels apart here, both without
    // any green.
    EXPECT_EQ(qGreen(light) + qGreen(dark), 0) << "tinted magenta";
    EXPECT_GE(qRed(light), 64);
    EXPECT_LE(qRed(dark), 127);

    click("zoomInButton");
    // (160 x 2, 110 x 2) = (320, 220) was under this point before zooming and must remain there.
    EXPECT_EQ(panel->view.getImgPos({60, 60}), (_tpointd{320, 220}));
}

TEST_F(Masks, APastedMaskIsScaledToItsImage)
{
    import({{.width = 400, .height = 300}, {.width = 200, .height = 150 }});
    open();
    panel->click({300, 100});
    click("leftCopyButton");
    panel->choose(1);
    panel->click({20, 20});
    click("leftPasteButton");
    click("okButton");
    // The second image has half the size, so the point (300, 100) arrives at (150, 50). Pasting
    // replaces the mask painted before, hence (20, 20) is clear again.
    EXPECT_TRUE(masked(1, 150, 50));
    EXPECT_FALSE(masked(1, 20, 20) || masked(1, 150, 70));
}

TEST_F(Masks, ASavedMaskLoadsBackAndABrokenFileChangesNothing)
{
    import();
    open();
    panel->drag({33, 40}, {301, 170});
    const auto painted = Mask::extract(panel->view.image());
    const auto unchanged = [&] {
        const auto now = Mask::extract(panel->view.image());
        return now && std::ranges::equal(now->getData(), painted->getData());
    };
    // The name is given without an extension, and the file is expected as mask.png.
    clickWithFile("leftSaveButton", file("mask"));
    click("leftDeleteButton");
    clickWithFile("leftLoadButton", file("mask.png"));
    EXPECT_TRUE(unchanged());

    // 60 bytes keep the PNG signature and header but cut off the picture data, so the failure
    // comes after the format has been recognised.
    ASSERT_TRUE(QFile::resize(file("mask.png"), 60));
    // Set up before the file is chosen, because the message box appears while the click on the
    // load button is still being handled.
    const NextModal<QMessageBox> complaint([](QMessageBox& box) { box.accept(); });
    clickWithFile("leftLoadButton", file("mask.png"));
    EXPECT_TRUE(unchanged());
}

TEST_F(Masks, AFileMasksWhereAnyChannelIsAboveHalf)
{
    // The limit lies between 127 and 128 in any single channel: full red masks although green and
    // blue are 0, while a blue of 100 does not.
    const std::pair<QRgb, bool> cases[] = {{0x808080, true}, {0x7F7F7F, false}, {0xFF0000, true}, {0x000064, false}};
    for (const auto& [color, masks] : cases) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(QColor(color));
        picture.save(file("colour.png"));
        EXPECT_EQ(loadMaskImage(services.folder.file("colour.png"))->getPixel(3, 3) != 0, masks) << color;
    }
}

TEST_F(Masks, AnImageThatCannotBeReadKeepsItsMask)
{
    import();
    mask(0).set(std::make_unique<BinaryImage>(4, 3));
    // The picture is dropped from memory and its file deleted, so the dialog has nowhere to read
    // it from. A width of 4 at the end shows that neither the fill nor OK replaced the mask.
    engine().images.fullsize(0)->freeMemory();
    ASSERT_TRUE(QFile::remove(QString::fromStdWString(GetImageFilePath(&engine(), 0))));
    open();
    click("leftFillButton");
    click("okButton");
    EXPECT_EQ(mask(0).get()->getWidth(), 4);
}

} // namespace
