/*
 * Imports a finished picture through the file dialog and checks what the import dialog makes of
 * it, once with a 2:1 picture and once with a 4:1 one. The chosen button then decides which edit
 * mode the project ends in.
 */
#include "ui/shell/pano_import_dialog.h"

#include "model/engine/panorama_base.h"
#include "support/file_browser.h"
#include "support/main_window.h"
#include "support/modal.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QSpinBox>

using namespace vlx;
using namespace vlx::test;

TEST(PanoImportDialog, GuessesTheExtentAndLeadsOnToTheChosenTool)
{
    for (const bool sphere : {true, false}) {
        MainWindow window;
        QImage picture(400, sphere ? 200 : 100, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString path = window.folder.qfile("pano.png");
        ASSERT_TRUE(picture.save(path));
        // Has to exist before the command is triggered, because the file dialog opens within that
        // call.
        const NextModal<QFileDialog> chooser([&](QFileDialog& dialog) { chooseFiles(dialog, {path}); });
        window.trigger("actionImportPanoImage");

        PanoImportDialog* dialog = PanoImportDialog::current();
        ASSERT_TRUE(dialog);
        EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>(*dialog, "maxTiltEdit").value(), sphere ? 90 : 21.44);
        control<QSpinBox>(*dialog, "horizonEdit").setValue(80);
        // The result is 0.2 for heights of both 200 and 100, so 80 is no pixel count: 1 - 80 / 100
        // = 0.2.
        EXPECT_DOUBLE_EQ(window.project().panorama()->options.config.horizon, 0.2);
        control<QAbstractButton>(*dialog, sphere ? "closeButton" : "horizonButton").click();
        EXPECT_EQ(window.project().editMode(), sphere ? tPanoEditMode::finish : tPanoEditMode::horizon);
    }
}
