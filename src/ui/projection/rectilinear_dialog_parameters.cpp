// The controls of the view and of the transformation, and how they stay in step with the settings.

#include "photo/options/global_config.h"
#include "ui/projection/projection_catalog.h"
#include "ui/projection/rectilinear_dialog.h"
#include "ui/widgets/language/formatted.h"
#include "ui/widgets/numbers/show_value.h"
#include "ui_rectilinear_dialog.h"

using namespace vlx;

namespace {

// Without the blocker, toggled would write the flag back and call refresh, which is the very
// method that leads here.
void showState(QCheckBox* box, bool checked)
{
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

} // namespace

// Builds one table that ties each label and edit to a field of settings_. Several rows share a
// field: pan has an edit on the perspective, the panini and the fisheye page. A change in one of
// them reaches the others through refresh and UpdatePreviewControls.
void RectilinearDialog::setUpParameters()
{
    using S = ProjectionSettings;
    constexpr double percent = 100;
    constexpr int sliderWidth = 360;
    const auto field = [this](double S::*member) { return [this, member]() -> double& { return settings_.*member; }; };
    // Tilt and field of view of the fisheye page look up their field on each call. The same two
    // edits thus follow settings_.type when the projection changes.
    const auto tilt = [this]() -> double& { return settings_.*tiltField(settings_.type); };
    const auto fov = [this]() -> double& { return settings_.*fovField(settings_.type); };
    parameters_ = {
        {ui_->panLabel, ui_->panEdit, field(&S::pan), 180},
        {ui_->tiltLabel, ui_->tiltEdit, field(&S::tilt), 0},
        {ui_->hfovLabel, ui_->hfovEdit, field(&S::hfov), 120},
        {ui_->paniniPanLabel, ui_->paniniPanEdit, field(&S::pan), 0},
        {ui_->paniniTiltLabel, ui_->paniniTiltEdit, field(&S::tilt), 0},
        {ui_->paniniHfovLabel, ui_->paniniHfovEdit, field(&S::hfov), 120},
        {ui_->paniniDistanceLabel, ui_->paniniDistanceEdit, field(&S::paniniDistance), 1},
        {ui_->paniniTopCompressionLabel, ui_->paniniTopCompressionEdit, field(&S::paniniTopCompression), 0},
        {ui_->paniniBottomCompressionLabel, ui_->paniniBottomCompressionEdit, field(&S::paniniBottomCompression), 0},
        {ui_->fisheyePanLabel, ui_->fisheyePanEdit, field(&S::pan), 0},
        {ui_->fisheyeTiltLabel, ui_->fisheyeTiltEdit, tilt, 0},
        {ui_->fisheyeFovLabel, ui_->fisheyeFovEdit, fov, 180},
        {ui_->fisheyeEffectLabel, ui_->fisheyeEffectEdit, field(&S::fisheyeEffect), 100, percent},
        {ui_->mapHorzLabel, ui_->mapHorzEdit, field(&S::mapHorz), 50, percent},
        {ui_->mapVertLabel, ui_->mapVertEdit, field(&S::mapVert), 50, percent},
        {ui_->mapFovLabel, ui_->mapFovEdit, field(&S::mapFov), 360},
        {ui_->yawLabel, ui_->yawEdit, field(&S::yaw), 0},
        {ui_->pitchLabel, ui_->pitchEdit, field(&S::pitch), 0},
        {ui_->rollLabel, ui_->rollEdit, field(&S::roll), 0},
    };

    for (const Parameter& p : parameters_) {
        p.label->initPopup(p.edit, p.label->text(), sliderWidth, p.edit->minimum(), p.edit->maximum(), p.defaultValue,
                           1, 10, p.edit->suffix(), 2, /*logarithmic=*/false, /*resetOnRightClick=*/true);
        // Two sliders cover only the useful part of what can be typed.
        if (p.label == ui_->paniniHfovLabel)
            p.label->setRange(1, 330, p.defaultValue, 1, 10);
        else if (p.label == ui_->pitchLabel)
            p.label->setRange(-90, 90, p.defaultValue, 1, 10);
        // The slot holds a reference to the table entry, so parameters_ must not be rebuilt or
        // resized while these connections exist.
        connect(p.edit, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this, &p](double value) {
            // Turns the shown number into the stored one: 50 in an edit with 100 shown per unit is
            // stored as 0.5. UpdatePreviewControls multiplies by the same factor on the way back.
            p.field() = value / p.shownPerUnit;
            refresh();
        });
    }
    ui_->paniniDistanceLabel->initLabels(tr("rectilinear"), tr("max. Sichtfeld"), tr("mittenbetont"));
    ui_->outputSizeLabel->initPopup(ui_->outputSizeEdit, ui_->outputSizeLabel->text(), sliderWidth, 1, 1000, 100, 1, 10,
                                    "%", 1, /*logarithmic=*/true, /*resetOnRightClick=*/true);
}

