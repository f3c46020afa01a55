/*
 * Edits how far the right image of the current overlap reaches over the left one, and its vertical
 * offset. Both values are stored in the right image's info: the form reads them from there, and
 * each edit writes them back before the panorama's size, scroll bars and picture are updated.
 */
#include "ui/toolboxes/alignment/toolbox_align.h"

#include "ui_toolbox_align.h"

#include "model/engine/panorama_base.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "ui/services/project_view.h"
#include "ui/widgets/language/formatted.h"

using namespace vlx;
using singlerow::SingleRowInfo;

namespace {

/// However wide the images are, they may be pulled apart until they share just over this many columns.
constexpr int narrowestOverlap = 16;

/// Null unless the current index names an overlap.
PanoImage* rightImage(PanoramaProject& project)
{
    // A result also guarantees the left work image, which formUpdate() dereferences unchecked.
    const InputImages& images = project.panorama()->images;
    const int index = project.edit()->currentOverlap();
    return index >= 0 && index + 1 < images.size() && images.workImg(index) ? images.workImg(index + 1) : nullptr;
}

int uncutWidth(const PanoImage& image)
{
    // Adds the cropped columns again, so that cropping does not shift the limits of the overlap.
    return image.width() + image.info.cropLeft + image.info.cropRight;
}

} // namespace

ToolboxAlign::ToolboxAlign(ToolPageHost* dialog) : ToolboxBase(dialog, {}), ui_(std::make_unique<Ui_alignWidget>())
{
    ui_->setupUi(getWidget());
    addSection(ui_->alignAccordion, ui_->alignContentWidget);

    // The handler copies the member pointer, as the list ends with the loop, and looks the image
    // up at every edit because the current overlap changes.
    for (const auto& [box, offset] :
         {std::pair{ui_->ovXEdit, &SingleRowInfo::overlapWidth}, std::pair{ui_->ovYEdit, &SingleRowInfo::offsetY}})
        onEdit(box, qOverload<int>(&QSpinBox::valueChanged), [offset = offset](ProjectView* window, int pixels) {
            PanoImage* image = rightImage(*window->project());
            if (!image)
                return;
            image->info.*offset = pixels;
            window->panorama()->SizeUpdate();
            window->UpdateScrollBars();
            window->UpdateTitle();
            window->repaintPano();
        });
}

ToolboxAlign::~ToolboxAlign() = default;

void ToolboxAlign::formUpdate(PanoramaProject* project)
{
    const PanoImage* right = rightImage(*project);
    if (!right)
        return;
    const int index = project->edit()->currentOverlap();
    const PanoImage* left = project->panorama()->images.workImg(index);
    ui_->ovStatus->setText(formatted(tr("Bild %d und %d:"), index + 1, index + 2));

    const int width = std::min(uncutWidth(*left), uncutWidth(*right));
    // At a minOverlap of 5, a width of 4000 gives min(200, 16) + 1 = 17, and a width of 200 gives
    // 10 + 1 = 11.
    const int least = std::min(width * globalConfig.minOverlap / 100, narrowestOverlap) + 1;
    // The range goes before the value, which a spin box clamps to its current range.
    ui_->ovXEdit->setRange(least, std::max(least, width * globalConfig.maxOverlap / 100));
    ui_->ovXEdit->setValue(right->info.overlapWidth);

    const int reach = std::min(left->height(), right->height()) * globalConfig.maxVertOffset / 100;
    // Heights of 1000 and 1200 with a reach of 500 allow -500 to 300. A much taller right image
    // can put the second bound below the first, so they are sorted.
    const auto [highest, lowest] = std::minmax({-reach, reach + left->height() - right->height()});
    ui_->ovYEdit->setRange(highest, lowest);
    ui_->ovYEdit->setValue(right->info.offsetY);
}

void ToolboxAlign::focusControl(tToolControl control)
{
    if (control == ToolControl::yaw)
        focusAndSelect(ui_->ovXEdit);
    else if (control == ToolControl::pitch)
        focusAndSelect(ui_->ovYEdit);
}
