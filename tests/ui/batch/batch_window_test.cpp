/*
 * Tests the batch renderer's window, its table model and its progress arithmetic. The fixture's
 * tests hand small generated projects to a real dialog, trigger its actions and judge the outcome
 * by files on disk, model entries, the log and the widgets. They check results as soon as the
 * trigger returns, so they rely on a run being over by then, and whatever must happen during a run
 * is hooked to the progress bar. Two tests do without the window and feed the model or the tracker
 * directly.
 */
#include "support/batch_project.h"
#include "support/modal.h"
#include "ui/batch/batch_render_dialog.h"
#include "ui/batch/item_table_model.h"
#include "ui/services/folders.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>

namespace vlx {
namespace {

using test::control;

// Each test gets its own project, window and application data folder. `usualFolder_` is
// initialised before the constructor's body redirects AppDataDir, so it holds the folder that the
// destructor puts back.
class BatchWindow : public testing::Test {
protected:
    BatchWindow() { AppDataDir = scene.folder.path(); }
    ~BatchWindow() override { AppDataDir = usualFolder_; }

    // The new dialog is built before the assignment destroys the old one, so all that it should
    // find again must have been stored by close().
    void reopen()
    {
        window->close();
        window = std::make_unique<BatchRenderDialog>(nullptr);
    }

    void trigger(const char* action) { control<QAction>(*window, action).trigger(); }
    ItemTableModel& model() { return *window->findChild<ItemTableModel*>(); }
    bool written(const QString& name) const { return QFile::exists(scene.folder.qfile(name + ".png")); }

    /// Acts once, when the first entry is under way.
    void midRun(std::function<void()> act)
    {
        QObject::connect(&control<QProgressBar>(*window, "progressBar"), &QProgressBar::valueChanged,
                         [act](int) mutable {
                             // exchange empties `act` before calling it, so progress reported
                             // while it runs cannot start it again. The connection stays for later
                             // runs but then does nothing, which lets a test call midRun once per
                             // run.
                             if (const auto once = std::exchange(act, {}))
                                 once();
                         });
    }

