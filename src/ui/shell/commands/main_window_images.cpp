// The commands that act on the source images.

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "photo/options/global_config.h"
#include "photo/resample/image_scale.h"
#include "ui/dialogs/display_picture.h"
#include "ui/dialogs/info_dialog.h"
#include "ui/dialogs/rotate_dialog.h"
#include "ui/image_manager/image_manager.h"
#include "ui/services/file_browser.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/main_window.h"

#include <QAction>
#include <QtMath>

using namespace vlx;

namespace {

/// Null when there is none.
InputImage* currentImage(const MDIChildWin* window)
{
    const InputImages& images = window->panorama()->images;
    const int index = window->edit()->currentIndex();
    // The current index can be negative or stale, so it is checked against both ends. Callers must
    // handle the null.
    return index >= 0 && index < images.size() ? images[index] : nullptr;
}

void showSelection(MDIChildWin* window)
{
    window->repaintPano();
    DavoRado->UpdateControls();
}

void selectAll(MDIChildWin* window)
{
    window->selectAll();
    showSelection(window);
}

void deselectAll(MDIChildWin* window)
{
    window->deselectAll();
    showSelection(window);
}

void selectBracket(MDIChildWin* window)
{
    // The current image decides which bracket is meant, not the images selected so far.
    window->selectAllBracketed(window->edit()->currentIndex());
    showSelection(window);
}

void reverseOrder(MDIChildWin* window)
{
    // One selected image has no order to reverse. With none selected the whole project is
    // reversed; with three, just those three.
    if (const int selected = window->edit()->selected(); selected != 1) {
        window->reverseOrder(/*selectedOnly=*/selected > 0);
        refreshViews(window);
    }
}

/// The alignment of a multi-row project finds out by itself how its images stand, so only its grid is turned.
void rotate(MDIChildWin* window, int degrees)
{
    // A half turn of a multi-row project goes on below and turns the images, like any turn in
    // other projects.
    if (window->multiRow() && degrees != 180) {
        GridAlign& grid = window->panorama()->gridAlign;
        // 270 degrees is applied as -90. The turn is added to the grid's present one, so a grid at
        // 90 is given 180 by another quarter turn to the right.
        grid.setRotate(grid.rotate() + (degrees == 90 ? 90 : -90));
        window->repaintPano();
        return;
    }
    const WaitCursor waitCursor;
    {
        // The inner block ends the progress display before the views are refreshed. The wait
        // cursor stays until the function returns.
        const ProgressScope progress;
        window->rotate(degrees, /*selectedOnly=*/window->edit()->selected() > 0);
    }
    refreshViews(window);
}

// Accepts null, so callers can pass currentImage() unchecked. The work image holds mask data of
// its own, so both are cleared together or they would disagree.
void dropMask(InputImage* image)
{
    if (image && image->mask.get()) {
        image->workImage->clearMask();
        image->mask.clear();
    }
}

// Turns the current image by any angle, whatever is selected. Work image, thumbnail and history
// have to receive the same angle and crop choice.
void rotateFreely(MDIChildWin* window)
{
    InputImage* image = currentImage(window);
    if (!image)
        return;
    // The dialog works on a picture made for display. Cancelling returns before the mask or any
    // pixel of the project is touched.
    RotateDialog dialog(DavoRado, displayPicture(*image->workImage, *window->panorama()->colorManagement));
    if (dialog.exec() != QDialog::Accepted)
        return;
    {
        const WaitCursor waitCursor;
        const ProgressScope progress;
        // A mask drawn for the old position would not fit the turned pixels, so it goes first.
        dropMask(image);
        // The dialog gives degrees, the rotation and the history take radians: 90 becomes about
        // 1.571.
        const double angle = qDegreesToRadians(dialog.Degree());
        // Thumbnail and history follow only if the work image was turned, so the history does not
        // list a turn that did not happen.
        if (tImageScale::rotate(image->workImage.get(), dialog.crops(), angle, arb_rot_progress)) {
            if (image->thumbnailImage)
                tImageScale::rotate(image->thumbnailImage.get(), dialog.crops(), angle);
            image->history.addRotate(dialog.crops(), angle);
        }
    }
    window->panorama()->status.modified = true;
    window->panorama()->SizeUpdate();
    window->updateImgManagerImage(window->edit()->currentIndex());
    refreshViews(window);
}

/// Of the image with this index or, for a negative one, of the panorama once there is one, else of the current image.
void showProperties(MDIChildWin* window, int index = -1)
{
    // An index from 0 up asks for an image even when a panorama exists. One past the end falls
    // back to the current image: 7 in a project of five shows the current one. Without a current
    // image nothing opens.
    const PanoramaBase& panorama = *window->panorama();
    if (index < 0 && window->processingStep() >= ProcessingStep::blended)
        showPanoInfoDialog(DavoRado, panorama);
    else if (const InputImage* image =
                 index >= 0 && index < panorama.images.size() ? panorama.images[index] : currentImage(window))
        showPicInfoDialog(DavoRado, *image, panorama);
}

void cropImage(MDIChildWin* window)
{
    // Cropping is open only until the images are loaded; from any later step on the command does
    // nothing.
    if (window->processingStep() > ProcessingStep::imagesLoaded)
        return;
    // The mask goes before the tool opens, so leaving the tool without cropping does not bring it
    // back.
    dropMask(currentImage(window));
    openTool(window, tPanoEditMode::imageCrop, window->edit()->currentIndex());
}

void restoreOriginals(MDIChildWin* window)
{
    const WaitCursor waitCursor;
    {
        const ProgressScope progress;
        // The preview is stopped before the images it is made from are reloaded.
        if (PanoramaMultiRow* panorama = window->multiRow())
            panorama->cancelPreview();
        // No image is current during and after the reload.
        window->edit()->setCurrentIndex(-1);
        window->panorama()->reloadOriginals(globalConfig.exifAutoRotate);
    }
    DavoRado->CheckZoom();
    invalidatePreviewMasks(window->panorama());
    window->rearrangeImageManagerItems();
    refreshViews(window, MDIChildWin::UpdateLevel::images);
}

void openContainingFolder(MDIChildWin* window)
{
    // Serves as the check that the current index is valid before it is used to look up the path.
    if (currentImage(window))
        showFileInExplorer(
            QString::fromStdWString(GetImageFilePath(window->panorama(), window->edit()->currentIndex())));
}

} // namespace

