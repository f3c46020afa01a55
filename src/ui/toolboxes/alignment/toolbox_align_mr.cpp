/*
 * Collects typed values in a map and writes them to the image's placement in one go, so that
 * several digits or fields cost one new preview. Angles wait for a timer, while viewpoint values
 * go through at once. Hiding the page, changing the overlap, confirming and refilling the form
 * also apply what is pending; a reset discards it.
 */
#include "ui/toolboxes/alignment/toolbox_align_mr.h"

#include "ui_toolbox_align_mr.h"

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/panorama_project.h"
#include "ui/preview/preview_renderer.h"
#include "ui/services/folders.h"
#include "ui/services/project_view.h"
#include "ui/toolboxes/slider_link.h"
#include "ui/widgets/language/formatted.h"
#include "ui/widgets/numbers/show_value.h"

using namespace vlx;
using namespace std::chrono_literals;

namespace {

// Counted from the first waiting edit, since later ones do not restart the timer.
constexpr auto typingPause = 700ms;

// Angles lie in a nested struct and viewpoint values in the placement itself. These templates give
// both the same function type for Field::valueIn, and the returned reference serves for reading
// and writing.
template <double _ImageOrientation::*angle>
double& orientation(ImagePlacement& placement)
{
    return placement.orientation.*angle;
}

template <double ImagePlacement::*value>
double& viewpoint(ImagePlacement& placement)
{
    return placement.*value;
}

} // namespace

ToolboxAlignMr::ToolboxAlignMr(ToolPageHost* dialog)
    : ToolboxBase(dialog, {}), ui_(std::make_unique<Ui_alignMrWidget>())
{
    ui_->setupUi(getWidget());
    // Filled once and not to be changed later: the edit handlers and the keys of pendingEdits_
    // point into this vector.
    fields_ = {{ToolControl::yaw, ui_->mrYawLabel, ui_->mrYawEdit, orientation<&_ImageOrientation::yaw>},
               {ToolControl::pitch, ui_->mrPitchLabel, ui_->mrPitchEdit, orientation<&_ImageOrientation::pitch>},
               {ToolControl::roll, ui_->mrRollLabel, ui_->mrRollEdit, orientation<&_ImageOrientation::roll>},
               {ToolControl::viewpointYaw, ui_->vpYawLabel, ui_->vpYawEdit, viewpoint<&ImagePlacement::vpYaw>},
               {ToolControl::viewpointPitch, ui_->vpPitchLabel, ui_->vpPitchEdit, viewpoint<&ImagePlacement::vpPitch>},
               {ToolControl::viewpointX, ui_->vpXLabel, ui_->vpXEdit, viewpoint<&ImagePlacement::vpX>},
               {ToolControl::viewpointY, ui_->vpYLabel, ui_->vpYEdit, viewpoint<&ImagePlacement::vpY>},
               {ToolControl::viewpointZ, ui_->vpZLabel, ui_->vpZEdit, viewpoint<&ImagePlacement::vpZ>}};
    for (const Field& field : fields_) {
        // The link takes the step in thousandths, so 0.1 becomes 100.
        makeSliderLink(field.label, field.box, qRound(field.box->singleStep() * 1000));
        onEdit(field.box, qOverload<double>(&QDoubleSpinBox::valueChanged),
               [this, &field](ProjectView* window, double value) { fieldEdited(window, field, value); });
    }

    ui_->viewpointFields->hide();
    connect(ui_->displacementBox, &QGroupBox::toggled, this, [this, dialog](bool open) {
        ui_->viewpointFields->setVisible(open);
        fitSections();
        dialog->fitToContents();
    });
    addSection(ui_->alignMrAccordion, ui_->alignMrContentWidget);

    pause_.setSingleShot(true);
    pause_.setInterval(typingPause);
    connect(&pause_, &QTimer::timeout, this, &ToolboxAlignMr::applyPendingEdits);
}

ToolboxAlignMr::~ToolboxAlignMr() = default;

void ToolboxAlignMr::formUpdate(PanoramaProject* project)
{
    // What has been typed belongs to the image that the form still shows.
    applyPendingEdits();

    InputImage* image = currentImage(*project);
    ui_->alignMRLabel->clear();
    if (image) {
        const int index = project->panorama()->images.indexOf(image);
        ui_->alignMRLabel->setText(
            formatted(tr("Bild %d:"), index + 1) + "   " +
            QString::fromStdWString(ExtractFileName(GetImageFilePath(project->panorama(), index))));
    }
    // Without an image the fields show 0 and are disabled.
    for (const Field& field : fields_) {
        const double value = image ? field.valueIn(image->projection) : 0;
        showValue(field.box, value);
        field.box->setEnabled(image);
        field.label->setDefaultValue(value);
        field.label->setEnabled(image);
    }
}

// A newer value of the same field replaces the waiting one. There is one pending image for the
// whole map, which relies on the map being emptied before the form turns to another image.
void ToolboxAlignMr::fieldEdited(ProjectView* window, const Field& field, double value)
{
    pendingWindow_ = window;
    pendingWidget_ = window->widget();
    pendingImage_ = currentImage(*window->project());
    pendingEdits_[&field] = value;
    // This also applies any angles still waiting.
    if (field.isViewpoint())
        applyPendingEdits();
    else if (!pause_.isActive())
        pause_.start();
}

void ToolboxAlignMr::applyPendingEdits()
{
    pause_.stop();
    // Emptied before anything else happens, so a nested call finds nothing to apply twice.
    auto edits = std::exchange(pendingEdits_, {});
    // The raw window pointer is used only while the guarded widget pointer is set. Likewise the
    // image must still be in the list before it is dereferenced; otherwise the edits are dropped.
    PanoramaMultiRow* engine = pendingWidget_ ? pendingWindow_->multiRow() : nullptr;
    if (!engine || engine->images.indexOf(pendingImage_) < 0)
        return;

    ImagePlacement& placement = pendingImage_->projection;
    // A yaw typed from 10 to 12 and back to 10 within the pause leaves nothing to do and costs no
    // rendering.
    std::erase_if(edits, [&](const auto& edit) { return edit.first->valueIn(placement) == edit.second; });
    if (edits.empty())
        return;

    // The preview is cancelled before the placement changes, and the repaint is requested after
    // all values are in.
    engine->cancelPreview();
    for (const auto& [field, value] : edits)
        field->valueIn(placement) = value;
    pendingWindow_->renderer()->setInvalid();
    pendingWindow_->repaintPano(UpdateLevel::images);
}

void ToolboxAlignMr::readyClicked()
{
    applyPendingEdits();
    if (PanoramaMultiRow* engine = activeWindow()->multiRow())
        engine->invalidateBlendLayers();
}

void ToolboxAlignMr::resetClicked(ProjectView* /*window*/)
{
    // Otherwise the timer would write the typed values over the reset ones. It may still fire, but
    // finds an empty map.
    pendingEdits_.clear();
}

void ToolboxAlignMr::focusControl(tToolControl control)
{
    const auto field = std::ranges::find(fields_, control, &Field::control);
    if (field == fields_.end())
        return;
    // Comes before the focus, because fields in the closed group are hidden and cannot take it.
    ui_->displacementBox->setChecked(field->isViewpoint());
    focusAndSelect(field->box);
}

void ToolboxAlignMr::updateStyle()
{
    for (const Field& field : fields_)
        restyleSliderLink(field.label);
}
