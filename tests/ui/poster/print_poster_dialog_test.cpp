/*
 * Prints a four-coloured image as a poster and looks at the result from outside: the PDF is turned
 * back into pictures by the pdftoppm tool, which has to be installed, and compared pixel by pixel.
 * The dialog is driven through its named actions and edits, with message boxes answered by a
 * handler prepared beforehand. The last test reads colours from the on-screen preview.
 */
#include "ui/poster/print_poster_dialog.h"

#include "color/tone/post_process_tonemap.h"
#include "ui/poster/poster_preview.h"

#include "support/modal.h"
#include "support/test_images.h"
#include "support/window_services.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>

using namespace vlx;
using namespace vlx::test;

namespace {

/// Red on the left and blue on the right, with green in the lower half; large enough for several tiles and bands.
class Poster : public testing::Test {
protected:
    Poster()
    {
        paint(image, [](int x, int y) {
            const auto on = [](bool lit) { return uint8_t(lit ? 200 : 0); };
            // The channels run blue, green, red, so the third value is what makes the left side
            // red.
            return Pixel8{on(x >= 1500), on(y >= 700), on(x < 1500), 0};
        });
    }

    std::unique_ptr<QPrinter> pdfPrinter(const QString& name) const
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFileName(app.folder.qfile(name));
        printer->setPageSize(QPageSize(QPageSize::A6));
        // Full page mode puts the origin at the corner of the paper, as the layout expects, and
        // the 300 dpi match those in rasterise(), so printer and picture pixels coincide.
        printer->setFullPage(true);
        printer->setResolution(300);
        return printer;
    }

    std::vector<QImage> rasterise(const QString& name) const
    {
        // Waits for the tool to end. A tool that cannot be started gives a negative result and
        // fails here; EXPECT is used because ASSERT cannot leave a function that returns a value.
        EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "300", app.folder.qfile(name), app.folder.qfile("page")}), 0);
        std::vector<QImage> pages;
        // The directory lists files sorted by name, which is also the page order.
        for (const QFileInfo& file : QDir(app.folder.qfile("")).entryInfoList({"page*.ppm"}))
            pages.emplace_back(file.filePath());
        return pages;
    }

    WindowServices app;
    // Declared before poster, which is built from it. Poster keeps referring to this image, so a
    // later error status reaches a dialog that is already open.
    VxRenderer::StreamImage image{3600, 1400, tPixelType::rgba8};
    const PrintPosterDef poster{image, hdr::PostProcessTonemap::nullTonemapper};
};

bool isNear(const QColor& a, const QColor& b)
{
    // The differences of the three channels are added: 10, 5 and 4 make 19 and still pass.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 20;
}

TEST_F(Poster, ThePrintedPagesCutAndJoinedGiveTheImageBack)
{
    const auto printer = pdfPrinter("poster.pdf");
    PosterLayout layout({image.width(), image.height()});
    layout.setPage(PageMetrics::of(*printer), {});
    layout.setInitialSize(2);
    ASSERT_TRUE(printPoster(*printer, poster, layout, layout.pages()));
    const std::vector<QImage> pages = rasterise("poster.pdf");
    ASSERT_EQ(pages.size(), 2u);

    const trect area = layout.printableArea();
    const QSize size = layout.size();
    // The colours change at 1500 of 3600 columns and at half the height; a print 2100 wide has its
    // edge at column 875.
    const QPoint colourEdge(size.width() * 1500 / 3600, size.height() / 2);
    int wrong = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // Scaling blends the colours along the edges, so a band of 16 pixels around them is
            // left out.
            if (std::abs(x - colourEdge.x()) < 16 || std::abs(y - colourEdge.y()) < 16)
                continue;
            const QColor expected(x < colourEdge.x() ? 200 : 0, y > colourEdge.y() ? 200 : 0,
                                  x > colourEdge.x() ? 200 : 0);
            // The quotient chooses the page and the remainder the column in its printable area, as
            // if the borders had been cut off. Rows need no such split, since the poster is one
            // row high. Counting avoids a message for each wrong pixel.
            wrong += !isNear(pages[x / area.width()].pixelColor(area.left + x % area.width(), area.top + y), expected);
        }
    EXPECT_EQ(wrong, 0);
    // Just right of the printable area, page 0 has its grey glue strip; page 1 is the last, so its
    // border stays white.
    EXPECT_EQ(pages[0].pixelColor(area.right + 40, 400), QColor(0xB0B0B0));
    EXPECT_EQ(pages[1].pixelColor(area.right + 40, 400), Qt::white);
}

