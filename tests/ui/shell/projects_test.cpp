/*
 * Takes projects through saving, loading, closing, switching and conversion in a real main window,
 * and checks both the window and the files on disk. Each test starts from the Projects fixture,
 * whose window has a scratch folder that outlasts restart(), so a file saved before a restart can
 * be opened after it. Dialogs open inside the calls under test; the helpers that answer them are
 * therefore created first and kept alive until the call returns. Queued work needs settle() before
 * its outcome can be checked.
 */
#include "core/io/atomic_file.h"
#include "files/project/project_file.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "model/single_row/panorama_single_row.h"
#include "support/file_browser.h"
#include "support/full_disk.h"
#include "support/main_window.h"
#include "support/modal.h"
#include "ui/file_dialogs/output_names.h"
#include "ui/services/folders.h"
#include "ui/services/shell_events.h"
#include "ui/shell/mdi_area.h"
#include "ui/shell/pano_scroll_canvas.h"
#include "ui/toolboxes/dialog/tool_dialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace vlx::test {
namespace {

// Keep the result in a named variable: as a temporary it would be gone before the message box
// opens.
auto answer(QMessageBox::StandardButton button)
{
    return NextModal<QMessageBox>([button](QMessageBox& box) { box.button(button)->click(); });
}

auto browseTo(const QString& path)
{
    return NextModal<QFileDialog>([path](QFileDialog& dialog) { chooseFiles(dialog, {path}); });
}

// Rounds to thousandths, so that yaws compare equal even if storing them costs the last digits:
// 0.1234 becomes 123.
std::vector<double> yawsOf(const MDIChildWin& window)
{
    std::vector<double> yaws;
    for (const InputImage* image : window.panorama()->images)
        yaws.push_back(std::round(image->projection.orientation.yaw * 1000));
    return yaws;
}

struct Projects : testing::Test {
    // The name may come without its extension: "river" ends up as river.pap.
    void saveAs(const char* name)
    {
        const auto user = browseTo(window.folder.qfile(name));
        window.trigger("actionSaveProjectAs");
    }

    int openWindows() { return window->mdiArea->projectWindows().size(); }

