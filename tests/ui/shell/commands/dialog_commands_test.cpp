/*
 * Opens the dialogs of the main window on a prepared project, works their controls by object name
 * and checks what has changed in the project once they are closed. Handlers are set up before the
 * command, and where one dialog opens another, the inner handler is set up inside the outer one.
 * Results are judged from outside where possible: by the written file, the clipboard, a fresh
 * render or the settings after a restart.
 */
#include "core/stream/stream_image.h"
#include "model/project/panorama_project.h"
#include "photo/options/global_config.h"
#include "support/file_browser.h"
#include "support/main_window.h"
#include "support/modal.h"
#include "support/scene_project.h"
#include "support/source_view.h"
#include "ui/control_points/keypoint_editor_dialog.h"
#include "ui/dialogs/size_dialog.h"
#include "ui/file_dialogs/save_as_image_dialog.h"
#include "ui/masks/mask_dialog.h"
#include "ui/poster/poster_printing.h"
#include "ui/poster/print_poster_dialog.h"
#include "ui/projection/projection_catalog.h"
#include "ui/projection/projection_source.h"
#include "ui/projection/rectilinear_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>

// The commands of the main window that open a dialog on the active project. The dialogs themselves are tested
// beside their own folders.
namespace vlx::test {
namespace {

TEST(DialogCommands, PrintingWithoutAPrinterWritesThePanoramaTwoPagesWideIntoAFile)
{
    // With a printer installed the output would not have to go to a file, and no file browser
    // might appear.
    if (hasSystemPrinter())
        GTEST_SKIP() << "a printer is installed";
    MainWindow app;
    app.advanceTo(ProcessingStep::rendered);
    // The menu is never really opened here, so its signal is sent by hand to have the state of its
    // actions brought up to date before it is checked.
    emit control<QMenu>(*app, "menuFile").aboutToShow();
    ASSERT_TRUE(app->action("actionPrintPanorama")->isEnabled());

    const NextModal<PrintPosterDialog> user([&](PrintPosterDialog& dialog) {
        EXPECT_TRUE(control<QLabel>(dialog, "pagesLabel").text().contains("2 x 1"));
        // Has to be in place before the print action opens the browser. The name is given without
        // a suffix, and a4.pdf is expected on disk.
        const NextModal<QFileDialog> browse([&](QFileDialog& files) { chooseFiles(files, {app.folder.qfile("a4")}); });
        control<QAction>(dialog, "printAction").trigger();
        dialog.reject();
    });
    app->action("actionPrintPanorama")->trigger();
    // Needs pdftoppm on the machine; QProcess::execute gives a negative value where it cannot
    // start. It writes one image a page, so two files confirm the "2 x 1" of the dialog's label.
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "30", app.folder.qfile("a4.pdf"), app.folder.qfile("page")}), 0);
    EXPECT_EQ(QDir(app.folder.qfile("")).entryList({"page*.ppm"}).size(), 2);
}

TEST(DialogCommands, AScaledPanoramaListsItsNewSize)
{
    MainWindow window;
    window.advanceTo(ProcessingStep::rendered);
    // Just the width is set and checked. The text searched for ends at the "x", which leaves the
    // height open.
    const NextModal<SizeDialog> scaler([](SizeDialog& dialog) {
        control<QSpinBox>(dialog, "pixelXEdit").setValue(200);
        dialog.accept();
    });
    window.trigger("actionScalePano");
    const NextModal<QDialog> reader([](QDialog& dialog) {
        control<QAbstractButton>(dialog, "ClipboardButton").click();
        dialog.accept();
    });
    window.trigger("actionPanoProps");
    EXPECT_TRUE(QApplication::clipboard()->text().contains("Größe (Pixel): 200x"));
}

TEST(DialogCommands, TheProjectionSavesAViewOfThePanoramaAndRemembersIt)
{
    MainWindow app;
    app.advanceTo(ProcessingStep::rendered);
    PanoramaProject& project = *app.project().project();
    const QString path = app.folder.qfile("view.png");
    const NextModal<RectilinearDialog> user([&](RectilinearDialog& dialog) {
        control<QComboBox>(dialog, "projectionBox").setCurrentIndex(perspectiveRow);
        control<QPushButton>(dialog, "renderButton").click();
        // A second modal handler within the first: the save dialog opens while the projection
        // dialog is still running.
        const NextModal<SaveAsImageDialog> names([&](SaveAsImageDialog& save) {
            auto& types = control<QComboBox>(save, "ldrFileTypeBox");
            // The row is looked up by its format and not by a fixed index, so the order of the
            // file types may change.
            types.setCurrentIndex(types.findData(Formats->pngFormat));
            control<QLineEdit>(save, "ldrImgFileName").setText(path);
            save.accept();
        });
        control<QPushButton>(dialog, "saveButton").click();
        // The dialog is left by rejecting it, yet the settings must be stored: saving the view is
        // enough to remember the projection.
        dialog.reject();
    });
    app.trigger("actionPerspectiveProjection");

    const ProjectionSettings& stored = project.panorama()->options.projectionSettings;
    ASSERT_TRUE(stored.isSet);
    // The view is rendered a second time from the stored settings and compared with the file,
    // which proves that those settings describe what was saved. A mean difference below 0.5 leaves
    // room for rounding.
    const QImage expected = toQImage(*renderProjection(ProjectionSource::of(*project.panorama()), stored));
    ASSERT_EQ(QImage(path).size(), expected.size());
    EXPECT_LT(meanDifference(QImage(path), expected), 0.5);
    // Saving a view must not be taken for saving the panorama, so the project's own list of
    // outputs stays empty.
    EXPECT_EQ(project.saveSettings().numberOfOutputs(), 0);

    // A copy, because stored refers into the project, which does not outlive the restart.
    const ProjectionSettings rendered = stored;
    app.restart();
    EXPECT_TRUE(globalConfig.lastUsedProjections[0].isSet);
    EXPECT_EQ(globalConfig.lastUsedProjections[0].width, int(rendered.width));
}

