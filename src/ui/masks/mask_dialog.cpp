/*
 * Runs two panels, each an image strip with a renderer that paints into a working copy of the
 * chosen image. A choice in a strip leads through chooseImage() to ChangeImage(), which stores the
 * mask of the image being left, lets go of its copy and fetches the next. Strokes come back
 * through maskEdited(), and pointer moves through updateCrosshairPosition(), which marks the same
 * spot in the other panel. Both panels must have gone through setUpPanel() before ChangeImage() or
 * updateBrush() runs, as these reach for the strips or renderers of both.
 */
#include "ui/masks/mask_dialog.h"

#include "core/interface/pano_interface.h"
#include "model/multi_row/panorama_multi_row.h"
#include "render/overlap/image_hits.h"
#include "ui/masks/mask_renderer.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/source_view/working_copy.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui_mask_dialog.h"

#include <QShortcut>

#include <cmath>

using namespace vlx;

namespace {

/// In the order of the colour box.
constexpr std::array<uint32_t, 4> previewColors{0xFF00FF, 0xFF0000, 0x00FF00, 0x0000FF};

// Remembered indices may not fit the box: 9 in a box of four entries selects 3. The box must not
// be empty, because std::clamp needs a lower bound no greater than the upper one.
void selectClamped(QComboBox* box, int index)
{
    box->setCurrentIndex(std::clamp(index, 0, box->count() - 1));
}

} // namespace

MaskDialog::MaskDialog(QWidget* parent, PanoramaBase& panorama, int leftIndex, int rightIndex)
    : ImageEditorDialog(parent), ui_(std::make_unique<Ui_MaskDialog>()), panorama_(panorama)
{
    ui_->setupUi(this);
    // A negative left index falls back to the first image, whereas the right one may stay negative
    // and leave its panel empty.
    setUpPanel(left_, ui_->leftImgRow, ui_->leftImgPanel, std::max(leftIndex, 0));
    setUpPanel(right_, ui_->rightImgRow, ui_->rightImgPanel, rightIndex);
    setUpBrushControls();
    connectCommands();

    ui_->singleViewButton->setIcon(IconList::get(tIcons::window));
    ui_->dualViewButton->setIcon(IconList::get(tIcons::splitWindow));
    connect(ui_->singleViewButton, &QPushButton::clicked, this, [this] { setDualView(false); });
    connect(ui_->dualViewButton, &QPushButton::clicked, this, [this] { setDualView(true); });
    setDualView(globalConfig.maskDualView);

    ui_->controlPointsBox->setChecked(panorama.options.noMaskedControlPoints);
    ui_->controlPointsBox->setVisible(panorama.isMultiRow());
    completeForm(ui_->infoLabel);
}

MaskDialog::~MaskDialog() = default;

void MaskDialog::setUpPanel(MaskPanel& panel, ImageStrip* strip, ScrollCanvasWidget* canvas, int startIndex)
{
    panel.strip = strip;
    panel.startIndex = startIndex;
    panel.renderer = std::make_unique<MaskRenderer>(panorama_, *canvas, brush_, *ui_->brushSizeBar);
    ui_->zoomBar->attach(*panel.renderer);

    // The handlers hold the panel by reference, which works because both panels are members of the
    // dialog.
    connect(strip, &ImageStrip::imageChosen, this, [this, &panel](int index) { chooseImage(index, panel); });
    connect(panel.renderer.get(), &MaskRenderer::painted, this, [this, &panel] { maskEdited(panel); });
    connect(panel.renderer.get(), &MaskRenderer::pointerMoved, this,
            [this, &panel](std::optional<_tpointd> position) { updateCrosshairPosition(panel, position); });
    // The shortcuts belong to the widget around the canvas, so the arrow keys step the strip of
    // the panel that has the focus.
    for (const auto& [key, offset] : {std::pair(Qt::Key_Left, -1), std::pair(Qt::Key_Right, +1)})
        new QShortcut(
            key, canvas->parentWidget(), strip, [strip, by = offset] { strip->step(by); },
            Qt::WidgetWithChildrenShortcut);
}

void MaskDialog::setUpBrushControls()
{
    // Set before the signals are connected; the brush itself takes these values when ChangeImage()
    // calls updateBrush().
    ui_->brushSizeBar->setValue(globalConfig.maskBrushSize);
    selectClamped(ui_->brushShapeBox, globalConfig.maskBrushShape);
    selectClamped(ui_->colorMaskBox, globalConfig.maskColorIdx);
    connect(ui_->brushSizeBar, &QSlider::valueChanged, this, &MaskDialog::updateBrush);
    for (const QComboBox* box : {ui_->brushShapeBox, ui_->colorMaskBox})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &MaskDialog::updateBrush);
}