    MainWindow window;
};

TEST_F(Projects, AnAlignedProjectComesBackAfterARestartAndOpensOnlyOnce)
{
    window.import();
    window.trigger("actionStitchPartial");
    // The yaws are worth comparing only if the alignment really took place.
    ASSERT_EQ(window.project().processingStep(), ProcessingStep::exposureCorrected);
    const std::vector<double> yaws = yawsOf(window.project());
    saveAs("river");
    EXPECT_FALSE(window.project().panorama()->status.modified);

    window.restart();
    EXPECT_EQ(globalConfig.saveProjDir, window.folder.path());
    {
        const auto user = browseTo(window.folder.qfile("river.pap"));
        window.trigger("actionOpenProject");
    }
    EXPECT_EQ(yawsOf(window.project()), yaws);
    EXPECT_EQ(window.project().currentTab(), tDisplayMode::view2D);
    EXPECT_EQ(openWindows(), 1);

    // The new empty window becomes the active one. Loading the same file under a relative spelling
    // must turn back to the window that has it: the count stays at 2, and the active project bears
    // the full path.
    window->onNewProject();
    // Lets "./river.pap" resolve to the saved file.
    const CurrentFolder here(window.folder.path());
    EXPECT_TRUE(window->loadProject(L"./river.pap"));
    EXPECT_EQ(openWindows(), 2);
    EXPECT_EQ(window.project().panorama()->name, window.folder.file("river.pap"));
}

TEST_F(Projects, MovedImagesAreFoundInTheFolderThatTheUserNames)
{
    window.import();
    saveAs("a.pap");
    window.restart();
    QDir folder(window.folder.qfile(""));
    folder.mkdir("moved");
    // Only the pictures move; a.pap stays, so the paths it holds lead nowhere.
    for (const QString& photo : folder.entryList({"*.png"}))
        folder.rename(photo, "moved/" + photo);

    {
        // Declining to search makes the load fail. The block ends this answer before the next ones
        // are set up.
        const auto giveUp = answer(QMessageBox::No);
        EXPECT_FALSE(window->loadProject(window.folder.file("a.pap")));
    }
    // Loading now asks twice, first whether to search and then where, so both answers must be
    // waiting before the event is handled.
    const auto search = answer(QMessageBox::Yes);
    const auto name = browseTo(folder.filePath("moved"));
    // Goes through the event queue instead of calling loadProject(), so nothing is loaded until
    // settle() runs.
    QCoreApplication::postEvent(&*window, new OpenProjectEvent(window.folder.file("a.pap")));
    settle();
    EXPECT_EQ(window.project().panorama()->images.size(), 3);
    // The import folder follows the pictures to their new place, while the folder for loading
    // projects stays with the project file.
    EXPECT_EQ(globalConfig.importDir, window.folder.file("moved/"));
    EXPECT_EQ(globalConfig.loadProjDir, window.folder.path());
    EXPECT_EQ(openWindows(), 1);
}

TEST_F(Projects, AFileThatIsNoProjectOrADamagedOneIsReportedByNameAndLeavesAnEmptyWindow)
{
    window.import();
    saveAs("whole.pap");
    const std::vector<uint8_t> whole = readFile(window.folder.file("whole.pap")).value();
    // The file ends within its blocks.
    ASSERT_TRUE(replaceFile(window.folder.file("damaged.pap"), std::span(whole).first(whole.size() / 3)));

    // The first file is a picture that import() left in the folder, the second a project cut to a
    // third of its length; each has its own wording in the message.
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {{"photo0.png", "kein gültiges Panorama-Projekt"}, {"damaged.pap", "beschädigt"}};
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        QString shown;
        {
            const NextModal<QMessageBox> user([&shown](QMessageBox& box) {
                shown = box.text();
                box.button(QMessageBox::Ok)->click();
            });
            EXPECT_FALSE(window->loadProject(window.folder.file(file)));
        }
        EXPECT_TRUE(shown.contains(window.folder.qfile(file))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(reason)) << shown.toStdString();
        // The project's window, and one left empty by the failed load.
        EXPECT_EQ(openWindows(), 2);
        EXPECT_TRUE(window.project().panorama()->images.empty());
    }
}

TEST_F(Projects, ChangesAreLostOnlyWhenTheUserSaysSo)
{
    window.import();
    // The project is saved into a folder that is then deleted, so saving it again has to fail. The
    // modified flag is set by hand to make closing ask.
    QDir().mkdir(window.folder.qfile("gone"));
    saveAs("gone/a.pap");
    QDir(window.folder.qfile("gone")).removeRecursively();
    window.project().panorama()->status.modified = true;

    {
        const auto user = answer(QMessageBox::Cancel);
        EXPECT_FALSE(window->close());
    }
    {
        // Stays empty until the question has been answered. If it were armed from the start, both
        // helpers would be waiting when the first box appears.
        std::optional<NextModal<QMessageBox>> failure;
        const NextModal<QMessageBox> user([&](QMessageBox& box) {
            box.button(QMessageBox::Yes)->click();
            // Armed after the click, so that it meets the message about the failed save and not
            // the question.
            failure.emplace([](QMessageBox& message) { message.button(QMessageBox::Ok)->click(); });
        });
        window.trigger("actionCloseProject");
    }
    // The save failed, so closing was called off and the images are still there.
    EXPECT_EQ(window.project().panorama()->images.size(), 3);

    // Declining to save discards the changes; what remains is one window without images.
    const auto user = answer(QMessageBox::No);
    window.trigger("actionCloseProject");
    EXPECT_EQ(openWindows(), 1);
    EXPECT_TRUE(window.project().panorama()->images.empty());
}

TEST_F(Projects, ADroppedProjectReplacesTheEmptyWindow)
{
    window.import();
    EXPECT_EQ(suggestNameFromSource(window.project().panorama()), L"photo0_pano");
    saveAs("a.pap");
    window.restart();

    // A picture and a project are dropped together. The project wins: 3 images are its own,
    // whereas adding the picture would make 4.
    window.project().DropFiles(
        {QUrl::fromLocalFile(window.folder.qfile("photo0.png")), QUrl::fromLocalFile(window.folder.qfile("a.pap"))});
    settle();
    EXPECT_EQ(openWindows(), 1);
    EXPECT_EQ(window.project().panorama()->images.size(), 3);
}

