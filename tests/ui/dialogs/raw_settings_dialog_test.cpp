/*
 * Opens the raw settings dialog through checkRaw() on a mosaic DNG written for the purpose, works
 * its controls from inside a modal handler, and cancels. Exposure, placement of the picture and
 * zoom are judged on the preview while the dialog is open, the global settings after it has
 * closed.
 */
#include "ui/dialogs/raw_settings_dialog.h"

#include "formats/host/mosaic_dng.h"
#include "formats/host/raw_settings.h"
#include "support/format_host.h"
#include "support/modal.h"
#include "support/window_services.h"
#include "ui/widgets/numbers/double_slider_spin_box.h"

#include <QAction>
#include <QComboBox>
#include <QGraphicsView>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>

using namespace vlx;
using namespace vlx::test;

TEST(RawSettingsDialog, PreviewsTheExposureAndCancelTakesEverythingBack)
{
    const WindowServices services;
    const FormatHost formats;
    const std::wstring path = services.folder.file("mosaic.dng");
    ASSERT_TRUE(writeMosaicDng(path));

    // Both handlers must be in place before checkRaw(), because the question and the dialog run
    // inside that call.
    const NextModal<QMessageBox> asked([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    const NextModal<RawSettingsDialog> user([](RawSettingsDialog& dialog) {
        auto& preview = control<QGraphicsView>(dialog, "preview");
        const auto brightness = [&] { return qGray(preview.grab().toImage().pixel(preview.rect().center())); };
        const int before = brightness();
        control<DoubleSliderSpinBox>(dialog, "exposureSlider").setValue(1);
        control<QComboBox>(dialog, "colorModeBox").setCurrentIndex(1);
        control<QPushButton>(dialog, "previewButton").click();
        // The preview is grabbed directly after the click, so the new exposure has to be visible
        // by the time the click returns.
        EXPECT_GT(brightness(), before + 20);

        // These are positions in the tool bar's list of actions, so rearranging the tool bar means
        // changing them too.
        enum { realSize = 1, zoomIn, zoomOut };
        control<QToolBar>(dialog, "toolBar").actions()[realSize]->trigger();
        const QImage shown = preview.viewport()->grab().toImage();
        // The bounding rectangle of integer corner points includes the far edge, one pixel beyond
        // the picture. Taking that pixel off makes left - 1 and right + 1 the first columns
        // outside it, which must be black.
        const QRect picture = preview.mapFromScene(preview.sceneRect()).boundingRect().adjusted(0, 0, -1, -1);
        EXPECT_NEAR(picture.center().x(), shown.rect().center().x(), 1);
        for (int x : {picture.left() - 1, picture.right() + 1})
            EXPECT_EQ(shown.pixelColor(x, picture.center().y()), Qt::black);

        // Zooming goes to the next fixed step and does not multiply the scale: from 0.3 it leads
        // to 0.5 or 0.25, where doubling and halving would give 0.6 and 0.15. Both steps are exact
        // in binary, so they can be compared with ==.
        for (const auto& [command, zoom] : {std::pair(zoomIn, 0.5), std::pair(zoomOut, 0.25)}) {
            preview.setTransform(QTransform::fromScale(0.3, 0.3));
            control<QToolBar>(dialog, "toolBar").actions()[command]->trigger();
            EXPECT_EQ(preview.transform().m11(), zoom);
        }
        dialog.reject();
    });
    RawSettingsDialog::checkRaw(nullptr, path);

    EXPECT_EQ(globalRawSettings.exposure, 0);
    EXPECT_EQ(globalRawSettings.colorProfile, 1);
}
