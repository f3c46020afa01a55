#include "support/file_browser.h"
#include "support/main_window.h"
#include "support/modal.h"
#include "ui/dialogs/size_dialog.h"
#include "ui/poster/poster_printing.h"
#include "ui/poster/print_poster_dialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSpinBox>

// The commands of the main window that open a dialog on the active project. The dialogs themselves are tested
// beside their own folders.
namespace vlx::test {
namespace {

TEST(DialogCommands, PrintingWithoutAPrinterWritesThePanoramaTwoPagesWideIntoAFile)
{
    if (hasSystemPrinter())
        GTEST_SKIP() << "a printer is installed";
    MainWindow app;
    app.advanceTo(ProcessingStep::rendered);
    emit control<QMenu>(*app, "menuFile").aboutToShow();
    ASSERT_TRUE(app->action("actionPrintPanorama")->isEnabled());

    const NextModal<PrintPosterDialog> user([&](PrintPosterDialog& dialog) {
        EXPECT_TRUE(control<QLabel>(dialog, "pagesLabel").text().contains("2 x 1"));
        const NextModal<QFileDialog> browse([&](QFileDialog& files) { chooseFiles(files, {app.folder.qfile("a4")}); });
        control<QAction>(dialog, "printAction").trigger();
        dialog.reject();
    });
    app->action("actionPrintPanorama")->trigger();
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "30", app.folder.qfile("a4.pdf"), app.folder.qfile("page")}), 0);
    EXPECT_EQ(QDir(app.folder.qfile("")).entryList({"page*.ppm"}).size(), 2);
}

TEST(DialogCommands, AScaledPanoramaListsItsNewSize)
{
    MainWindow window;
    window.advanceTo(ProcessingStep::rendered);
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

} // namespace
} // namespace vlx::test