void MaskDialog::updateBrush()
{
    constexpr int smallestSize = 4;
    constexpr double largestSizeWithoutImage = 200;
    // The slider gives a share of a tenth of the left image's diagonal, for both panels. For 6000
    // x 4000 pixels the largest size is about 721, so half the slider gives 360; very small shares
    // end at 4.
    const double largestSize =
        left_.image ? std::hypot(left_.image->width(), left_.image->height()) / 10 : largestSizeWithoutImage;
    const double share = double(ui_->brushSizeBar->value()) / ui_->brushSizeBar->maximum();
    brush_.set(std::max(int(share * largestSize), smallestSize), MaskBrush::Shape(ui_->brushShapeBox->currentIndex()));
    // The index goes into previewColors unchecked, so the colour box must have a selection and no
    // more entries than the array.
    for (const MaskPanel* panel : {&left_, &right_})
        panel->renderer->setColorMask(previewColors[ui_->colorMaskBox->currentIndex()]);
}

void MaskDialog::begin()
{
    // An empty right panel gets the smaller third, until chooseImage() evens the split out for its
    // first image.
    if (right_.startIndex < 0)
        divideSplitter(2.0 / 3);
    for (MaskPanel* panel : {&left_, &right_}) {
        panel->strip->fill(panorama_, EditorColors::view_background, /*markMasks=*/true);
        // For a right panel that starts empty, both indices are -1 and the call returns at once.
        ChangeImage(panel->startIndex, *panel);
    }
    ui_->zoomBar->setFitMode(true);
}

// Hides or shows the right panel without touching its image, and remembers the choice straight
// away.
void MaskDialog::setDualView(bool dual)
{
    globalConfig.maskDualView = dual;
    ui_->rightPanel->setVisible(dual);
    ui_->singleViewButton->setChecked(!dual);
    ui_->dualViewButton->setChecked(dual);
}

void MaskDialog::divideSplitter(double leftShare)
{
    const int total = ui_->splitter->width();
    const int left = int(total * leftShare);
    ui_->splitter->setSizes({left, total - left});
}

void MaskDialog::chooseImage(int index, MaskPanel& panel)
{
    if (&panel == &right_ && panel.currentIndex < 0)
        divideSplitter(0.5);
    ChangeImage(index, panel);
}

void MaskDialog::ChangeImage(int index, MaskPanel& panel)
{
    if (index == panel.currentIndex)
        return;
    const WaitCursor waiting;
    MaskPanel& other = otherThan(panel);
    if (panel.image) {
        // Until now the strokes exist just in the alpha channel of the copy, so they must be
        // stored before the copy is released.
        storeMask(panel);
        for (ImageStrip* strip : {left_.strip, right_.strip})
            strip->redraw(panel.currentIndex, panel.image.get());
    }

    // The old copy goes first, so that no more than two are ever in memory.
    panel.renderer->setImage(nullptr, -1);
    // This may destroy the copy, which is why the renderer had to give up its raw pointer first.
    panel.image.reset();
    panel.currentIndex = index;
    // With one copy for both panels, a stroke in either shows in both, and there are no two
    // versions of one mask to reconcile.
    panel.image = index == other.currentIndex ? other.image : maskedCopyOf(index);
    panel.renderer->setImage(panel.image.get(), index);

    panel.strip->showCurrent(index);
    // The mark in the other panel belonged to the image just left.
    other.renderer->setCrosshair(std::nullopt);
    // The largest brush size depends on the left image, which may have changed.
    updateBrush();
    ui_->zoomBar->UpdateZoom();
}

std::shared_ptr<PanoImage> MaskDialog::maskedCopyOf(int index) const
{
    auto copy = makeWorkingCopy(panorama_, index);
    // Without a copy the result is null: the panel then shows no image, and the commands skip it.
    if (copy)
        panorama_.images[index]->mask.apply(copy.get());
    return copy;
}

void MaskDialog::maskEdited(const MaskPanel& panel)
{
    changedImages_.insert(panel.currentIndex);
    for (const MaskPanel* showing : {&left_, &right_})
        if (showing->image == panel.image)
            showing->renderer->update();
}

void MaskDialog::updateCrosshairPosition(const MaskPanel& panel, std::optional<_tpointd> position)
{
    const MaskPanel& other = otherThan(panel);
    // When both panels share a copy, the position holds for the other one as it is. Otherwise it
    // has to be carried over through the alignment, and the crosshair disappears if the images are
    // not aligned or the spot is not seen there.
    if (position && other.image != panel.image) {
        const bool aligned = panorama_.isMultiRow() && panorama_.status.processingStep >= ProcessingStep::aligned;
        _tpointd there;
        // The order of the tests matters: other.currentIndex may be -1 and is used as an index
        // just when the other panel has an image.
        const bool seen = aligned && other.image &&
                          hitsOtherImage(panorama_.images[panel.currentIndex], *position,
                                         panorama_.images[other.currentIndex], there, tInputSize::full);
        position = seen ? std::optional(there) : std::nullopt;
    }
    other.renderer->setCrosshair(position);
}