void RectilinearDialog::connectSwitches()
{
    const auto switches = [this](QCheckBox* box, bool ProjectionSettings::*flag) {
        connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
            settings_.*flag = on;
            refresh();
        });
    };
    switches(ui_->planarValidBox, &ProjectionSettings::validAreaOnly);
    switches(ui_->fisheyeFullframe, &ProjectionSettings::fisheyeFullframe);
    connect(ui_->keystoningBox, &QCheckBox::toggled, this, [this] {
        // The box writes no flag of its own. It decides between rectilinear and keystone, so the
        // type is read afresh and the page must follow before the refresh.
        settings_.type = getTransformTypeFromProjectionBox();
        showProjectionPage();
        refresh();
    });
    connect(ui_->interpolationBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        settings_.interpolation = ui_->interpolationBox->mode();
        refresh();
    });
}

// The common end of nearly every change to the settings. It first makes the settings valid, then
// brings bars and controls in step with them, and draws last. Callers change settings_ and then
// call this; without a panorama nothing happens.
void RectilinearDialog::refresh()
{
    if (!source_.panorama)
        return;
    // While the timer runs, a typed size is still waiting. It is taken here so that the steps
    // below do not work with the old one.
    if (editTimer_.isActive())
        takeTypedSize();
    // The overview shows many projections at once, so there is no single view to limit.
    if (!overviewMode()) {
        limitFieldOfView(settings_);
        testConstraints();
        updateOutputSizeByFOV();
    }
    // Must come before the controls are filled: for a map that fits its view, this step moves the
    // centre back to 0.5, and the edits have to show that value.
    updatePreviewScrollBars();
    if (!overviewMode())
        UpdatePreviewControls();
    renderPreview();
}

PanoramaTransform RectilinearDialog::previewTransform() const
{
    PanoramaTransform transform = source_.transformFor(settings_);
    if (fovPreviewMode_)
        transform.setMinMaxHFov(minHfov_, maxHfov_);
    return transform;
}

// Limits pan, tilt and field of view to what the transform allows for the current settings. The
// static function changes its three angles in place, and the second pass starts from the result of
// the first, since limiting one angle can affect another.
void RectilinearDialog::testConstraints()
{
    const PanoramaTransform transform = previewTransform();
    const tvec3<double> wanted{toRadians(settings_.pan), toRadians(settings_.tilt), toRadians(settings_.hfov)};
    tvec3<double> allowed = wanted;
    constexpr int passes = 2;
    for (int pass = 0; pass < passes; ++pass)
        PanoramaTransform::testConstraints(allowed.x, allowed.y, allowed.z, &transform);

    // The way through radians must not disturb an angle that is allowed.
    settings_.pan += toDegrees(allowed.x - wanted.x);
    // Adds the correction instead of assigning the result. An untouched angle gives a difference
    // of exactly 0 and keeps its value, while a field of view cut from 150 to 120 degrees gets -30
    // added.
    settings_.tilt += toDegrees(allowed.y - wanted.y);
    settings_.hfov += toDegrees(allowed.z - wanted.z);
}

// Carries the settings to the widgets, the opposite way to the slots of setUpParameters and
// connectSwitches. Edits on hidden pages are filled as well, so a page is already right when it is
// switched to.
void RectilinearDialog::UpdatePreviewControls()
{
    for (const Parameter& p : parameters_)
        showValue(p.edit, p.field() * p.shownPerUnit);
    showState(ui_->planarValidBox, settings_.validAreaOnly);
    showState(ui_->fisheyeFullframe, settings_.fisheyeFullframe);
    // Stays in force to the end of the method. Setting the mode would otherwise trigger the slot
    // that calls refresh again.
    const QSignalBlocker blocker(ui_->interpolationBox);
    ui_->interpolationBox->setMode(settings_.interpolation);
    showOutputSize();
    SetVertLabel();
}

void RectilinearDialog::SetVertLabel()
{
    // The vertical angle is not a setting. It follows from the horizontal one and the shape of the
    // output, so it has to be computed again when either changes.
    const double vfov =
        VirtualCamera::hfov2vfov(toRadians(settings_.hfov), int(settings_.width), int(settings_.height));
    ui_->vertFOVLabel->setText(formatted(tr("Vert. Sichtfeld (VFoV): %.2f°"), toDegrees(vfov)));
}

// Builds a new set of settings and names just what is to survive or to differ. Members that are
// not named, such as tilt and the panini and map values, return to their defaults, so a new
// setting that should outlive a reset must be added to the list.
void RectilinearDialog::resetView()
{
    // Looks at the middle of the panorama: an extent of 360 degrees gives pan 180 and a field of
    // view of 100, an extent of 80 gives pan 40 and a field of view of 80.
    const double extent = source_.section.hSpan();
    settings_ = {.type = settings_.type,
                 .pan = extent / 2,
                 .hfov = std::min(extent, 100.0),
                 .yaw = settings_.yaw,
                 .pitch = settings_.pitch,
                 .roll = settings_.roll,
                 .interpolation = settings_.interpolation,
                 .width = settings_.width,
                 .height = settings_.height};
}

void RectilinearDialog::resetViewButtonClicked()
{
    resetView();
    refresh();
}

void RectilinearDialog::resetTransformButtonClicked()
{
    settings_.yaw = settings_.pitch = settings_.roll = 0;
    refresh();
}

void RectilinearDialog::resetOutputButtonClicked()
{
    settings_.interpolation = globalConfig.projectionInterpolation;
    resetOutputSize();
    refresh();
}
