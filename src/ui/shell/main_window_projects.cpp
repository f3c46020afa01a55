/*
 * Creates, opens and closes project windows. Loading a file adds a window under a provisional
 * name, closes the empty projects, reads the file and then presents the result, keeps a cancelled
 * load in part, or falls back to an empty project. Only a complete load gives the project the name
 * of its file. Several steps are deferred to the event loop, because windows may be in destruction
 * or dialogs open at that moment.
 */
#include "core/text/file_names.h"
#include "files/project/project_file.h"
#include "model/engine/panorama_base.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "ui/file_dialogs/open_dialog.h"
#include "ui/preview/preview_renderer.h"
#include "ui/services/folders.h"
#include "ui/services/messages.h"
#include "ui/services/progress.h"
#include "ui/services/shell_events.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mdi_area.h"
#include "ui/shell/pano_scroll_canvas.h"
#include "ui/shell/project_window.h"
#include "ui/widgets/language/formatted.h"
#include "ui_main_window.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

using namespace vlx;

namespace {

// Open projects are recognised by comparing the text of their paths, so a relative path must be
// made absolute first.
std::wstring absolute(const std::wstring& path)
{
    return QFileInfo(QString::fromStdWString(path)).absoluteFilePath().toStdWString();
}

/// Empty for the failures that the user has caused or has been told of.
QString failureText(ProjectLoadResult result, const std::wstring& path)
{
    switch (result) {
    case ProjectLoadResult::fileNotFound:
        return formatted(QObject::tr("Datei %ls nicht gefunden!"), path);
    case ProjectLoadResult::notAProject:
        return formatted(QObject::tr("Die Datei %ls ist kein gültiges Panorama-Projekt!"), path);
    case ProjectLoadResult::faulty:
        return formatted(QObject::tr("Das Panorama-Projekt %ls ist beschädigt!"), path);
    case ProjectLoadResult::imageSizeChanged:
        return QObject::tr(
            "Die Größe eines oder mehrerer Einzelbilder stimmt nicht mehr mit der ursprünglichen Größe überein!");
    default:
        return {};
    }
}

/// Tries again, with a fresh project, for as long as the user names folders for missing images.
ProjectLoadResult readProject(MDIChildWin& window, const std::wstring& path, bool noRender, ContentLevel& level)
{
    // A project that is half read cannot be drawn.
    window.canvas()->setUpdatesEnabled(false);
    // Covers each way out of the function, so the canvas cannot remain frozen after a failure.
    const auto drawAgain = qScopeGuard([&] { window.canvas()->setUpdatesEnabled(true); });
    const CurrentFolder besideProject(extractFilePath(path));

    std::wstring imageFolder;
    while (true) {
        std::wstring missingImage;
        ProjectLoadResult result;
        {
            // This block ends the wait cursor and the progress display before the user is asked
            // for another folder below.
            const WaitCursor waiting;
            const ProgressScope progress(/*cancelAllowed=*/true);
            Progress::Type = Progress::askNothing;
            Progress::setTitle(QObject::tr("Projekt laden..."));
            // An empty value stands for loading without rendering; otherwise the configured size
            // is passed as the limit.
            const auto renderUpTo = noRender ? std::nullopt : std::optional(globalConfig.maxInternalRenderSize);
            result = ProjectFile::loadProject(path, window.project(), &level, &missingImage, imageFolder, renderUpTo);
        }
        if (result != ProjectLoadResult::imageMissing)
            return result;
        // Empty if the user declines, cancels the folder dialog or is not there to answer. The
        // missing image then ends the load.
        imageFolder = DavoRado->alternativePath(missingImage);
        if (imageFolder.empty())
            return result;
        // The failed attempt may have filled part of the project, which must not mix with what the
        // next one reads. The type is kept.
        window.replaceProject(window.panorama()->panoType());
    }
}

void rememberFolders(const PanoramaBase& panorama)
{
    globalConfig.loadProjDir = extractFilePath(panorama.name);
    // A project without images, or whose first image has no folder in its path, makes the
    // project's own folder the import folder.
    const std::wstring imageFolder = panorama.images.empty() ? L"" : extractFilePath(GetImageFilePath(&panorama, 0));
    globalConfig.importDir = imageFolder.empty() ? globalConfig.loadProjDir : imageFolder;
}

void presentLoadedProject(MDIChildWin& window, ContentLevel level)
{
    // Relies on the order of ContentLevel: whatever lies above configured opens outside the image
    // selection.
    const bool stitched = level > ContentLevel::configured;
    const tPanoEditMode mode = stitched ? tPanoEditMode::none : tPanoEditMode::imageSelection;
    window.UpdateScrollBars();
    window.edit()->enterEditMode(mode, stitched ? 0 : -1);
    window.setEditMode(mode);
    DavoRado->CheckZoom();

    if (window.renderer3D()) {
        // The 2D view needs a step beyond aligned; before that only the thumbnails are shown.
        const bool hasPreview = window.processingStep() > ProcessingStep::aligned;
        window.showTab(hasPreview ? tDisplayMode::view2D : tDisplayMode::thumbnails);
        if (hasPreview)
            window.ZoomFullView();
    }
    window.UpdateScrollBars();
    window.UpdateTitle();
    window.repaintPano();
    ShellEvent::send(ShellEvent::panoramaChanged);

    // Has to stay last, since the edit mode set above would otherwise replace this one.
    if (level == ContentLevel::cropped && window.processingStep() < ProcessingStep::rendered)
        window.enterEditMode(tPanoEditMode::finish, -1);
}

/// What a project at this step would be stored with.
ContentLevel reachedLevel(ProcessingStep step)
{
    // The higher step is tested first, because a project that has reached it passes the second
    // test too.
    if (step >= ProcessingStep::renderSetUp)
        return ContentLevel::cropped;
    return step >= ProcessingStep::exposureCorrected ? ContentLevel::aligned : ContentLevel::images;
}

/// A load that stopped half way has left less than its file holds. The project keeps its provisional name, so that
/// saving it asks for a file instead of overwriting the complete one, and the file can be opened again.
void keepPartlyLoaded(MDIChildWin& window, ContentLevel storedLevel, const std::wstring& path)
{
    window.project()->status().modified = false;
    // The lower of the two levels counts. If the file was stored as cropped but the load only got
    // as far as exposureCorrected, the project is presented as aligned.
    presentLoadedProject(window, std::min(storedLevel, reachedLevel(window.processingStep())));
    Messages::warning(DavoRado, QObject::tr("Warnung"),
                      formatted(QObject::tr("Das Projekt %ls wurde nicht vollständig geöffnet. Die Datei bleibt "
                                            "unverändert; zum Weiterarbeiten öffnen Sie sie erneut."),
                                path));
}

} // namespace

