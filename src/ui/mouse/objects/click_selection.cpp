/*
 * Applies a click to the selected flags of the images first and then to the current index, and
 * finally announces the result once for all cases.
 */
#include "ui/mouse/objects/click_selection.h"

#include "model/engine/panorama_base.h"
#include "model/project/editor_helper.h"
#include "ui/services/project_view.h"

#include <QObject>
#include <QString>

namespace vlx {
namespace {

void selectRange(const InputImages& images, int from, int to)
{
    // Both ends belong to the range, in either order, and everything outside is deselected. From
    // -1 to -1 therefore clears the selection.
    for (int i = 0; i < images.size(); ++i)
        images[i]->selected = i >= std::min(from, to) && i <= std::max(from, to);
}

} // namespace

void selectByClick(ProjectView& window, const SelectionClick& click)
{
    const InputImages& images = window.panorama()->images;
    if (click.image < 0) {
        if (!click.shift && !click.control)
            selectRange(images, -1, -1);
        window.setCurrentIndex(-1);
    } else if (click.shift) {
        // The range starts at the current image if that is selected, else it is just the clicked
        // one. The current image is not moved, so another shift click starts from the same place.
        const int current = std::max(window.edit()->currentIndex(), 0);
        selectRange(images, current < images.size() && images[current]->selected ? current : click.image, click.image);
    } else {
        // A reference, so the test at the end sees the flag as changed here.
        bool& selected = images[click.image]->selected;
        if (click.control)
            selected = !selected;
        else if (!selected || !click.keepsGroup)
            selectRange(images, click.image, click.image);
        window.setCurrentIndex(selected ? click.image : -1);
    }
    announceSelection(window);
}

void announceSelection(ProjectView& window)
{
    PanoInterface->messageProcs.updateControls();
    window.updateImgManagerSelection();
}

QString selectionHint()
{
    return QObject::tr("Mehrere Bilder durch linke Maustaste + Umschalt- oder Strg-Taste markieren");
}

} // namespace vlx
