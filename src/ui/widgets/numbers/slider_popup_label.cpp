/*
 * Gives a label a pop-up slider and keeps slider, read-out and spin box in step. The slider counts
 * in whole positions, which the subclasses convert to and from the spin box's values. A slider
 * move runs through sValueChanged(), which writes the read-out and the spin box and emits the
 * signal. The spin box is read back when the link is activated, not while the user types. Each
 * initPopup() connects the slider last, so that nothing from the setup reaches the spin box.
 */
#include "ui/widgets/numbers/slider_popup_label.h"

#include "ui/widgets/controls/popup_menu.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>

namespace {

constexpr double positionsPerUnit = 1000;
constexpr int popupMargin = 2;

/// A press this soon after the pop-up went is the very press that closed it.
constexpr int closingPressMilliseconds = 100;

} // namespace

void SliderPopupLabelBase::buildPopup(const PopupSetup& setup)
{
    spinBox_ = setup.spinBox;
    resetOnRightClick_ = setup.resetOnRightClick;
    unitText = setup.unitText;
    setContextMenuPolicy(Qt::NoContextMenu);

    auto* container = new QWidget(this);
    slider_ = new QSlider(Qt::Horizontal, container);
    slider_->setMinimumWidth(setup.sliderMinimumWidth);
    valueLabel_ = new QLabel(setup.widestNumber + unitText, container);
    valueLabel_->setAlignment(Qt::AlignCenter);
    valueLabel_->setMinimumWidth(valueLabel_->sizeHint().width());
    // An override must give the container a layout, because the margins are set on it next.
    layOutPopup(container, slider_, valueLabel_);
    container->layout()->setContentsMargins(popupMargin, popupMargin, popupMargin, popupMargin);

    auto* action = new QWidgetAction(this);
    action->setDefaultWidget(container);
    menu_ = new PopupMenu(this);
    menu_->addAction(action);

    connect(this, &QLabel::linkActivated, this, &SliderPopupLabelBase::labelLinkActivated);
    connect(menu_, &QMenu::aboutToHide, this, [this] { sinceHide_.start(); });
    setCaption(text(), setup.disabledCaption);
}

void SliderPopupLabelBase::layOutPopup(QWidget* container, QSlider* slider, QLabel* valueLabel)
{
    auto* layout = new QHBoxLayout(container);
    layout->addWidget(slider);
    layout->addWidget(valueLabel);
}

void SliderPopupLabelBase::connectSlider()
{
    connect(slider_, &QSlider::valueChanged, this, &SliderPopupLabelBase::sValueChanged);
}

void SliderPopupLabelBase::setPositions(int minimum, int maximum, int position, int singleStep, int pageStep)
{
    // Once the slider is connected, a range that excludes the present position reports the clamped
    // one first: at 50, a range of 60 to 100 with position 80 reports 60, then 80.
    slider_->setRange(minimum, maximum);
    slider_->setPageStep(pageStep);
    slider_->setSingleStep(singleStep);
    slider_->setValue(position);
}

int SliderPopupLabelBase::position() const
{
    return slider_->value();
}

void SliderPopupLabelBase::setPosition(int position)
{
    slider_->setValue(position);
}

void SliderPopupLabelBase::setCaption(const QString& enabledText, const QString& disabledText)
{
    caption = enabledText;
    disabledCaption = disabledText;
    updateText();
}

void SliderPopupLabelBase::updateText()
{
    setText(isEnabled() ? caption : disabledCaption);
}

void SliderPopupLabelBase::labelLinkActivated()
{
    slider_->setValue(spinBoxPosition());
    // A slider that didn't move stays silent, so the read-out is refreshed by hand; at first it
    // still holds the text used for measuring. A spin box value beyond the slider's range is
    // written back as the nearest end.
    sValueChanged(slider_->value());
    // The press that closed the pop-up can also activate the link, which would open it again at
    // once.
    if (pressClosedPopup_)
        return;
    menu_->popup(spinBox_->mapToGlobal(QPoint()), nullptr,
                 PopupMenu::activeViewport ? PopupMenu::activeViewport() : nullptr);
    slider_->setFocus(Qt::OtherFocusReason);
}

void SliderPopupLabelBase::mousePressEvent(QMouseEvent* event)
{
    // The timer is invalid until the pop-up has been hidden once. Hidden 30 ms ago counts as
    // closed by this press, 400 ms ago doesn't.
    pressClosedPopup_ = sinceHide_.isValid() && sinceHide_.elapsed() < closingPressMilliseconds;
    if (event->button() == Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    // The reset writes to the spin box without moving the slider, which catches up when the link
    // is next activated.
    if (event->button() == Qt::RightButton && resetOnRightClick_)
        resetToDefault();
    event->ignore();
}

void SliderPopupLabelBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        QLabel::mouseReleaseEvent(event);
    else
        event->ignore();
}

