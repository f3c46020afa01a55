/*
 * Converts two percentage sliders into the first and last column of an overlap's blend band and
 * blends again once they rest. placeBand() stores the band at once and starts the timer; blend()
 * does the slow part, either on the timer or earlier when the page is left, confirmed or moved to
 * another overlap. Changing the method blends the whole row after a confirmation.
 */
#include "ui/toolboxes/blend/toolbox_blend.h"

#include "ui_toolbox_blend.h"

#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "model/single_row/panorama_single_row.h"
#include "ui/preview/display_props.h"
#include "ui/services/messages.h"
#include "ui/services/progress.h"
#include "ui/services/project_view.h"
#include "ui/services/shell_events.h"
#include "ui/widgets/language/formatted.h"

using namespace vlx;
using namespace std::chrono_literals;
using singlerow::Overlap;

namespace {

// Every slider movement starts this wait afresh.
constexpr auto restBeforeBlending = 400ms;

int shareOf(int columns, int percent)
{
    // Rounds to the nearest column: 25 % of 30 is 7.5 and gives 8.
    return (columns * percent + 50) / 100;
}

QRect windowArea(const Overlap& overlap, const DisplayProps& view)
{
    const trect area = overlap.areaIn(Overlap::Side::right);
    const singlerow::SingleRowInfo& right = overlap.right->info;
    // The area is relative to the right image, whose position is added before conversion to window
    // pixels. A QRect made of two points includes the second one.
    return {QPoint(view.img2winX(right.posX + area.left), view.img2winY(right.posY + area.top)),
            QPoint(view.img2winX(right.posX + area.right), view.img2winY(right.posY + area.bottom))};
}

} // namespace

ToolboxBlend::ToolboxBlend(ToolPageHost* dialog) : ToolboxBase(dialog, {}), ui_(std::make_unique<Ui_blendWidget>())
{
    ui_->setupUi(getWidget());
    addSection(ui_->blendAccordion, ui_->blendContentWidget);

    onEdit(ui_->blendWidthBar, &QSlider::valueChanged, [this](ProjectView* window, int percent) {
        if (Overlap* overlap = currentOverlap(*window->project()))
            placeBand(*overlap, shareOf(overlap->width, percent));
    });
    // The width comes from the band and not from its slider, whose whole percentages are coarser:
    // 37 of 120 columns show as 30 %, which would turn into 36.
    onEdit(ui_->blendPosBar, &QSlider::valueChanged, [this](ProjectView* window) {
        if (Overlap* overlap = currentOverlap(*window->project()))
            placeBand(*overlap, overlap->blendEnd - overlap->blendStart);
    });
    onEdit(ui_->blendMultibandBox, qOverload<int>(&QComboBox::currentIndexChanged),
           [this](ProjectView* window, int row) { changeMethod(window, /*adaptive=*/row == 1); });

    blendTimer_.setSingleShot(true);
    blendTimer_.setInterval(restBeforeBlending);
    connect(&blendTimer_, &QTimer::timeout, this, &ToolboxBlend::blend);
}

ToolboxBlend::~ToolboxBlend() = default;

void ToolboxBlend::formUpdate(PanoramaProject* project)
{
    ui_->blendMultibandBox->setCurrentIndex(project->options().config.adaptiveBlending ? 1 : 0);
    const Overlap* overlap = currentOverlap(*project);
    if (!overlap)
        return;

    const int index = project->edit()->currentOverlap();
    ui_->blendStatus->setText(formatted(tr("Bild %d und %d:"), index + 1, index + 2));

    // The position is a share of the columns left free by the band. With a width of 200 and a band
    // of 50 starting at 30, the sliders show 25 and 30 * 100 / 150 = 20.
    const int band = overlap->blendEnd - overlap->blendStart, spare = overlap->width - band;
    ui_->blendWidthBar->setEnabled(overlap->width > 0);
    ui_->blendWidthBar->setValue(overlap->width > 0 ? band * 100 / overlap->width : 100);
    // A band that fills the overlap has nowhere to move, and the division would be by zero.
    ui_->blendPosBar->setEnabled(spare > 0);
    ui_->blendPosBar->setValue(spare > 0 ? overlap->blendStart * 100 / spare : 0);
    showPercentages();
}

void ToolboxBlend::showPercentages()
{
    ui_->blendWidthLabel->setNum(ui_->blendWidthBar->value());
    ui_->blendPosLabel->setNum(ui_->blendPosBar->value());
}

void ToolboxBlend::placeBand(Overlap& overlap, int columns)
{
    // The upper limit is applied last, so an overlap of width 0 gets a band of 0 and not 1.
    const int band = std::min(std::max(columns, 1), overlap.width);
    // Reverses formUpdate(): 20 % of 150 free columns puts the start back at 30. Taking the share
    // of the free columns keeps the band inside the overlap.
    overlap.blendStart = shareOf(overlap.width - band, ui_->blendPosBar->value());
    overlap.blendEnd = overlap.blendStart + band;

    ui_->blendPosBar->setEnabled(band < overlap.width);
    showPercentages();
    blendTimer_.start();
}

void ToolboxBlend::blendIfPending()
{
    // The running timer is the only record that a band was moved but not yet blended.
    if (blendTimer_.isActive())
        blend();
}

void ToolboxBlend::blend()
{
    // Needed when called ahead of the timer, which would otherwise blend a second time.
    blendTimer_.stop();
    ProjectView* window = activeWindow();
    Overlap* overlap = window ? currentOverlap(*window->project()) : nullptr;
    if (!overlap)
        return;

    const WaitCursor waiting;
    overlap->manual_overlap_blend();
    ShellEvent::send(ShellEvent::panoramaChanged);
    // Only the overlap's own area is drawn again, after its pixels have changed.
    window->canvasViewport()->repaint(windowArea(*overlap, *window->displayProps()));
}

void ToolboxBlend::changeMethod(ProjectView* window, bool adaptive)
{
    auto* row = dynamic_cast<singlerow::PanoramaSingleRow*>(window->panorama());
    if (row && Messages::confirm(getWidget(), tr("Hinweis"),
                                 tr("Soll das Überblend-Verfahren für alle Bildüberlappungen geändert werden?"))) {
        // A waiting blend of one overlap is superseded by blending the whole row.
        blendTimer_.stop();
        row->options.config.adaptiveBlending = adaptive;
        const ProgressScope progress;

        // Missing pixels make the engine read and blend the whole row again.
        row->images.workImg(0)->freeMemory();
        row->restoreBlended(/*keepStep=*/false);
        row->restoreBlended(window->edit()->currentOverlap());
        redraw(window, UpdateLevel::nothing);
    }
    // Also runs after a refusal, when the box already shows the new method but the stored option
    // is still the old one.
    parentFormUpdate();
}
