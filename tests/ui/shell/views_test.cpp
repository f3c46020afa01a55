/*
 * Drives the main window, its overview, the info panel and the developer console, and checks what
 * the user would see. Most tests bring a project to a processing step with advanceTo() and then
 * compare tabs, titles, pixels or tuning values. Pictures are judged by their number of colours or
 * by comparison with an earlier grab, not against stored images. Where work is queued or drawn
 * later, a test runs the event loop before it looks.
 */
#include "core/stream/stream_image.h"
#include "model/engine/panorama_base.h"
#include "model/project/editor_helper.h"
#include "support/main_window.h"
#include "support/modal.h"
#include "support/mouse.h"
#include "support/pictures.h"
#include "support/scene_project.h"
#include "ui/preview/info_window/info_texts.h"
#include "ui/services/progress.h"
#include "ui/services/progress_dialog.h"
#include "ui/shell/developer_console.h"
#include "ui/shell/pano_preview_thumb.h"
#include "ui/shell/pano_scroll_canvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include <set>
#include <thread>

namespace vlx::test {
namespace {

// A count well above that of a plain background shows that a picture has been drawn in the left
// half.
int coloursOnTheLeft(const QImage& image)
{
    return coloursIn(image.copy(0, 0, image.width() / 2, image.height()));
}

/// "T" for the thumbnails, "3" and "2" for the views; the current tab in brackets.
std::string tabsOf(const MDIChildWin& window)
{
    std::string tabs;
    for (const tDisplayMode tab : {tDisplayMode::thumbnails, tDisplayMode::view3D, tDisplayMode::view2D}) {
        // The tab's enum value is the index into "T32", so the letters must follow the order of
        // the enum.
        const std::string letter(1, "T32"[int(tab)]);
        // A tab that the window lacks adds nothing, so "T3[2]" means all three with the 2D view in
        // front.
        if (window.hasTab(tab))
            tabs += tab == window.edit()->displayMode() ? '[' + letter + ']' : letter;
    }
    return tabs;
}

TEST(Views, TabsAndRendererFollowTheStepAndTheEditMode)
{
    MainWindow window;
    window.import();
    MDIChildWin& project = window.project();
    EXPECT_EQ(tabsOf(project), "[T]");

    window.advanceTo(ProcessingStep::exposureCorrected);
    EXPECT_EQ(tabsOf(project), "T3[2]");
    // The preview may appear some time after the step is reached, so the view is checked
    // repeatedly for up to 30 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return coloursOnTheLeft(window.view()) > 500; }, 30'000));

    // Starts from the thumbnails because alignment takes that tab away: the window has to move to
    // the 3D view, and stays there when the mode ends.
    project.showTab(tDisplayMode::thumbnails);
    ASSERT_TRUE(project.enterEditMode(tPanoEditMode::alignment, 0));
    EXPECT_EQ(tabsOf(project), "[3]2");
    EXPECT_EQ(project.previewType(), tPreviewType::linear);
    ASSERT_TRUE(project.enterEditMode(tPanoEditMode::none, 0));
    EXPECT_EQ(tabsOf(project), "T[3]2");
    EXPECT_EQ(project.previewType(), tPreviewType::multiBand);

    window.advanceTo(ProcessingStep::rendered);
    // A rendered project needs neither renderer nor tabs. The finish mode below brings the
    // renderer back, with the 2D tab alone.
    EXPECT_FALSE(project.renderer3D());
    EXPECT_FALSE(project.isDisplayModeTabVisible());
    EXPECT_GT(coloursOnTheLeft(window.view()), 500);

    ASSERT_TRUE(project.enterEditMode(tPanoEditMode::finish, -1));
    EXPECT_TRUE(project.renderer3D());
    EXPECT_EQ(tabsOf(project), "[2]");
}

TEST(Views, TitleViewBoxAndOverviewFollowZoomAndScrolling)
{
    MainWindow window;
    window.advanceTo(ProcessingStep::rendered);
    MDIChildWin& project = window.project();
    const auto& panorama = *project.panorama()->renderedImage;

    project.ZoomTo(-2);
    // One step in from -2 must give 4:1, which the view box, the title and the scroll extent all
    // have to agree on.
    window.trigger("actionZoomIn");
    EXPECT_EQ(control<QComboBox>(*window, "viewBox").currentText(), "4:1");
    EXPECT_TRUE(project.windowTitle().contains(QString("[%1x%2 ").arg(panorama.width()).arg(panorama.height())));
    EXPECT_TRUE(project.windowTitle().endsWith("<4:1>"));
    EXPECT_EQ(PanoInterface->scrollBars(&project, true, ScrollOperation::documentExtent, 0), 4 * panorama.width());

    // The strong zoom makes the visible part small, so its frame can be moved about within the
    // overview.
    control<QComboBox>(*window, "viewBox").setCurrentText("7:1");
    PanoPreviewThumb& overview = *window->thumbnail;
    const QPoint left = overview.area().center() - QPoint(15, 0);
    Mouse mouse(&overview);
    mouse.click(left);
    // Allows two pixels, x and y added together, for rounding between overview and panorama.
    EXPECT_LE((overview.viewRect().center() - left).manhattanLength(), 2);
    const QImage before = overview.grab().toImage();
    EXPECT_GT(coloursOnTheLeft(before), 50);

    mouse.drag(left, left + QPoint(30, 0));
    EXPECT_LE((overview.viewRect().center() - left - QPoint(30, 0)).manhattanLength(), 2);
    mouse.click(left);
    // Back at the first position the overview must match pixel for pixel, so the drag left no
    // trace of its frame.
    EXPECT_EQ(overview.grab().toImage(), before);
}

TEST(Views, TheTitleCountsOneImageAsOne)
{
    MainWindow window;
    // A single photograph calls for the singular in the title.
    window.import({smallRow().front()});
    EXPECT_TRUE(window.project().windowTitle().endsWith(" - 1 Einzelbild"))
        << window.project().windowTitle().toStdString();
}

TEST(Views, TheInfoPanelNamesOnlyCommandsThatTheWindowHas)
{
    MainWindow window;
    std::set<QString> commands;
    // Strips the shortcut mark and the dots, so that "&Open..." is found as "Open".
    for (const QAction* action : window->findChildren<QAction*>())
        commands.insert(action->text().remove('&').remove("..."));
    // The texts may name a menu as well as a command.
    for (const QMenu* menu : window->findChildren<QMenu*>())
        commands.insert(menu->title().remove('&'));

    for (const ProcessingStep step : {ProcessingStep::exposureCorrected, ProcessingStep::rendered}) {
        window.advanceTo(step);
        const InfoTexts texts = InfoTexts::of(*window.project().project());
        // Names stand between single quotes in the texts; the group captures them without the
        // quotes.
        const QRegularExpression quoted("'([^']+)'");
        for (const QString& text : {texts.info, texts.remark})
            for (auto match = quoted.globalMatch(text); match.hasNext();) {
                const QString name = match.next().captured(1);
                EXPECT_TRUE(commands.contains(name)) << name.toStdString() << " at step " << int(step);
            }
    }
}

TEST(Views, TheBatchWindowOpensOverTheMainWindow)
{
    MainWindow window;
    window->setGeometry(300, 200, 1600, 1100);
    window.trigger("actionBatchRenderer");
    // The command returns while the batch window is still open, so it can be inspected here and
    // has to be closed by hand.
    auto* batch = qobject_cast<QWidget*>(QApplication::activeModalWidget());
    ASSERT_TRUE(batch);
    EXPECT_LE((batch->geometry().center() - window->geometry().center()).manhattanLength(), 2);
    batch->close();
    settle();
}

TEST(Views, TheOverviewFitsThePanoramaWithoutEnlargingIt)
{
    // Two pixels stay free on each side, leaving 480 x 64. The height limits the scale to 64 /
    // 1000, so the width is 320 and the left edge (484 - 320) / 2 = 82.
    EXPECT_EQ(PanoPreviewThumb::areaFor({5000, 1000}, {484, 68}), QRect(82, 2, 320, 64));
    // Already small enough, so it keeps its size and is only centred.
    EXPECT_EQ(PanoPreviewThumb::areaFor({100, 20}, {484, 68}), QRect(192, 24, 100, 20));
    // Scaling by 480 / 90000 would leave a height of about 0.05, which is held at 1.
    EXPECT_EQ(PanoPreviewThumb::areaFor({90000, 10}, {484, 68}).size(), QSize(480, 1));
}

TEST(DeveloperConsole, TakesTextFromWorkersAndEditsOnlyTheChosenFeather)
{
    DConsoleDialog console(nullptr);
    std::thread([&] { console.safeTextOut("late", /*second=*/true); }).join();
    // The worker has finished, yet nothing shows: the text waits in the queue until settle() runs
    // this thread's events.
    EXPECT_EQ(control<QTextBrowser>(console, "text2").toPlainText(), "");
    settle();
    EXPECT_EQ(control<QTextBrowser>(console, "text2").toPlainText(), "late");

    // Without a project the edit goes nowhere, and nothing breaks.
    control<QCheckBox>(console, "adaptiveFeather").setChecked(true);
    control<QDoubleSpinBox>(console, "limitSpinBox").setValue(2);
    control<QDoubleSpinBox>(console, "limitSpinBox").setValue(0.2);
}

TEST(DeveloperConsole, HandsItsTuningToTheActiveProjectWhoseRenderFollows)
{
    MainWindow window;
    window.advanceTo(ProcessingStep::exposureCorrected);
    PanoramaBase& panorama = *window.project().panorama();
    panorama.options.config.adaptiveBlending = false;
    // Set before the console opens, which must take the value over and not replace it with its own
    // default.
    panorama.options.blendTuning.fusion.sigma = 0.3f;
    ASSERT_TRUE(panorama.render());
    const QImage usual = toQImage(*panorama.renderedImage);

    DConsoleDialog console(&*window);
    // Compared as float, since 0.3f widened to double is not the same number as 0.3.
    EXPECT_EQ(float(control<QDoubleSpinBox>(console, "sigmaSpinBox").value()), 0.3f);
    control<QCheckBox>(console, "adaptiveFeather").setChecked(true);
    control<QDoubleSpinBox>(console, "limitSpinBox").setValue(2);
    // With the box checked the limit changes the adaptive feather alone; the static one keeps its
    // default.
    EXPECT_EQ(panorama.options.blendTuning.featherAdaptive.smallest, 2);
    EXPECT_EQ(panorama.options.blendTuning.featherStatic, BlendTuning{}.featherStatic);
    EXPECT_EQ(panorama.options.blendTuning.fusion.sigma, 0.3f);

    // Unchecked, the same controls act on the static feather instead.
    control<QCheckBox>(console, "adaptiveFeather").setChecked(false);
    control<QDoubleSpinBox>(console, "featherSpinBox").setValue(1);
    control<QDoubleSpinBox>(console, "limitSpinBox").setValue(1);
    EXPECT_EQ(panorama.options.blendTuning.featherStatic, (SeamFeather{1, 1, 1}));
    ASSERT_TRUE(panorama.render());
    // The tuning must reach the pixels, so the new render has to differ from the one made before.
    EXPECT_GT(meanDifference(toQImage(*panorama.renderedImage), usual), 0);
    settle();
}

TEST(Views, TheEnginesProgressReachesTheDialogWhichKeepsTheWindowOpen)
{
    MainWindow window;
    const ProgressScope progress{/*cancelAllowed=*/true};
    PanoInterface->progressProcs.setProgress(0.4996);
    const QProgressBar& bar = *control<ProgressDialog>(*window, "ProgressDialog").progressBar();
    // 0.4996 of 1000 is 499.6, which has to be rounded to 500 and not cut to 499.
    EXPECT_EQ(std::pair(bar.value(), bar.maximum()), std::pair(500, 1000));
    // Closing is refused while the progress scope is alive.
    EXPECT_FALSE(window->close());
}

} // namespace
} // namespace vlx::test
