/*
 * Edits the look and the animation of one hotspot through a pointer that it does not own.
 * initControls() fills the controls and attaches the hotspot; from then on each edit is written
 * straight into it. While no hotspot is attached, edits are ignored, so the caller has to pass
 * null or another hotspot before the attached one is destroyed or moved.
 */
#include "ui/toolboxes/hotspots/hs_config_widget.h"

#include "ui_hs_config_widget.h"

#include "model/hotspots/hotspots.h"
#include "ui/toolboxes/slider_link.h"

#include <QActionEvent>
#include <QMenu>

using namespace vlx;

HsConfigWidget::HsConfigWidget(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui_hsConfigPopup>())
{
    ui_->setupUi(this);
    setUpSliders();
    connectEdits();
}

HsConfigWidget::~HsConfigWidget() = default;

void HsConfigWidget::setUpSliders()
{
    constexpr double defaultFrameRate = 24;
    makeSliderLink(ui_->transparencyLabel, ui_->transparencyEdit);
    makeSliderLink(ui_->hoverTransparencyLabel, ui_->hoverTransparencyEdit);
    makeSliderLink(ui_->frameRateLabel, ui_->frameRateEdit);
    makeSliderLink(ui_->delayLabel, ui_->delayEdit);
    makeSliderLink(ui_->iterationsLabel, ui_->iterationsEdit);
    ui_->frameRateLabel->setDefaultValue(defaultFrameRate);
}

void HsConfigWidget::updateStyle()
{
    for (SliderPopupLabelBase* label : findChildren<SliderPopupLabelBase*>())
        restyleSliderLink(label);
}

void HsConfigWidget::connectEdits()
{
    const auto onEdit = [this](auto* control, auto signal, auto edit) {
        // One double parameter serves the int, double and bool signals alike, and the edit
        // converts it back. The pointer is tested at each signal, since the connections outlast
        // the single hotspot.
        connect(control, signal, this, [this, edit](double value) {
            if (hotspot_)
                edit(*hotspot_, value);
        });
    };
    constexpr auto wholeChanged = qOverload<int>(&QSpinBox::valueChanged);
    constexpr auto fractionChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);

    onEdit(ui_->transparencyEdit, wholeChanged, [this](hotSpotv3& hotspot, int percent) {
        hotspot.transparency = percent;
        emit appearanceChanged();
    });
    onEdit(ui_->hoverTransparencyEdit, wholeChanged,
           [](hotSpotv3& hotspot, int percent) { hotspot.hoverTransparency = percent; });
    onEdit(ui_->frameRateEdit, fractionChanged, [](hotSpotv3& hotspot, double rate) {
        // Both durations follow from the rate: 12 frames at 24 per second give a loop of 0.5 and a
        // frame of 1/24 second. Without frames there is nothing to derive.
        if (hotspot.frameCount > 0) {
            hotspot.loopDuration = hotspot.frameCount / rate;
            hotspot.frameDuration = 1 / rate;
        }
    });
    onEdit(ui_->delayEdit, fractionChanged, [](hotSpotv3& hotspot, double seconds) { hotspot.startDelay = seconds; });
    onEdit(ui_->iterationsEdit, wholeChanged, [](hotSpotv3& hotspot, int loops) { hotspot.iterations = loops; });
    // Delay and iterations are hidden while the animation waits for the mouse. The menu is fitted
    // afterwards, as the number of visible rows has changed.
    onEdit(ui_->mouseOverAnimBox, &QCheckBox::toggled, [this](hotSpotv3& hotspot, bool onHover) {
        hotspot.animateOnHover = onHover;
        Hotspots::resetAnimation(&hotspot);
        showRepetitionRows(!onHover);
        fitMenu();
    });
    onEdit(ui_->updateButton, &QPushButton::clicked, [](hotSpotv3& hotspot, bool) {
        Hotspots::resetAnimation(&hotspot);
        // A loop that has begun plays to its end without the mouse.
        if (hotspot.animateOnHover)
            hotspot.currentFrame = 1;
    });
}

void HsConfigWidget::initControls(hotSpotv3* hotspot)
{
    // Detached while the controls are filled, because setting them emits the same signals as an
    // edit. Otherwise a rate that the spin box rounds would be written back and alter the loop
    // duration.
    hotspot_ = nullptr;
    if (!hotspot)
        return;
    ui_->transparencyEdit->setValue(hotspot->transparency);
    ui_->hoverTransparencyEdit->setValue(hotspot->hoverTransparency);
    ui_->animationPropertiesBox->setVisible(hotspot->type == tHotspotType::animated);
    if (hotspot->type == tHotspotType::animated)
        showAnimation(*hotspot);
    fitMenu();
    // Attached last, once no control is being set any more.
    hotspot_ = hotspot;
}

void HsConfigWidget::showAnimation(const hotSpotv3& hotspot)
{
    // The reverse of the edit: 12 frames in 0.5 seconds show as 24. Without a duration or frames
    // the box keeps its earlier rate.
    if (hotspot.loopDuration > 0 && hotspot.frameCount > 0)
        ui_->frameRateEdit->setValue(hotspot.frameCount / hotspot.loopDuration);
    ui_->delayEdit->setValue(hotspot.startDelay);
    ui_->iterationsEdit->setValue(hotspot.iterations);
    ui_->mouseOverAnimBox->setChecked(hotspot.animateOnHover);
    showRepetitionRows(!hotspot.animateOnHover);
}

void HsConfigWidget::showRepetitionRows(bool shown)
{
    for (QWidget* control : QWidgetList{ui_->delayLabel, ui_->delayEdit, ui_->iterationsLabel, ui_->iterationsEdit})
        control->setVisible(shown);
}

void HsConfigWidget::fitMenu()
{
    // Goes from the inner boxes to the widget itself, so that each layout is computed from sizes
    // that are already up to date.
    for (QWidget* box : QWidgetList{ui_->animationPropertiesBox, ui_->hotspotProperties, this})
        box->layout()->activate();

    // A menu measures its entries anew only when told that one has changed.
    if (auto* menu = qobject_cast<QMenu*>(parentWidget())) {
        // Needs the menu to hold at least one action. sendEvent() delivers at once, so the event
        // may live on the stack.
        QActionEvent changed(QEvent::ActionChanged, menu->actions().first());
        QCoreApplication::sendEvent(menu, &changed);
    }
}