TEST(DialogCommands, AMaskedObjectIsKeptOutOfTheRender)
{
    MainWindow window;
    PanoramaBase& engine = *window.project().panorama();
    const QColor intruder(0, 255, 0);
    const PanoramaBase::Paths paths = writePhotographs(window.folder, smallRow());
    QImage first(QString::fromStdWString(paths[0]));
    // Paints a green patch of 24 x 30 = 720 pixels into the first photograph. It must be in the
    // file before the images are loaded below.
    for (int y = 135; y < 165; ++y)
        for (int x = 262; x < 286; ++x)
            first.setPixelColor(x, y, intruder);
    first.save(QString::fromStdWString(paths[0]));
    advance(*window.project().project(), paths, ProcessingStep::renderSetUp);
    // Renders anew at each call, with reuse switched off, so that the count after masking cannot
    // come from the earlier picture. Pure green passes the test, as 255 > 0 + 0 + 120, while a
    // grey of 100 fails, as 100 < 320.
    const auto intruderPixels = [&] {
        std::shared_ptr<VxRenderer::StreamImage> rendered;
        engine.renderAsStreamImage(rendered, /*fillGaps=*/false, /*reuse=*/false);
        const QImage picture = toQImage(*rendered);
        return std::ranges::count_if(
            std::span(reinterpret_cast<const QRgb*>(picture.bits()), picture.width() * picture.height()),
            [](QRgb pixel) { return qGreen(pixel) > qRed(pixel) + qBlue(pixel) + 120; });
    };
    // Shows first that the patch reaches the render at all; without this the low count at the end
    // would prove nothing.
    ASSERT_GT(intruderPixels(), 400);
    // Takes the project back from the trial render to the corrected images, where the masks are
    // edited.
    engine.restoreExposureCorrected();
    engine.options.config.configValid = true;
    window->UpdateControls();

    {
        const NextModal<QMessageBox> realign([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        const NextModal<MaskDialog> user([](MaskDialog& masks) {
            control<QSlider>(masks, "brushSizeBar").setValue(100);
            // The stroke runs through the middle of the patch, which spans 262 to 285 across and
            // 135 to 164 down.
            SourcePanel(masks, "leftImgPanel", "leftImgRow").drag({272, 150}, {276, 150});
            // Accepted from the event loop and not at once, so that this handler returns and
            // events still waiting from the stroke are dealt with first.
            QTimer::singleShot(0, &masks, &QDialog::accept);
        });
        window.trigger("actionEditMask");
    }
    EXPECT_LT(intruderPixels(), 20);
}

TEST(DialogCommands, TheControlPointEditorAlignsByWhatWasEdited)
{
    MainWindow window;
    window.advanceTo(ProcessingStep::exposureCorrected);
    const PanoramaMultiRow* engine = window.project().multiRow();
    const NextModal<KeypointEditorDialog> user([](KeypointEditorDialog& editor) {
        // Picks a pair of images, one in each panel; the button then deletes the link between
        // them. With that link gone, two images remain connected, which shows that the alignment
        // used the edited points.
        SourcePanel(editor, "leftImgPanel", "leftImgRow").choose(1);
        SourcePanel(editor, "rightImgPanel", "rightImgRow").choose(2);
        clickButton(editor, "delLinkButton");
        editor.accept();
    });
    window.trigger("actionEditKeyPoints");
    EXPECT_EQ(engine->connectedImages.size(), 2u);
    EXPECT_EQ(engine->status.processingStep, ProcessingStep::exposureCorrected);
}

TEST(DialogCommands, TheRenderIsDiscardedOnlyWhenTheControlPointEditorChangesSomething)
{
    MainWindow window;
    window.advanceTo(ProcessingStep::rendered);
    PanoramaMultiRow* engine = window.project().multiRow();
    const auto rendered = engine->renderedImage;
    ASSERT_TRUE(rendered);
    // Cleared once before the loop. The first two cases must leave it so, whether the editor is
    // rejected or accepted without a change.
    engine->status.modified = false;

    struct Case {
        const char* button; ///< pressed in the editor, or none
        bool accept;
        bool keepsRender;
    };
    // The case that discards the render has to come last, since the others compare with an image
    // that it removes from the project.
    for (const Case& use : {Case{nullptr, false, true}, Case{nullptr, true, true}, Case{"alignButton", false, false}}) {
        SCOPED_TRACE(testing::Message() << (use.button ? use.button : "nothing") << use.accept);
        const NextModal<QMessageBox> discard([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
        const NextModal<KeypointEditorDialog> user([&](KeypointEditorDialog& editor) {
            if (use.button)
                clickButton(editor, use.button);
            // In the last case the editor is rejected after aligning, and the render is still
            // lost: the alignment counts from the press of the button, not from accepting the
            // dialog.
            use.accept ? editor.accept() : editor.reject();
        });
        window.trigger("actionEditKeyPoints");
        EXPECT_EQ(engine->renderedImage == rendered, use.keepsRender);
        EXPECT_EQ(engine->status.processingStep == ProcessingStep::rendered, use.keepsRender);
        EXPECT_EQ(engine->status.modified, !use.keepsRender);
    }
}

} // namespace
} // namespace vlx::test
