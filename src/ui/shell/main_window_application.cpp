/*
 * Connects the commands that concern the whole program, such as preferences, update check, guides
 * and batch renderer, and opens the dialogs behind them. connectApplicationCommands() only makes
 * connections; handlers that need a project look it up when triggered, so they follow changes of
 * the active window. Accepted preferences go through applyPreferences(), which carries them into
 * the open projects and then announces the change once.
 */
#include "model/multi_row/panorama_multi_row.h"
#include "ui/batch/batch_render_dialog.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/location_dialog.h"
#include "ui/dialogs/update_check.h"
#include "ui/preferences/prefs_dialog.h"
#include "ui/services/folders.h"
#include "ui/services/messages.h"
#include "ui/services/shell_events.h"
#include "ui/shell/document_viewer.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mdi_area.h"
#include "ui/shell/pano_preview_thumb.h"
#include "ui/shell/popup_overview_dialog.h"
#include "ui/shell/project_window.h"
#include "ui_main_window.h"

void VexloraQT::connectApplicationCommands()
{
    // The window is the context object of each connection, so no handler runs after the window is
    // gone.
    const auto onTrigger = [this](QAction* command, auto handler) {
        connect(command, &QAction::triggered, this, handler);
    };

    onTrigger(ui_->actionPreferences, [this] { showPrefsDlg(/*tempPage=*/false); });
    onTrigger(ui_->actionCheckForUpdates, [this] { checkForUpdates(this, UpdateCheck::requested); });
    onTrigger(ui_->actionAbout, [this] { showAboutDialog(this); });
    // The viewer export asks for this from within its own modal dialog.
    onTrigger(ui_->actionGeotag, [this] {
        // commandTarget() would be null here while the export dialog is open, so the project is
        // taken from activeProject().
        const MDIChildWin* window = activeProject();
        if (!window)
            return;
        vlx::LocationInformation& location = window->panorama()->metadata.location;
        // With the open modal dialog as its parent, the location dialog stays above it. The
        // panorama's location is assigned only on acceptance.
        QWidget* modal = QApplication::activeModalWidget();
        if (LocationDialog dialog(modal ? modal : this, location); dialog.exec() == QDialog::Accepted)
            location = dialog.location();
    });
    connect(thumbnail, &PanoPreviewThumb::popupRequested, this, [this] {
        if (const MDIChildWin* window = activeProject(); window && !window->panorama()->images.empty())
            new PopupOverviewDialog(*window);
    });
    onTrigger(ui_->actionBatchRenderer, [this] { showBatchRenderer({}); });
    // The file names are translated: each guide lies in the program folder under the name of every language.
    const auto openDocument = [this](const QString& name) {
        showDocument(this, QString::fromStdWString(ExeDir) + name);
    };
    onTrigger(ui_->actionOpenManual, [=] { openDocument(QObject::tr("Vexlora Handbuch.pdf")); });
    onTrigger(ui_->actionOpenViewerDocu, [=] { openDocument(QObject::tr("VexloraViewer/Dokumentation.pdf")); });
    onTrigger(ui_->actionPanoUpload, [this] {
        if (const MDIChildWin* window = commandTarget(); window && window->panorama()->renderedImage)
            Messages::information(this, QObject::tr("Information"), QObject::tr("Information"));
    });
}

void VexloraQT::showPrefsDlg(bool /*tempPage*/)
{
    // The dialog always opens on the page of the temporary folder.
    if (PrefsDialog(this).exec() == QDialog::Accepted)
        applyPreferences();
}

void VexloraQT::applyPreferences()
{
    // Only projects that have not got beyond loaded images take over the blending setting and have
    // their detection quality set again; later ones keep what they were made with. Camera
    // identification and repainting happen for every project window.
    for (MDIChildWin* window : mdiArea->projectWindows()) {
        vlx::PanoramaBase& panorama = *window->panorama();
        if (window->processingStep() <= vlx::ProcessingStep::imagesLoaded) {
            panorama.options.config.adaptiveBlending = vlx::globalConfig.adaptive;
            if (vlx::PanoramaMultiRow* engine = window->multiRow())
                engine->setDetectionQuality(panorama.options.config.detectionQuality);
        }
        panorama.identifyCamera();
        window->repaintPano();
    }
    ShellEvent::send(ShellEvent::panoramaChanged);
}

void VexloraQT::showBatchRenderer(const std::wstring& projectPath)
{
    // show() returns at once, so the project is added while the dialog is already open. Closing it
    // deletes it, which is why no owner needs to keep the pointer; the modality blocks the other
    // windows meanwhile.
    auto* batch = new BatchRenderDialog(this);
    batch->setAttribute(Qt::WA_DeleteOnClose);
    batch->setWindowModality(Qt::ApplicationModal);
    // A tool window is placed by the window manager, which may put it in a corner of the screen.
    centerOnMainWidget(batch, /*keepSize=*/true);
    batch->show();
    if (!projectPath.empty())
        batch->addProject(projectPath, /*select=*/true);
}

void VexloraQT::checkForUpdatesSilently()
{
    if (vlx::globalConfig.autoUpdateCheck && !Messages::unattended)
        checkForUpdates(this, UpdateCheck::automatic);
}
