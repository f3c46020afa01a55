/*
 * Saves projects, either to their known file or to one that the user picks. saveProject hands over
 * to saveProjectAs when there is no file yet, and both write through the same helper. The project
 * takes on a new name only after writing has succeeded, and the return value tells whether the
 * project was stored.
 */
#include "core/text/file_names.h"
#include "files/project/project_file.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "ui/file_dialogs/file_chooser.h"
#include "ui/file_dialogs/output_names.h"
#include "ui/services/folders.h"
#include "ui/services/messages.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_window.h"
#include "ui/widgets/language/formatted.h"

#include <QFile>

using namespace vlx;

namespace {

bool write(const std::wstring& path, const MDIChildWin& window)
{
    const WaitCursor waiting;
    return ProjectFile::saveProject(path, window.project());
}

void reportSaveFailure(QWidget* parent)
{
    Messages::error(QObject::tr("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"), parent);
}

std::wstring proposedPath(const PanoramaBase& panorama)
{
    // A name with a folder is the path of a file and is proposed again unchanged. A provisional
    // one such as "Neues Panorama 3" has none.
    if (!extractFilePath(panorama.name).empty())
        return panorama.name;
    const std::wstring& folder = globalConfig.useImportAsExportDir ? globalConfig.importDir : globalConfig.saveProjDir;
    // Folder and name are joined without a separator, so the configured folders have to end with
    // one.
    return folder + (globalConfig.suggestNameFromSrc ? suggestNameFromSource(&panorama) : panorama.name);
}

/// Empty when the user gives up.
std::wstring askForPath(QWidget* parent, const QString& caption, const std::wstring& proposal)
{
    const QStringList types = QObject::tr("Panorama Projekt (*.pap);;Alle Dateien (*.*)").split(";;");
    QString type = types.first();
    std::wstring chosen =
        browseForSaving(parent, caption, QString::fromStdWString(proposal), types, type).toStdWString();
    // Any extension the user typed is respected: "pano.xyz" is returned as it is, while "pano"
    // becomes "pano.pap" and needs its own check for an existing file.
    if (chosen.empty() || !getFileExtension(chosen).empty())
        return chosen;

    // The dialog has not asked about this name.
    const std::wstring completed = chosen + L".pap";
    const bool mayWrite =
        !QFile::exists(QString::fromStdWString(completed)) ||
        Messages::confirm(
            parent, caption,
            formatted(QObject::tr("Die Datei %ls existiert bereits. Soll sie ersetzt werden?"), completed));
    return mayWrite ? completed : std::wstring();
}

} // namespace

bool VexloraQT::saveProject(MDIChildWin* window)
{
    if (!window)
        return false;
    // The name of a project that has no file is no path.
    if (!window->project()->status().hasProjectFile || extractFilePath(window->panorama()->name).empty())
        return saveProjectAs(window, QObject::tr("Projekt speichern..."));
    if (write(window->panorama()->name, *window))
        return true;
    reportSaveFailure(this);
    return false;
}

bool VexloraQT::saveProjectAs(ProjectView* view, const QString& caption, const SaveErrorHandler& onError)
{
    MDIChildWin* window = projectWindow(view);
    if (!window || window->panorama()->images.empty())
        return false;

    // Giving up in the dialog counts as not saved, without an error message.
    const std::wstring path = askForPath(this, caption, proposedPath(*window->panorama()));
    if (path.empty())
        return false;

    if (!write(path, *window)) {
        // A caller's own handler replaces the standard message; it does not come on top of it.
        if (onError)
            onError(this, path);
        else
            reportSaveFailure(this);
        return false;
    }
    // Reached only after a successful write, so a failed attempt leaves the project with its
    // former name and file.
    window->panorama()->name = path;
    globalConfig.saveProjDir = extractFilePath(path);
    window->UpdateTitle();
    return true;
}
