/*
 * Keeps the image manager dock in step with the editor's images, order and selection, and takes in
 * dropped files. The dock is optional: imageManager_ is null while it is hidden, and the editor
 * alone then carries the selection. Operations that move or delete images change the model first
 * and then call imagesChanged, which brings the dock, controls, scroll bars, title and picture up
 * to date. Rotating and reversing refresh only the dock and return their result.
 */
#include "core/text/file_names.h"
#include "files/project/project_file.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/project/current_image.h"
#include "model/project/editor_helper.h"
#include "ui/image_manager/image_manager.h"
#include "ui/services/messages.h"
#include "ui/services/shell_events.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_window.h"
#include "ui/widgets/language/formatted.h"

using namespace vlx;

void MDIChildWin::showImageManager()
{
    // A second call while the dock is open does nothing, and an imported panorama gets no dock.
    if (imageManager_ || panorama()->importedPano())
        return;
    imageManager_ = new ImageManageWidget(this, panorama());
    const auto area = Qt::DockWidgetArea(globalConfig.imageManagerDockArea);
    // A dock at the left or right has a width of its own, one at the top or bottom a height, so
    // only the matching stored extent is applied.
    const bool beside = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    const int extent = beside ? globalConfig.imageManagerWidth : globalConfig.imageManagerHeight;
    dockHost_->addDockWidget(area, imageManager_);
    // Resizing works on docks that are already in the layout, so this follows addDockWidget.
    dockHost_->resizeDocks({imageManager_}, {extent}, beside ? Qt::Horizontal : Qt::Vertical);

    if (auto* tree = imageManager_->findChild<QWidget*>("imageTree"))
        tree->setFocus(Qt::OtherFocusReason);
    imageManager_->updateFeatures(edit()->mode());
    // The new dock knows nothing of the editor's selection until it is copied over.
    updateImgManagerSelection();
}

void MDIChildWin::hideImageManager()
{
    // The member is cleared first, so code that runs during the teardown already finds no dock.
    ImageManageWidget* dock = std::exchange(imageManager_, nullptr);
    if (!dock)
        return;
    // Must come before the removal, while the dock still has its docked size.
    dock->storeSize();
    dockHost_->removeDockWidget(dock);
    delete dock;
}

void MDIChildWin::updateImgManagerSelection()
{
    if (!imageManager_)
        return;
    std::vector<int> selected;
    edit()->getSelected(selected);
    imageManager_->selectImages(selected);
    imageManager_->setFocus(vlx::currentImage(*project()));
}

// Translates the panorama index into the dock's group and position. A group still at -1 means
// there is no item to update.
void MDIChildWin::updateImgManagerImage(int index)
{
    int group = -1, position = -1;
    panorama()->indexToAlignGroupAndImage(index, group, position);
    if (imageManager_ && group >= 0)
        imageManager_->updateImageItem(group, position);
}

void MDIChildWin::rearrangeImageManagerItems()
{
    if (imageManager_)
        imageManager_->rearrangeItems();
    // Selection and focus are set again once the items are in their new places.
    updateImgManagerSelection();
}

void MDIChildWin::selectAll()
{
    if (imageManager_)
        imageManager_->selectAll();
    edit()->selectAll();
}

void MDIChildWin::deselectAll()
{
    if (imageManager_)
        imageManager_->deselectAll();
    edit()->deselectAll();
}

// Works in multi-row projects only. The result tells whether the selection changed, and is false
// for a single row.
bool MDIChildWin::selectAllBracketed(int index)
{
    if (!multiRow())
        return false;
    std::vector<int> stack;
    multiRow()->getAllBracketed(index, stack);
    return selectImages(stack);
}

bool MDIChildWin::selectImages(const std::vector<int>& indices)
{
    const bool dockChanged = imageManager_ && imageManager_->selectImages(indices);
    // The editor's call stands left of the ||, so it runs even if the dock has already reported a
    // change.
    return edit()->selectImages(indices) || dockChanged;
}

void MDIChildWin::setCurrentIndex(int index)
{
    edit()->setCurrentIndex(index);
    // The focus is read back from the project, not taken from the argument, so the editor has to
    // take the index first.
    if (imageManager_)
        imageManager_->setFocus(vlx::currentImage(*project()));
}

bool MDIChildWin::rotate(int degrees, bool selectedOnly)
{
    const bool rotated = panorama()->Rotate(degrees, selectedOnly);
    rearrangeImageManagerItems();
    return rotated;
}

bool MDIChildWin::reverseOrder(bool selectedOnly)
{
    const bool reversed = edit()->reverseOrder(selectedOnly);
    rearrangeImageManagerItems();
    return reversed;
}

void MDIChildWin::moveLeft()
{
    edit()->moveLeft();
    imagesChanged(UpdateLevel::projections);
}

void MDIChildWin::moveRight()
{
    edit()->moveRight();
    imagesChanged(UpdateLevel::projections);
}

void MDIChildWin::deleteSelected()
{
    edit()->deleteSelected();
    // Before alignment the connections between images follow the grid, so they are rebuilt for the
    // remaining images before anything is redrawn.
    if (processingStep() < ProcessingStep::aligned)
        panorama()->updateConnectedImagesFromGrid();
    imagesChanged(UpdateLevel::everything);
}

// The event goes last and is delivered at once, so its receivers find the window already updated.
void MDIChildWin::imagesChanged(UpdateLevel level)
{
    rearrangeImageManagerItems();
    DavoRado->UpdateControls();
    UpdateScrollBars();
    UpdateTitle();
    repaintPano(level);
    ShellEvent::send(ShellEvent::panoramaChanged);
}

// Opens a dropped project or imports dropped images. URLs that are not local files are skipped,
// and if none remain nothing happens.
void MDIChildWin::DropFiles(const QList<QUrl>& urls)
{
    std::vector<std::wstring> paths;
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile().toStdWString());
    if (paths.empty())
        return;
    // The first path decides between project and import and also gives the import folder, so
    // sorting makes the outcome independent of the order in which the drop lists its files.
    std::ranges::sort(paths, listedBefore);

    // A project in first place is loaded alone and the other files are ignored.
    if (ProjectFile::isProject(paths.front())) {
        DavoRado->loadProject(paths.front());
        return;
    }

    // The folder is remembered only if the import succeeds.
    if (importImages(this, paths, /*quiet=*/false))
        globalConfig.importDir = extractFilePath(paths.front());
}

// True means carry on: either there is enough space, or the user declined to choose another
// directory. Only a Yes returns false.
bool MDIChildWin::CheckTempDirSpace()
{
    int needed = 0, available = 0, drive = 0;
    if (panorama()->checkTempDirSpace(&needed, &available, &drive))
        return true;

    // The drive arrives as a character code, so 68 becomes the string "D" for the %ls place.
    const QString text = formatted(
        QObject::tr("Auf Laufwerk %ls: ist möglicherweise nicht ausreichend Speicherplatz zum Zwischenspeichern von "
                    "Panoramadaten verfügbar.\nEs werden ungefähr %d MB benötigt, %d MB stehen zur Verfügung.\n"
                    "Möchten Sie ein temporäres Verzeichnis auf einem anderen Laufwerk zum Zwischenspeichern von "
                    "Daten einstellen ?"),
        std::wstring(1, wchar_t(drive)), needed, available);
    // Closing the dialog counts like No, and the work goes on despite the warning.
    return Messages::ask(this, QObject::tr("Unzureichender Speicherplatz"), text, {.icon = QMessageBox::Warning}) !=
           QMessageBox::Yes;
}
