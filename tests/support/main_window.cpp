/*
 * Runs the real main window for tests. Construction prepares services and settings once, and
 * start() then opens a window with a new project; restart() goes through start() again on the same
 * services. Whatever changes the project ends with settle(), before the test looks at the result.
 */
#include "support/main_window.h"

#include "core/stream/stream_manager.h"
#include "model/project/editor_helper.h"
#include "support/scene_project.h"
#include "ui/services/messages.h"
#include "ui/services/settings_file.h"
#include "ui/shell/pano_scroll_canvas.h"
#include "ui/widgets/language/translator.h"

#include <QAction>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vlx::test {

MainWindow::MainWindow()
{
    services_.emplace();
    // Has to happen before start(), or the window would open with settings that an earlier test
    // left behind.
    QFile::remove(QString::fromStdWString(iniFileOnDisk(settingsFile())));
    iniWriteBool(L"Form", L"InitMax", false, settingsFile());
    tTranslator::install("de-DE"); // the language of the sources
    start();
}

MainWindow::~MainWindow()
{
    // The window goes before the services it was started with; the globals are then put back for
    // the next test.
    window_.reset();
    services_.reset();
    Messages::unattended = false;
    globalConfig = {};
    VxRenderer::DiskStreamImgManager::setTempFilepath(QDir::tempPath().toStdWString() + L'/');
}

void MainWindow::start()
{
    makeMainWindow(&window_.emplace());
    globalConfig.showProjectDialog = false;
    window_->resize(1200, 800);
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&*window_));
    window_->onNewProject();
    window_->startupPending = false;
    settle();
}

// Neither the services nor the settings file are reset here, so the new window finds what the old
// one wrote and what `between` changed.
void MainWindow::restart(const std::function<void()>& between)
{
    window_->discardProjects();
    window_->close();
    window_.reset();
    if (between)
        between();
    start();
}

MDIChildWin& MainWindow::project()
{
    // Throws instead of returning null, so that import(), advanceTo() and view() can use the
    // result unchecked.
    MDIChildWin* active = window_->activeProject();
    if (!active)
        throw std::logic_error("no project window is active");
    return *active;
}

void MainWindow::trigger(const char* action)
{
    window_->UpdateControls();
    QAction* command = window_->action(action);
    // A failure here leaves only this function; the calling test goes on with its next statement.
    ASSERT_TRUE(command && command->isEnabled()) << action << " is not available";
    command->trigger();
    settle();
}

void MainWindow::import(const std::vector<Camera>& cameras)
{
    QList<QUrl> urls;
    for (const std::wstring& path : writePhotographs(folder, cameras.empty() ? smallRow() : cameras))
        urls.append(QUrl::fromLocalFile(QString::fromStdWString(path)));
    project().DropFiles(urls);
    project().panorama()->options.config.configValid = true;
    settle();
}

void MainWindow::advanceTo(ProcessingStep step)
{
    MDIChildWin& window = project();
    if (window.panorama()->images.empty())
        import();
    // The photographs name no camera, about which the command would ask.
    window.panorama()->options.config.configValid = true;
    // Asked for `rendered`, a project not yet aligned passes through both blocks, while one
    // already aligned goes straight to the second. The second has no such check and renders anew
    // on every call.
    if (step >= ProcessingStep::aligned && window.processingStep() < ProcessingStep::aligned)
        window_->AlignMultiRowPano({.quiet = true, .firstAlignment = true});
    if (step >= ProcessingStep::rendered) {
        window.multiRow()->calcCrop(/*detect=*/true);
        window.multiRow()->status.processingStep = ProcessingStep::renderSetUp;
        EXPECT_TRUE(window.panorama()->render());
        window.enterEditMode(tPanoEditMode::none, 0);
        window.UpdateTitle();
    }
    window_->UpdateControls();
    settle();
}

QImage MainWindow::view()
{
    return project().canvas()->viewport()->grab().toImage();
}

} // namespace vlx::test