TEST_F(Poster, PrintsOnlyTheTickedPagesAndReportsFailures)
{
    PrintPosterDialog dialog(nullptr, poster, 3);
    dialog.setPrinter(pdfPrinter("missing/poster.pdf"));
    dialog.show();
    const auto printExpecting = [&](QMessageBox::Icon kind) {
        // Has to exist before the action is triggered, because a modal box keeps trigger() from
        // returning until it is answered.
        const NextModal<QMessageBox> message([&](QMessageBox& box) {
            EXPECT_EQ(box.icon(), kind);
            box.accept();
        });
        control<QAction>(dialog, "printAction").trigger();
    };
    // The folder in the printer's file name does not exist, so printing cannot start.
    printExpecting(QMessageBox::Critical);
    control<QAction>(dialog, "deselectPagesAction").trigger();
    printExpecting(QMessageBox::Information);

    const auto boxes = control<QWidget>(dialog, "previewArea").findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 3);
    boxes.back()->setChecked(true);
    EXPECT_TRUE(control<QLabel>(dialog, "selectedLabel").text().contains("1"));
    dialog.setPrinter(pdfPrinter("poster.pdf"));
    control<QAction>(dialog, "printAction").trigger();
    const std::vector<QImage> pages = rasterise("poster.pdf");
    ASSERT_EQ(pages.size(), 1u);
    // The last third of the image lies right of column 1500, and its upper part has no green, so
    // the page must be blue here.
    EXPECT_TRUE(isNear(pages[0].pixelColor(200, 200), QColor(0, 0, 200)));

    image.setErrorStatus();
    control<QAction>(dialog, "selectAllPagesAction").trigger();
    dialog.setPrinter(pdfPrinter("poster.pdf"));
    printExpecting(QMessageBox::Critical);
}

TEST_F(Poster, TheEditsKeepShapeAndUnits)
{
    PrintPosterDialog dialog(nullptr, poster, 1);
    dialog.setPrinter(pdfPrinter("poster.pdf"));
    dialog.show();
    auto& width = control<QDoubleSpinBox>(dialog, "widthEdit");
    width.setValue(360);
    // The height follows from the image's shape: 360 x 1400 / 3600 = 140.
    EXPECT_NEAR(control<QDoubleSpinBox>(dialog, "heightEdit").value(), 140, 0.5);
    // An A6 sheet leaves 89 x 132 mm between the borders; 360 and 140 are just over four and one
    // of these, hence 5 x 2.
    EXPECT_TRUE(control<QLabel>(dialog, "pagesLabel").text().contains("5 x 2"));
    control<QComboBox>(dialog, "unitBox").setCurrentIndex(1);
    width.setValue(19999);
    // The excessive width is refused and the edit returns to the old size, now shown in inches.
    EXPECT_NEAR(width.value(), 360 / 25.4, 0.01);

    auto& border = control<QDoubleSpinBox>(dialog, "leftBorderEdit");
    control<QComboBox>(dialog, "borderUnitBox").setCurrentIndex(1);
    EXPECT_EQ(border.value(), 0.31);
    control<QComboBox>(dialog, "borderUnitBox").setCurrentIndex(0);
    // Back in millimetres the value is exactly 8, not the 7.87 that the rounded 0.31 inches would
    // give, so switching units must not change the stored border.
    EXPECT_EQ(border.value(), 8);
    border.setValue(90);
    // A border is limited to a third of the paper width, 105 / 3 = 35.
    EXPECT_NEAR(border.value(), 35, 0.1);
}

TEST_F(Poster, ThePreviewShowsEachPagesPart)
{
    ScrollCanvasWidget canvas;
    // Without a frame the viewport has the full 800 x 600 that the expected rectangles rest on.
    canvas.setFrameShape(QFrame::NoFrame);
    canvas.resize(800, 600);
    canvas.show();
    PosterLayout layout({image.width(), image.height()});
    layout.setPage({{4960, 7016}, {210, 297}}, {});
    layout.setInitialSize(2);
    PosterPreview preview(canvas, poster, layout);
    // The preview does not notice layout changes by itself, so this call follows each of them.
    preview.followLayout();
    EXPECT_EQ(preview.paperRect({1, 0}), QRect(429, 4, 416, 592));

    const QImage view = canvas.viewport()->grab().toImage();
    // Page one shows red and then blue, page two the blue and green lower half, and below the
    // image the paper is white.
    EXPECT_EQ(view.pixelColor(100, 60), QColor(200, 0, 0));
    EXPECT_EQ(view.pixelColor(380, 60), QColor(0, 0, 200));
    EXPECT_EQ(view.pixelColor(500, 280), QColor(0, 200, 200));
    EXPECT_EQ(view.pixelColor(500, 400), Qt::white);

    preview.zoomToFit();
    // The second page reached to 845 in a viewport 800 wide; fitting brings the pages to about
    // half the size.
    EXPECT_EQ(preview.paperRect({}).size(), QSize(204, 292));
    layout.setPage({}, {});
    preview.followLayout();
    // Without a page size there is no paper to draw, and the plain background shows where the
    // first page was.
    EXPECT_EQ(canvas.viewport()->grab().toImage().pixelColor(100, 60), QColor(0x808080));
}

} // namespace