void VexloraQT::connectProjectCommands()
{
    const auto onTrigger = [this](QAction* command, auto handler) {
        connect(command, &QAction::triggered, this, handler);
    };

    onTrigger(ui_->actionNewProject, &VexloraQT::onNewProject);
    onTrigger(ui_->actionQuit, &QWidget::close);
    onTrigger(ui_->actionOpenProject, [this] {
        if (!QApplication::activeModalWidget())
            openProject(/*fromChooser=*/false);
    });
    onTrigger(ui_->actionCloseProject, [this] {
        // The file menu leaves this action enabled when it closes, so its state is worked out
        // again here. If it is still enabled, a project is ready and activeProject() can be used.
        on_menuFile_aboutToShow();
        if (ui_->actionCloseProject->isEnabled())
            activeProject()->close();
    });
    onTrigger(ui_->actionSaveProject, [this] { saveProject(commandTarget()); });
    onTrigger(ui_->actionSaveProjectAs,
              [this] { saveProjectAs(commandTarget(), QObject::tr("Projekt speichern...")); });
}

std::wstring VexloraQT::nextProjectName() const
{
    // Does not advance the counter: with two projects counted, each call gives "Neues Panorama 3"
    // until a window is created or a file is loaded.
    return (QObject::tr("Neues Panorama ") + QString::number(newProjectCount_ + 1)).toStdWString();
}

void VexloraQT::onNewProject()
{
    if (!closing_ && !QApplication::activeModalWidget())
        createMDIChild(nextProjectName(), tPanoramaType::multiRow);
}

MDIChildWin* VexloraQT::createMDIChild(const std::wstring& name, tPanoramaType type)
{
    // The chooser below runs its own event loop, in which this window can be closed and deleted,
    // for instance when a file is opened instead. The guarded pointer then turns null, so callers
    // have to expect a null result.
    const QPointer<MDIChildWin> window = addProjectWindow(name, type);
    ++newProjectCount_;
    if (!startupPending)
        runProjectChooser();
    return window;
}

MDIChildWin* VexloraQT::addProjectWindow(const std::wstring& name, tPanoramaType type)
{
    auto* window = new MDIChildWin(nullptr, name, type);
    window->firstInit();
    mdiArea->addSubWindow(window);
    window->showMaximized();
    mdiArea->setActiveSubWindow(window);

    // The main window never stands without a project.
    connect(window, &QObject::destroyed, this, [this] {
        // The window is still being destroyed at this point, so the list is examined only once
        // control is back in the event loop. By then a replacement may exist, and no new project
        // is needed.
        if (!closing_)
            QTimer::singleShot(0, this, [this] {
                if (mdiArea->projectWindows().empty())
                    onNewProject();
            });
    });
    // The exchange returns the old value, so the check is scheduled for the first window only.
    if (!std::exchange(tempFolderChecked_, true))
        QTimer::singleShot(0, this, [this] { checkTempFolderAccess(/*openPreferences=*/true); });
    return window;
}