TEST_F(Projects, AWindowDeletedWhileActiveLeavesTheOthersWorking)
{
    window.import();
    MDIChildWin& first = window.project();
    window->onNewProject();
    // The new window took over as the active one, so the first is made active again to be deleted
    // in that state.
    window->mdiArea->setActiveSubWindow(&first);
    ASSERT_EQ(window->mdiArea->activeSubWindow(), &first);

    // The reference is dangling from here on; the checks below go through the window instead.
    delete &first;
    settle();
    EXPECT_EQ(openWindows(), 1);
    EXPECT_TRUE(window.project().panorama()->images.empty());
}

TEST_F(Projects, TurningToAnotherProjectEndsTheToolOfTheFirst)
{
    window.advanceTo(ProcessingStep::exposureCorrected);
    MDIChildWin& first = window.project();
    window->onNewProject();
    MDIChildWin& second = window.project();
    window->mdiArea->setActiveSubWindow(&first);
    // Opens a tool that belongs to the first project, so that there is something to end when the
    // second becomes active.
    window.trigger("actionEditExposure");
    ASSERT_TRUE(Toolbox->isVisible());

    window->mdiArea->setActiveSubWindow(&second);
    settle();
    EXPECT_FALSE(Toolbox->isVisible());
    EXPECT_EQ(first.editMode(), tPanoEditMode::none);
    // A flag left set would keep the first project marked as busy after its tool has gone.
    EXPECT_FALSE(first.operationRunning);
    EXPECT_EQ(&window.project(), &second);
}

TEST_F(Projects, ASingleRowBecomesMultiRowWithItsCropsOnTheRightImages)
{
    // Comes before the import, so that the images land in a single-row project.
    window->setTask(VexloraQT::singleRowTask);
    window.import();
    MDIChildWin& project = window.project();
    project.panorama()->options.config.srBarrelMode = oldSlightBarrelMode;
    project.panorama()->options.config.presetFocalLength = 17;
    // Only the middle image gets this radius. Crops shifted by one place would show up as 0.75 on
    // image 2, or as another value on image 1.
    project.panorama()->images[1]->projection.crop.radius = 0.75;

    project.switchPanoToMultirow();
    ASSERT_TRUE(project.renderer3D());
    ASSERT_EQ(project.panorama()->images.size(), 3);
    EXPECT_EQ(project.panorama()->images[1]->projection.crop.radius, 0.75);
    EXPECT_NE(project.panorama()->images[2]->projection.crop.radius, 0.75);
    EXPECT_EQ(project.panorama()->options.config.presetFocalLength, 17);
    // The barrel mode moves from the single-row setting to the multi-row one, where
    // oldSlightBarrelMode becomes 1.
    EXPECT_EQ(project.panorama()->options.config.mrBarrelMode, 1);
}

TEST_F(Projects, AFullCircleBecomesMultiRowWithoutTheCopyThatClosedIt)
{
    window->setTask(VexloraQT::singleRowTask);
    window.import();
    MDIChildWin& project = window.project();
    auto* row = dynamic_cast<singlerow::PanoramaSingleRow*>(project.panorama());
    ASSERT_NE(row, nullptr);
    // Remembered before the copy is added, while index 2 is still the last real image.
    const std::wstring last = GetImageFilePath(row, 2);
    // As a full circle stands once stitched or read back from its project.
    ASSERT_TRUE(row->appendClosingCopy());
    row->options.config.is360 = true;
    // Three images and the closing copy.
    ASSERT_EQ(row->images.size(), 4);

    project.switchPanoToMultirow();
    ASSERT_TRUE(project.multiRow());
    // Read through the project again, since the switch replaced the single-row object that row
    // points to.
    ASSERT_EQ(project.panorama()->images.size(), 3);
    // The count alone would not show which image went. Had the first been dropped instead of the
    // copy, the copy would now stand at index 2.
    EXPECT_EQ(GetImageFilePath(project.panorama(), 2), last);
}