void SliderPopupLabelBase::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // Before buildPopup() the captions may still be empty, and updating would wipe the label's
    // text.
    if (menu_ && (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange))
        updateText();
}

void SliderPopupLabel::initPopup(QDoubleSpinBox* spinBox, const QString& disabledText, int sliderMinimumWidth,
                                 double minimum, double maximum, double value, int singleStep, int pageStep,
                                 const QString& unit, int decimals, bool logarithmic, bool resetOnRightClick)
{
    box_ = spinBox;
    decimals_ = decimals;
    logarithmic_ = logarithmic;
    defaultValue_ = value;
    // format() reads decimals_, so that has to be set by now. With one decimal 999.999 rounds up
    // to 1000.0, which leaves room for four digits.
    buildPopup({spinBox, disabledText, sliderMinimumWidth, unit, format(999.999), resetOnRightClick});
    setRange(minimum, maximum, value, singleStep, pageStep);
    connectSlider();
}

void SliderPopupLabel::setRange(double minimum, double maximum, double value, int singleStep, int pageStep)
{
    // In logarithmic mode the limits are still plain values: 0.01 to 100 becomes positions -2000
    // to 2000. The steps are passed on as positions.
    setPositions(toPosition(minimum), toPosition(maximum), toPosition(value), singleStep, pageStep);
}

int SliderPopupLabel::toPosition(double value) const
{
    constexpr double farthest = 1e9;
    // Zero and negative values end up with a logarithm of minus infinity, which the clamp below
    // turns into a position that fits an int.
    const double exact = positionsPerUnit * (logarithmic_ ? std::log10(std::max(value, 0.0)) : value);

    // Without the nudge 1.001, which is stored as 1.00099…, would lose a step every time the pop-up opens.
    return int(std::clamp(exact + std::copysign(1e-6, exact), -farthest, farthest));
}

double SliderPopupLabel::toValue(int position) const
{
    return logarithmic_ ? std::pow(10, position / positionsPerUnit) : position / positionsPerUnit;
}

QString SliderPopupLabel::format(double value) const
{
    return QLocale().toString(value, 'f', decimals_);
}

int SliderPopupLabel::spinBoxPosition() const
{
    return toPosition(box_->value());
}

void SliderPopupLabel::sValueChanged(int position)
{
    const double value = toValue(position);
    showReadOut(format(value) + unitText);
    // The spin box rounds to its own decimals, but the signal carries the unrounded value: on a
    // linear scale position 1234 emits 1.234 even if the box shows 1.2.
    box_->setValue(value);
    emit valueChanged(value);
}

void SliderPopupLabelDescription::layOutPopup(QWidget* container, QSlider* slider, QLabel* valueLabel)
{
    QFont bold = container->font();
    bold.setBold(true);
    auto* row = new QHBoxLayout;
    constexpr std::array alignments{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (size_t i = 0; i < descriptions_.size(); ++i) {
        descriptions_[i] = new QLabel(container);
        descriptions_[i]->setFont(bold);
        descriptions_[i]->setAlignment(alignments[i] | Qt::AlignVCenter);
        row->addWidget(descriptions_[i]);
    }

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(slider);
    column->addLayout(row);

    auto* layout = new QHBoxLayout(container);
    layout->addLayout(column);
    valueLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(valueLabel);
}

void SliderPopupLabelDescription::initLabels(const QString& left, const QString& centre, const QString& right)
{
    // The labels are created when initPopup() lays out the pop-up; until then these pointers are
    // null.
    descriptions_[0]->setText(left);
    descriptions_[1]->setText(centre);
    descriptions_[2]->setText(right);
}

void SliderPopupLabelInt::initPopup(QSpinBox* spinBox, const QString& disabledText, int sliderMinimumWidth, int minimum,
                                    int maximum, int value, int singleStep, int pageStep, const QString& unit,
                                    bool resetOnRightClick)
{
    box_ = spinBox;
    defaultValue_ = value;
    buildPopup({spinBox, disabledText, sliderMinimumWidth, unit, QLocale().toString(19999), resetOnRightClick});
    setRange(minimum, maximum, value, singleStep, pageStep);
    connectSlider();
}

int SliderPopupLabelInt::spinBoxPosition() const
{
    return box_->value();
}

void SliderPopupLabelInt::sValueChanged(int position)
{
    // With a minimum of 0 and the text "Off", the read-out shows Off without a unit, while spin
    // box and signal still get 0.
    const bool special = position == slider()->minimum() && !specialValueText_.isEmpty();
    showReadOut(special ? specialValueText_ : QLocale().toString(position) + unitText);
    box_->setValue(position);
    emit valueChanged(position);
}