void VexloraQT::closeEmptyProjects(const MDIChildWin* keep)
{
    for (MDIChildWin* window : mdiArea->projectWindows())
        if (window != keep && window->panorama()->images.empty()) {
            // An empty project has nothing to save, so it is closed as unmodified.
            window->project()->status().modified = false;
            window->close();
        }
}

void VexloraQT::openProject(bool fromChooser)
{
    OpenProjectDialog->SetFileName({});
    OpenProjectDialog->SetInitialDir(globalConfig.loadProjDir);
    if (OpenProjectDialog->Execute()) {
        // The origin is passed on so that a failed load can lead back to the chooser.
        loadProject(OpenProjectDialog->GetFileName(), fromChooser);
    } else if (MDIChildWin* window = activeProject()) {
        window->showInfoPanel(true);
        window->repaintPano();
    }
}

bool VexloraQT::loadProject(const std::wstring& givenPath, bool fromChooser, bool noRender)
{
    const std::wstring path = absolute(givenPath);
    // A project that is already open is brought to the front and counts as loaded; its file is not
    // read again.
    if (projectAlreadyOpen(path, /*activate=*/true))
        return true;

    ++newProjectCount_;
    const std::wstring provisionalName = nextProjectName();
    // The type is taken from the file before the window exists. Whatever is not multi-row starts
    // out as singleRow.
    MDIChildWin* window = addProjectWindow(provisionalName, ProjectFile::isMultirow(path) ? tPanoramaType::multiRow
                                                                                          : tPanoramaType::singleRow);
    // Comes after the new window is added, so that the main window is not left without a project.
    // The new window is still empty itself and has to be spared.
    closeEmptyProjects(window);

    ContentLevel level = ContentLevel::images;
    window->setLoadingPath(path);
    const ProjectLoadResult result = readProject(*window, path, noRender, level);
    window->setLoadingPath({});
    // A cancelled load counts as loaded if anything was read. If nothing was, it is treated as a
    // failure below, though without a message.
    const bool loaded = result == ProjectLoadResult::loaded ||
                        (result == ProjectLoadResult::cancelled && window->processingStep() > ProcessingStep::empty);
    if (loaded && result != ProjectLoadResult::loaded) {
        keepPartlyLoaded(*window, level, path);
    } else if (loaded) {
        // The name must be set first: rememberFolders takes the project folder from it.
        window->panorama()->name = path;
        rememberFolders(*window->panorama());
        presentLoadedProject(*window, level);
    } else {
        // What has been read of a faulty file is of no use, and not safe to work on.
        window->replaceProject(tPanoramaType::multiRow);
        window->panorama()->name = provisionalName;
        window->showInfoPanel(true);
        if (const QString text = failureText(result, path); !text.isEmpty())
            Messages::error(text, this);
        // Posted rather than called, so the controls are updated and this function returns before
        // the modal chooser opens.
        if (fromChooser)
            ShellEvent::post(ShellEvent::showProjectChooser);
    }
    UpdateControls();
    return loaded;
}

bool VexloraQT::projectAlreadyOpen(const std::wstring& path, bool activate)
{
    const QList<MDIChildWin*> windows = mdiArea->projectWindows();
    // The match is exact, so the path must have the absolute form that loadProject gives it.
    const auto match = std::ranges::find(windows, path, [](const MDIChildWin* window) { return window->shownName(); });
    if (match == windows.end())
        return false;
    if (activate) {
        (*match)->showMaximized();
        (*match)->raise();
        mdiArea->setActiveSubWindow(*match);
    }
    return true;
}

std::wstring VexloraQT::alternativePath(const std::wstring& missingImage)
{
    // Nobody is there to answer, nor to pick a folder: the load fails, and says which image is missing.
    if (Messages::unattended) {
        Messages::error(formatted(QObject::tr("Datei %ls nicht gefunden!"), missingImage), this);
        return {};
    }
    const QString question =
        formatted(QObject::tr("Ein im Panorama enthaltenes Bild wurde nicht mehr an seinem ursprünglichen Speicherort "
                              "gefunden: %ls\nSollen die Bilder in einem anderen Verzeichnis gesucht werden?"),
                  missingImage);
    if (PanoInterface->messageProcs.messageBoxQuestion(question.toStdWString(), {}) != buttonYes)
        return {};
    // Cancelling this dialog gives an empty string, which readProject treats like a refusal.
    return QFileDialog::getExistingDirectory(this, QObject::tr("Ordner auswählen:")).toStdWString();
}
