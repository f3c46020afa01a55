#include "ui/masks/mask_dialog.h"

#include "core/stream/stream_image.h"
#include "support/file_browser.h"
#include "support/main_window.h"
#include "support/scene_project.h"
#include "support/source_view.h"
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
        dialog.emplace(&*window, engine(), 0);
        dialog->show();
        settle();
        panel.emplace(*dialog, "leftImgPanel", "leftImgRow");
    }

    PanoramaBase& engine() { return *window.project().panorama(); }
    void click(const char* button) { clickButton(*dialog, button); }
    Mask& mask(int image) { return engine().images[image]->mask; }
    bool masked(int image, int x, int y) { return mask(image).get() && mask(image).get()->getPixel(x, y); }
    bool shownMasked(int x, int y) { return panel->view.image()->row<Pixel8>(y)[x].isEmpty(); }

    void clickWithFile(const char* button, const QString& path)
    {
        const NextModal<QFileDialog> user([&](QFileDialog& chooser) { chooseFiles(chooser, {path}); });
        click(button);
    }
    QString file(const char* name) const { return QString::fromStdWString(window.folder.file(name)); }

    MainWindow window;
    std::optional<MaskDialog> dialog;
    std::optional<SourcePanel> panel;
};

TEST_F(Masks, SurviveAChangeOfImageAndCancelBringsBackTheEarlierOnes)
{
    window.advanceTo(ProcessingStep::exposureCorrected);
    window.project().multiRow()->cancelPreview();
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
    EXPECT_TRUE(masked(1, 399, 299));

    dialog->hide(); // as when the desktop is switched
    dialog->show();
    dialog->close();
    ASSERT_EQ(mask(0).get()->getWidth(), 4);
    EXPECT_TRUE(std::ranges::equal(mask(0).get()->getData(), std::array<uint8_t, 3>{0x80, 0, 0}));
    EXPECT_EQ(mask(1).get(), nullptr);
}

TEST_F(Masks, AClickInAScrolledViewMasksThePointUnderItAndZoomingKeepsThatPoint)
{
    window.import({{.width = 3000, .height = 2000}});
    open();
    click("rSizeButton");
    click("zoomOutButton");
    EXPECT_TRUE(control<QLabel>(*dialog, "zoomLabel").text().endsWith(" 50%"));
    panel->canvas.setScrollPosition({100, 50});
    control<QSlider>(*dialog, "brushSizeBar").setValue(1);
    panel->mouse().click({10, 10});
    EXPECT_TRUE(shownMasked(219, 119) && shownMasked(221, 121));
    EXPECT_FALSE(shownMasked(218, 120) || shownMasked(222, 120));

    panel->mouse(Qt::LeftButton, Qt::AltModifier).drag({100, 100}, {100 + panel->view.viewportSize().width() / 4, 100});
    EXPECT_NEAR(control<QSlider>(*dialog, "brushSizeBar").value(), 51, 1);
    EXPECT_FALSE(shownMasked(400, 300));

    panel->mouse().click({60, 60});
    const QImage picture = panel->picture();
    const QRgb light = picture.pixel(60, 60), dark = picture.pixel(68, 60);
    EXPECT_EQ(qGreen(light) + qGreen(dark), 0) << "tinted magenta";
    EXPECT_GE(qRed(light), 64);
    EXPECT_LE(qRed(dark), 127);

    click("zoomInButton");
    EXPECT_EQ(panel->view.getImgPos({60, 60}), (_tpointd{320, 220}));
}

TEST_F(Masks, APastedMaskIsScaledToItsImage)
{
    window.import({{.width = 400, .height = 300}, {.width = 200, .height = 150}});
    open();
    panel->click({300, 100});
    click("leftCopyButton");
    panel->choose(1);
    panel->click({20, 20});
    click("leftPasteButton");
    click("okButton");
    EXPECT_TRUE(masked(1, 150, 50));
    EXPECT_FALSE(masked(1, 20, 20) || masked(1, 150, 70));
}

TEST_F(Masks, ASavedMaskLoadsBackAndABrokenFileChangesNothing)
{
    window.import();
    open();
    panel->drag({33, 40}, {301, 170});
    const auto painted = Mask::extract(panel->view.image());
    const auto unchanged = [&] {
        const auto now = Mask::extract(panel->view.image());
        return now && std::ranges::equal(now->getData(), painted->getData());
    };
    clickWithFile("leftSaveButton", file("mask"));
    click("leftDeleteButton");
    clickWithFile("leftLoadButton", file("mask.png"));
    EXPECT_TRUE(unchanged());

    ASSERT_TRUE(QFile::resize(file("mask.png"), 60));
    const NextModal<QMessageBox> complaint([](QMessageBox& box) { box.accept(); });
    clickWithFile("leftLoadButton", file("mask.png"));
    EXPECT_TRUE(unchanged());
}

TEST_F(Masks, AFileMasksWhereAnyChannelIsAboveHalf)
{
    const std::pair<QRgb, bool> cases[] = {{0x808080, true}, {0x7F7F7F, false}, {0xFF0000, true}, {0x000064, false}};
    for (const auto& [color, masks] : cases) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(QColor(color));
        picture.save(file("colour.png"));
        EXPECT_EQ(loadMaskImage(window.folder.file("colour.png"))->getPixel(3, 3) != 0, masks) << color;
    }
}

TEST_F(Masks, AnImageThatCannotBeReadKeepsItsMask)
{
    window.import();
    mask(0).set(std::make_unique<BinaryImage>(4, 3));
    engine().images.fullsize(0)->freeMemory();
    ASSERT_TRUE(QFile::remove(QString::fromStdWString(GetImageFilePath(&engine(), 0))));
    open();
    click("leftFillButton");
    click("okButton");
    EXPECT_EQ(mask(0).get()->getWidth(), 4);
}

TEST_F(Masks, TheCommandKeepsAMaskedObjectOutOfTheRender)
{
    const QColor intruder(0, 255, 0);
    const PanoramaBase::Paths paths = writePhotographs(window.folder, smallRow());
    QImage first(QString::fromStdWString(paths[0]));
    for (int y = 135; y < 165; ++y)
        for (int x = 262; x < 286; ++x)
            first.setPixelColor(x, y, intruder);
    first.save(QString::fromStdWString(paths[0]));
    advance(*window.project().project(), paths, ProcessingStep::renderSetUp);
    const auto intruderPixels = [&] {
        std::shared_ptr<VxRenderer::StreamImage> rendered;
        engine().renderAsStreamImage(rendered, /*fillGaps=*/false, /*reuse=*/false);
        const QImage picture = toQImage(*rendered);
        return std::ranges::count_if(
            std::span(reinterpret_cast<const QRgb*>(picture.bits()), picture.width() * picture.height()),
            [](QRgb pixel) { return qGreen(pixel) > qRed(pixel) + qBlue(pixel) + 120; });
    };
    ASSERT_GT(intruderPixels(), 400);
    engine().restoreExposureCorrected();
    engine().options.config.configValid = true;
    window->UpdateControls();

    {
        const NextModal<QMessageBox> realign([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        const NextModal<MaskDialog> user([](MaskDialog& masks) {
            control<QSlider>(masks, "brushSizeBar").setValue(100);
            SourcePanel(masks, "leftImgPanel", "leftImgRow").drag({272, 150}, {276, 150});
            QTimer::singleShot(0, &masks, &QDialog::accept);
        });
        window.trigger("actionEditMask");
    }
    EXPECT_LT(intruderPixels(), 20);
}

} // namespace
