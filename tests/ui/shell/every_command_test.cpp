/*
 * Triggers the commands that the main window offers, one after another, and checks that backing
 * out of each leaves the window usable. The suite runs for combinations of Kind and Stage:
 * startProject() brings a project to the stage, then the test walks through the commands. A timer
 * plays the user through answerDialog(), which accepts dialogs while the preparing flag is set and
 * rejects them otherwise. When state() shows that a command altered the project, startProject()
 * builds a new one, so that the next command meets the same starting point.
 */
#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "support/file_browser.h"
#include "support/main_window.h"
#include "support/scene_project.h"
#include "ui/services/progress_dialog.h"
#include "ui/shell/pano_import_dialog.h"
#include "ui/toolboxes/dialog/tool_dialog.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vlx;

namespace {

// The first three are cast to VexloraQT::Task, so their order must match that enum. The last is
// built by load() without a task.
enum class Kind { panorama, singleRow, document, imported };
// Declared in order of progress, since startProject() compares stages with >=.
enum class Stage { empty, loaded, aligned, rendered };

/// These end the program or start another.
const QStringList leavingCommands{"actionQuit", "actionOpenManual", "actionOpenViewerDocu",
                                  "actionOpenContainingFolder", "actionCheckForUpdates"};
// These may rightly leave a project without images, so the check that the images survive skips
// them.
const QStringList discardingCommands{"actionCloseProject", "actionRemoveSelectedImages"};

class EveryCommand : public testing::TestWithParam<std::tuple<Kind, Stage>> {
protected:
    EveryCommand()
    {
        // A modal dialog holds up the trigger() that opened it, so the answer has to come from a
        // timer running in the dialog's own event loop.
        QObject::connect(&user, &QTimer::timeout, [this] { answerDialog(); });
        user.start(5);
    }

    void answerDialog() const
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A progress dialog is left alone, as rejecting it would interrupt the work that it
        // reports on.
        if (!dialog || qobject_cast<ProgressDialog*>(dialog))
            return;
        if (!preparing)
            dialog->reject();
        else if (auto* files = qobject_cast<QFileDialog*>(dialog))
            test::chooseFiles(*files, {finishedPanorama});
        else
            dialog->accept();
    }

    void load()
    {
        // Importing takes two dialogs: the timer fills in the file dialog with the path stored
        // here, and the import dialog is accepted by hand once the command has returned.
        if (kind == Kind::imported) {
            finishedPanorama = QString::fromStdWString(test::writePhotographs(main.folder, test::smallRow()).front());
            main.trigger("actionImportPanoImage");
            return PanoImportDialog::current()->accept();
        }
        main->setTask(VexloraQT::Task(kind));
        main.import();
        _panoconfig& config = main.project().panorama()->options.config;
        config.presetFocalLength = config.focalLength = 37;
    }

    void startProject()
    {
        preparing = true;
        main->discardProjects();
        test::settle();
        main->onNewProject();
        if (stage == Stage::empty)
            main->setTask(VexloraQT::Task(kind));
        else
            load();
        // An imported panorama skips the stitching; its suite therefore begins at Stage::aligned.
        if (stage >= Stage::aligned && kind != Kind::imported)
            main.trigger("actionStitchPartial");
        if (stage == Stage::rendered) {
            // The render page may be open already, and then the command is not triggered a second
            // time.
            if (!Toolbox->isCurrent(ToolboxDialog::Page::render) || !Toolbox->isVisible())
                main.trigger("actionRender");
            Toolbox->confirmTool();
            EXPECT_EQ(main.project().processingStep(), ProcessingStep::rendered);
        }
        // Runs before the flag is cleared, so that a dialog raised by closing the tool is still
        // accepted.
        closeTool();
        preparing = false;
    }

    static void closeTool()
    {
        if (Toolbox->hasReadyButton())
            Toolbox->confirmTool();
        Toolbox->cancelTool();
        test::settle();
    }

    /// The menus decide only as they open what they offer.
    bool offers(const QAction* command)
    {
        // Some commands depend on a selection, so the first image is selected where the mode
        // allows it.
        MDIChildWin& project = main.project();
        if (project.edit()->mode() == tPanoEditMode::imageSelection && !project.panorama()->images.empty()) {
            project.edit()->selectImages({0});
            project.edit()->setCurrentIndex(0);
        }
        main->UpdateControls();
        for (QMenu* menu : main->findChildren<QMenu*>(QRegularExpression("^menu")))
            emit menu->aboutToShow();
        return command->isEnabled() && command->isVisible();
    }

    // Two snapshots differ as soon as the project, its step or its image count does: removing one
    // of 3 images changes the last value to 2.
    std::tuple<MDIChildWin*, ProcessingStep, int> state()
    {
        MDIChildWin* project = main->activeProject();
        return {project, project ? project->processingStep() : ProcessingStep::empty,
                project ? project->panorama()->images.size() : 0};
    }

    const Kind kind = std::get<Kind>(GetParam());
    const Stage stage = std::get<Stage>(GetParam());
    test::MainWindow main;
    // Declared after the window, so the timer is destroyed first and cannot fire into a window
    // that is gone.
    QTimer user;
    bool preparing = false;
    QString finishedPanorama;
};

TEST_P(EveryCommand, CanBeCancelledWithoutHarm)
{
    startProject();
    int triggered = 0;
    for (QAction* command :
         main->findChildren<QAction*>(QRegularExpression("^(action|preview|window)"), Qt::FindDirectChildrenOnly)) {
        if (leavingCommands.contains(command->objectName()) || !offers(command))
            continue;
        SCOPED_TRACE(command->objectName().toStdString());
        const auto before = state();
        // Turns null if the command deletes the project, and the image check is then passed over.
        const QPointer<MDIChildWin> project = &main.project();
        command->trigger();
        test::settle();
        closeTool();
        ++triggered;

        EXPECT_FALSE(Toolbox->isVisible());
        if (project && std::get<int>(before) > 0 && !discardingCommands.contains(command->objectName())) {
            EXPECT_FALSE(project->panorama()->images.empty());
        }
        main->UpdateControls();
        EXPECT_TRUE(main->action("actionNewProject")->isEnabled()) << "the commands stay frozen";
        if (state() != before)
            startProject();
        main.view();
    }
    // Keeps the test from passing merely because hardly any command was offered.
    EXPECT_GT(triggered, 10);
}

const auto allStages = testing::Values(Stage::empty, Stage::loaded, Stage::aligned, Stage::rendered);

// Indexes the names by the value of Stage, so Stage::aligned, which is 2, gives "Aligned"; both
// lists must keep the same order.
std::string nameOf(const testing::TestParamInfo<EveryCommand::ParamType>& test)
{
    return std::array{"Empty", "Loaded", "Aligned", "Rendered"}[int(std::get<Stage>(test.param))];
}

INSTANTIATE_TEST_SUITE_P(Panorama, EveryCommand, testing::Combine(testing::Values(Kind::panorama), allStages), nameOf);
INSTANTIATE_TEST_SUITE_P(Row, EveryCommand, testing::Combine(testing::Values(Kind::singleRow), allStages), nameOf);
INSTANTIATE_TEST_SUITE_P(Document, EveryCommand, testing::Combine(testing::Values(Kind::document), allStages), nameOf);
INSTANTIATE_TEST_SUITE_P(Imported, EveryCommand,
                         testing::Combine(testing::Values(Kind::imported),
                                          testing::Values(Stage::aligned, Stage::rendered)),
                         nameOf);

} // namespace
