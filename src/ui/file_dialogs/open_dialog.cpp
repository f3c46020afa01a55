/*
 * Runs the file choosers behind opening images and opening a project. A chooser's Execute calls
 * chooseFiles, which hands its title, start folder and filters to a short-lived TFileDialog and
 * keeps the result in files_. Callers fetch the names afterwards, so files_ carries the last
 * choice from Execute to the getters. The chosen type travels back through selectedFilter_ and is
 * preselected next time, except for projects.
 */
#include "ui/file_dialogs/open_dialog.h"

#include "core/text/file_names.h"
#include "ui/dialogs/raw_settings_dialog.h"
#include "ui/services/project_host.h"

#include <QShowEvent>

#include <algorithm>

IOpenDialog* OpenDialog = nullptr;
IOpenProjectDialog* OpenProjectDialog = nullptr;

TFileDialog::TFileDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
    : QFileDialog(parent, caption, dir, filter), folder_(dir)
{
    fitFileDialog(*this);
}

QStringList TFileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                          const QString& filter, QString* selectedFilter)
{
    return TFileDialog(parent, caption, dir, filter).choose(ExistingFiles, selectedFilter);
}

QString TFileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                     QString* selectedFilter)
{
    // A cancelled dialog yields an empty list, for which value(0) gives an empty string instead of
    // failing.
    return TFileDialog(parent, caption, dir, filter).choose(ExistingFile, selectedFilter).value(0);
}

QStringList TFileDialog::choose(FileMode mode, QString* selectedFilter)
{
    setFileMode(mode);
    if (selectedFilter && !selectedFilter->isEmpty())
        selectNameFilter(*selectedFilter);
    if (exec() != Accepted)
        return {};
    if (selectedFilter)
        *selectedFilter = selectedNameFilter();
    return selectedFiles();
}

void TFileDialog::showEvent(QShowEvent* event)
{
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // Going back to folder_ then would undo the user's browsing.
    if (!event->spontaneous())
        setDirectory(folder_);
    QFileDialog::showEvent(event);
}

bool OpenFileChooser::chooseFiles()
{
    // Cleared before asking, so that a cancelled dialog does not leave the previous choice behind.
    files_.clear();
    const QString filter = filters_.join(";;");
    if (multiselect_)
        files_ = TFileDialog::getOpenFileNames(mainWidget(), title_, initialDir_, filter, &selectedFilter_);
    else if (const QString file =
                 TFileDialog::getOpenFileName(mainWidget(), title_, initialDir_, filter, &selectedFilter_);
             !file.isEmpty())
        files_.append(file);
    return !files_.isEmpty();
}

std::wstring OpenFileChooser::appendTo(std::vector<std::wstring>& list, const QStringList& files)
{
    for (const QString& file : files)
        list.push_back(file.toStdWString());
    return extractFilePath(files.value(0).toStdWString());
}

IOpenDialog::IOpenDialog() : OpenFileChooser(QObject::tr("Bilder importieren..."), /*multiselect=*/true) {}

bool IOpenDialog::Execute()
{
    if (!chooseFiles())
        return false;
    // chooseFiles returned true, so there is a first file. Only that one is checked.
    RawSettingsDialog::checkRaw(mainWidget(), files_.first().toStdWString());
    return true;
}

std::wstring IOpenDialog::GetFileNames(std::vector<std::wstring>& list) const
{
    // Sorts a copy: files_ keeps the order of choice, so GetFileName may name another file than
    // the first one appended here.
    QStringList sorted = files_;
    // Qt 5's list iterators are not ranges.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return listedBefore(a.toStdWString(), b.toStdWString()); });
    return appendTo(list, sorted);
}

IOpenProjectDialog::IOpenProjectDialog()
    : OpenFileChooser(QObject::tr("Panorama-Projekt öffnen..."), /*multiselect=*/false)
{
    SetFilter(QObject::tr("Panorama Projekt (*.pap)|*.pap|Alle Dateien (*.*)|*.*").toStdWString());
}

bool IOpenProjectDialog::Execute()
{
    // An empty filter is not preselected, so each use starts with the project type, the first in
    // the list.
    selectedFilter_.clear();
    return chooseFiles();
}

void IOpenProjectDialog::SetFileName(const std::wstring& path)
{
    files_.clear();
    if (!path.empty())
        files_.append(QString::fromStdWString(path));
}