/// Answers every message box of its lifetime, declining questions, and keeps what they said.
class MessageReader {
public:
    MessageReader()
    {
        // Polls because loading can raise several boxes in a row, each blocking its caller until
        // it is answered.
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // The text is taken before the click that closes the box.
                said.push_back(box->text());
                // A plain message has no such button, so its first one is pressed instead.
                QAbstractButton* no = box->button(QMessageBox::No);
                (no ? no : box->buttons().first())->click();
            }
        });
        poll_.start(5);
    }

    // Declared before the timer, which is therefore destroyed first and cannot add to a list that
    // is gone.
    QStringList said;

private:
    QTimer poll_;
};

// The ways in which loading is made to stop; each is set up just before loadProject().
enum class Fault { fullTemporaryDisk, sourceMovedAway, cancel };

TEST_F(Projects, AReopenThatStopsHalfWayLeavesTheAlignedFileAndCanBeRepeated)
{
    int attempt = 0;
    for (const tPanoramaType kind : {tPanoramaType::multiRow, tPanoramaType::singleRow})
        for (const Fault fault : {Fault::fullTemporaryDisk, Fault::sourceMovedAway, Fault::cancel}) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << ", fault " << int(fault));
            // The two kinds reach the same step by different routes: the single row is stitched
            // directly with a fixed focal length, the multi-row project is advanced by the helper.
            if (kind == tPanoramaType::singleRow) {
                window->setTask(VexloraQT::singleRowTask);
                window.import();
                _panoconfig& config = window.project().panorama()->options.config;
                config.focalMode = FocalMode::fixed;
                config.presetFocalLength = 30;
                ASSERT_TRUE(static_cast<singlerow::PanoramaSingleRow*>(window.project().panorama())->Stitch(false));
            } else {
                window.advanceTo(ProcessingStep::exposureCorrected);
            }
            ASSERT_EQ(window.project().processingStep(), ProcessingStep::exposureCorrected);
            // The folder is shared by all six rounds, so each saves under its own number, from
            // aligned1.pap to aligned6.pap.
            const QString name = QString("aligned%1.pap").arg(++attempt);
            saveAs(name.toUtf8());
            const std::wstring path = window.folder.file(name);
            // The exact bytes are kept, to prove later that the interrupted load wrote nothing to
            // the file.
            const std::optional<std::vector<uint8_t>> stored = readFile(path);
            window.restart();

            const QString photo = window.folder.qfile("photo1.png");
            {
                const MessageReader user;
                const InterfaceOverride progress;
                // Destroyed at the end of the block, so the disk is full only for the load and not
                // for the steps after it.
                std::optional<FullDisk> full;
                if (fault == Fault::fullTemporaryDisk)
                    full.emplace(1000);
                if (fault == Fault::sourceMovedAway)
                    QFile::rename(photo, photo + ".away");
                if (fault == Fault::cancel)
                    PanoInterface->progressProcs.canceled = [] {
                        return DavoRado->activeProject()->processingStep() >= ProcessingStep::started;
                    };
                // What was read is kept, unless a source is missing.
                EXPECT_EQ(window->loadProject(path), fault != Fault::sourceMovedAway);
                EXPECT_FALSE(user.said.empty());
            }
            // A project that stopped half way must not keep the file's name; otherwise the plain
            // save below would overwrite the aligned version.
            EXPECT_NE(window.project().panorama()->name, path);
            if (!window.project().panorama()->images.empty()) {
                // Having no name, the project asks for one when it is saved, and the dialog is
                // turned down.
                const NextModal<QFileDialog> user([](QFileDialog& dialog) { dialog.reject(); });
                window.trigger("actionSaveProject");
            }
            EXPECT_TRUE(window.project().close());
            settle();
            EXPECT_EQ(readFile(path), stored);

            // In the rounds where nothing was moved there is no such file, and the rename simply
            // returns false.
            QFile::rename(photo + ".away", photo);
            // With the cause removed, the same file loads completely and the project takes its
            // name again.
            EXPECT_TRUE(window->loadProject(path));
            EXPECT_EQ(window.project().processingStep(), ProcessingStep::exposureCorrected);
            EXPECT_EQ(window.project().panorama()->name, path);
            window.restart();
        }
}

} // namespace
} // namespace vlx::test