    test::SceneProject scene{ProcessingStep::renderSetUp};
    std::unique_ptr<BatchRenderDialog> window = std::make_unique<BatchRenderDialog>(nullptr);

private:
    std::wstring usualFolder_ = AppDataDir;
};

TEST_F(BatchWindow, OneBadProjectSpoilsNoOtherAndTheOutcomeIsKept)
{
    test::SceneProject broken(ProcessingStep::renderSetUp);
    // The tag in the first name shows whether the log takes file names literally; read as HTML, it
    // would vanish from the plain text.
    for (const std::wstring& path : {test::saveForBatch(scene, "<b>first"), test::saveForBatch(broken, "middle"),
                                     test::saveForBatch(scene, "last")})
        ASSERT_EQ(window->addProject(path, /*select=*/true), tRenderError::noError);
    // Removed only after adding, so the project is accepted into the list and fails during the
    // run.
    QFile::remove(QString::fromStdWString(broken.paths[0]));

    trigger("actionRun");
    EXPECT_TRUE(written("<b>first") && written("last"));
    const QString log = control<QTextBrowser>(*window, "logOutput").toPlainText();
    EXPECT_EQ(log.count("Berechnung fehlgeschlagen"), 1);
    EXPECT_TRUE(log.contains("<b>first.pap"));

    // A fresh window has to show the same outcome: rows 0 and 2 saved, row 1 with its error.
    reopen();
    EXPECT_TRUE(model().projectSuccessfullySaved(0) && model().projectSuccessfullySaved(2));
    EXPECT_EQ(model().entry(1)->errorCode, tRenderError::inptuImagesMissing);
}

TEST_F(BatchWindow, StopAbortsTheEntryAndTheNextRunRedoesItWhileRowsChange)
{
    for (const char* name : {"a", "b"})
        window->addProject(test::saveForBatch(scene, name), /*select=*/false);
    const std::wstring late = test::saveForBatch(scene, "late");

    // Stops during the first entry, so "a" is aborted and "b" is never begun.
    midRun([&] { trigger("actionStop"); });
    trigger("actionRun");
    EXPECT_EQ(model().entry(0)->errorCode, tRenderError::userAbort);
    EXPECT_FALSE(written("a") || written("b"));
    // A cancel flag left standing would abort the next run at once.
    EXPECT_FALSE(PanoInterface->progressProcs.canceled());

    // Clearing the list in mid-run spares the entry under way: "a" is finished, "b" is dropped,
    // and "late", added during the run, is still rendered in it. The model then holds "a" in row 0
    // and "late" in row 1.
    midRun([&] {
        window->removeAll();
        window->addProject(late, /*select=*/true);
    });
    trigger("actionRun");
    EXPECT_TRUE(written("a") && !written("b") && written("late"));
    EXPECT_TRUE(model().projectSuccessfullySaved(0) && model().projectSuccessfullySaved(1));
}

TEST_F(BatchWindow, ControlClickOnAnOutputIconDeselectsItsRow)
{
    window->addProject(test::saveForBatch(scene, "a"), /*select=*/true);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const auto& view = control<QTreeView>(*window, "projectsView");
    const QRect cell = view.visualRect(model().index(0, ItemTableModel::outputColumn));
    // The click goes to the native window, so the point is mapped from the viewport to the window;
    // 12 pixels in from the cell's left edge lies on the icon.
    const QPoint icon = view.viewport()->mapTo(window.get(), {cell.left() + 12, cell.center().y()});
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::ControlModifier, icon);
    EXPECT_FALSE(view.selectionModel()->hasSelection());
    // The plain click selects the row again, which also proves that the point really hits it.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, icon);
    EXPECT_TRUE(view.selectionModel()->hasSelection());
}

TEST_F(BatchWindow, TheLogsClearButtonLeavesItsScrollBarFreeAndStopWaitsForARun)
{
    EXPECT_FALSE(control<QAction>(*window, "actionStop").isEnabled());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto& log = control<QTextBrowser>(*window, "logOutput");
    // Enough lines to make the scroll bar appear.
    for (int line = 0; line < 100; ++line)
        log.append("line");
    QTest::qWait(50);
    const QScrollBar& bar = *log.verticalScrollBar();
    ASSERT_TRUE(bar.isVisible());
    const QRect button = control<QPushButton>(*window, "clearLogButton").geometry();
    // The bar is mapped into the log's coordinates, in which the button's geometry is taken to be
    // as well.
    EXPECT_FALSE(button.intersects(QRect(bar.mapTo(&log, QPoint()), bar.size())));
    EXPECT_TRUE(log.viewport()->geometry().contains(button));
}

TEST_F(BatchWindow, AShortenedOutputNameTakesOneLine)
{
    window->resize(800, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // A caption that can wrap must not take the width that the names were shortened for.
    const QString name = QString("the river at dusk, seen from the bridge ").repeated(3);
    scene.project.saveSettings().hdrFileName = scene.folder.file(name + ".hdr");
    window->addProject(test::saveForBatch(scene, name), /*select=*/true);
    const auto& label = control<QLabel>(*window, "infoLabel");

    // Lays out the label's text a second time with the same font and width and no margin, because
    // a label does not tell how many lines it uses.
    QTextDocument page;
    page.setDefaultFont(label.font());
    page.setDocumentMargin(0);
    page.setHtml(label.text());
    page.setTextWidth(label.contentsRect().width());
    // Asking for the size forces the layout; without it the blocks would have no lines to count.
    page.size();
    int lines = 0;
    // U+2026 is the ellipsis, so only paragraphs with a shortened name count. Two such names on
    // one line each give 2; a name that wraps would raise the sum.
    for (QTextBlock block = page.begin(); block != page.end(); block = block.next())
        if (block.text().contains(QChar(0x2026)))
            lines += block.layout()->lineCount();
    EXPECT_EQ(lines, 2);
}

TEST(BatchTable, DraggedRowsKeepTheirOrder)
{
    // Targets count rows before the move. Rows 0 and 2 dropped at 4 leave 1, 3, 4 and go in before
    // 4, giving 13024. In {4, 1, 4} the repeated row moves once and the order of dragging is kept,
    // giving 41023. Target -1 changes nothing.
    const struct {
        std::vector<int> rows;
        int target;
        std::wstring order;
    } cases[] = {{{0, 2}, 4, L"13024"}, {{3, 4}, 5, L"01234"}, {{4, 1, 4}, 0, L"41023"}, {{1}, -1, L"01234"}};
    for (const auto& c : cases) {
        const bool running = false;
        ItemTableModel model(nullptr, running);
        model.list().projects().resize(5);
        for (int row = 0; row < 5; ++row)
            model.entry(row)->fileName = std::to_wstring(row);

        QModelIndexList dragged;
        for (const int row : c.rows)
            dragged << model.index(row, 0);
        // mimeData hands over ownership; the temporary pointer keeps the object alive until the
        // drop has returned.
        model.dropMimeData(std::unique_ptr<QMimeData>(model.mimeData(dragged)).get(), Qt::MoveAction, c.target, 0, {});
        std::wstring order;
        for (const BatchRenderEntry& entry : model.list().projects())
            order += entry.fileName;
        EXPECT_EQ(order, c.order);
    }
}

TEST(BatchProgress, APhaseThatFallsBackIsTheNextOne)
{
    ProgressTracker tracker(1);
    // Each drop in the phase value opens the next phase. The phases end at 0.088, 0.88 and 1 of
    // the entry, so 0.3 in the second gives 0.088 + 0.3 * 0.792 = 0.3256, and 0.5 in the third
    // gives 0.88 + 0.5 * 0.12 = 0.94.
    const std::pair<double, double> reports[] = {{0, 0}, {1, 0.088}, {0.3, 0.3256}, {1, 0.88}, {0.5, 0.94}, {1, 1}};
    for (const auto& [phase, entry] : reports)
        EXPECT_NEAR(tracker.updateProgress(phase), entry, 1e-9) << phase;
}

TEST_F(BatchWindow, TheBarOnlyGrowsDuringAnEntryAndEndsFull)
{
    window->addProject(test::saveForBatch(scene, "a"), /*select=*/false);
    std::vector<int> values;
    QObject::connect(&control<QProgressBar>(*window, "progressBar"), &QProgressBar::valueChanged,
                     [&](int value) { values.push_back(value); });
    trigger("actionRun");
    // Guards the calls to back and pop_back below, and demands that the bar moves in several
    // steps.
    ASSERT_GT(values.size(), 3);
    EXPECT_EQ(values.back(), 0) << "the bar is cleared after the run";
    // The final reset to 0 would break the sorted order, so it is taken off before the check; the
    // value before it must be the full 1000.
    values.pop_back();
    EXPECT_TRUE(std::ranges::is_sorted(values));
    EXPECT_EQ(values.back(), 1000);
}

TEST_F(BatchWindow, StartNeedsAnEntryAndARenderedProjectIsNotCalledUnrendered)
{
    const QAction& start = control<QAction>(*window, "actionRun");
    EXPECT_FALSE(start.isEnabled());

    // Already rendered before it is added, so the info text has to say that it waits for the batch
    // without claiming that it was never computed.
    test::SceneProject rendered(ProcessingStep::rendered);
    window->addProject(test::saveForBatch(rendered, "a"), /*select=*/true);
    EXPECT_TRUE(start.isEnabled());
    const QString info = control<QLabel>(*window, "infoLabel").text();
    EXPECT_TRUE(info.contains("Wartet auf die Berechnung im Batch-Renderer.")) << info.toStdString();
    EXPECT_FALSE(info.contains("noch nicht berechnet")) << info.toStdString();

    // Emptying the list has to disable the action again; `start` refers to the live action, so its
    // current state is read.
    window->removeAll();
    EXPECT_FALSE(start.isEnabled());
}

} // namespace
} // namespace vlx