// Each command goes through onProject(), so none of them has to deal with a missing project.
// Member functions of the window fit as well, since std::function calls them on the window it is
// given.
void VexloraQT::connectImageCommands()
{
    onProject("actionImgSelectAll", selectAll);
    onProject("actionDeselectAll", deselectAll);
    onProject("actionSelectedAllBracketed", selectBracket);
    onProject("actionReverseOrder", reverseOrder);
    onProject("actionMoveLeft", &MDIChildWin::moveLeft);
    onProject("actionMoveRight", &MDIChildWin::moveRight);
    onProject("actionRemoveSelectedImages", &MDIChildWin::deleteSelected);
    onProject("actionRotate90", [](MDIChildWin* window) { rotate(window, 90); });
    onProject("actionRotate180", [](MDIChildWin* window) { rotate(window, 180); });
    onProject("actionRotate270", [](MDIChildWin* window) { rotate(window, 270); });
    onProject("actionRotateArb", rotateFreely);
    onProject("actionImageProperties", [](MDIChildWin* window) {
        // Without an image manager, -1 lets showProperties() choose between the panorama and the
        // current image.
        showProperties(window, window->imageManager() ? window->imageManager()->getFocus() : -1);
    });
    for (const char* name : {"actionImgPanoInfo", "actionPanoProps"})
        onProject(name, [](MDIChildWin* window) { showProperties(window); });
    // Unlike the rotations, this only opens a tool; the crop itself is up to the user there.
    onProject("actionImageCrop", cropImage);
    onProject("actionRestoreOriginals", restoreOriginals);
    onProject("actionOpenContainingFolder", openContainingFolder);
}

void VexloraQT::onProject(const char* actionName, std::function<void(MDIChildWin*)> command)
{
    // The target is looked up at each trigger, not when connecting, so the command acts on the
    // project of that moment and is skipped if there is none.
    connect(action(actionName), &QAction::triggered, this, [this, command = std::move(command)] {
        if (MDIChildWin* window = commandTarget())
            command(window);
    });
}
