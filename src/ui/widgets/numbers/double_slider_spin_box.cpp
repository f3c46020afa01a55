/*
 * Keeps a slider and a spin box on one number, held as a whole count of the last decimal in
 * units_. Signals from either child go to changeTo(), which updates both and reports the change.
 * The echo from the other child carries the same count and stops there.
 */
#include "ui/widgets/numbers/double_slider_spin_box.h"

#include <QBoxLayout>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

// Zero gets no sign, and negative numbers bring their own.
QString DeltaDoubleSpinBox::textFromValue(double value) const
{
    return (value > 0 ? "+" : "") + QDoubleSpinBox::textFromValue(value);
}

// The base class is not called, so a double click does not also act as a press.
void DoubleClickSlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

DoubleSliderSpinBox::DoubleSliderSpinBox(QWidget* parent)
    : QWidget(parent), spinBox_(new DeltaDoubleSpinBox(this)), slider_(new DoubleClickSlider(Qt::Horizontal, this))
{
    spinBox_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    spinBox_->setFixedHeight(21);
    slider_->setTickPosition(QSlider::TicksAbove);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    for (QWidget* child : {firstWidget(), lastWidget()}) {
        layout->addWidget(child);
        child->installEventFilter(this);
    }
    setFocusProxy(slider_);
    updateTabOrder();

    connect(slider_, &QSlider::valueChanged, this, &DoubleSliderSpinBox::changeTo);
    connect(spinBox_, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { changeTo(toUnits(value)); });
}

void DoubleSliderSpinBox::init(double minimum, double maximum, double value, double singleStep, double pageStep,
                               const QString& suffix, int decimals, int tickInterval)
{
    // New ranges can shift the children's old values; unblocked, their signals would reach
    // changeTo() and be emitted as a user's change.
    const QSignalBlocker spinBoxQuiet(spinBox_), sliderQuiet(slider_);
    // Two decimals give 100, so a range of -1 to 1 becomes -100 to 100 on the slider.
    factor_ = std::pow(10, std::max(decimals, 0));
    minimum_ = minimum;
    maximum_ = maximum;
    defaultValue_ = value;

    // Precedes the range, because the spin box rounds its limits to the decimals in force.
    spinBox_->setDecimals(decimals);
    spinBox_->setRange(minimum, maximum);
    spinBox_->setSingleStep(singleStep);
    if (!suffix.isEmpty())
        spinBox_->setSuffix(suffix);

    slider_->setRange(toUnits(minimum), toUnits(maximum));
    slider_->setPageStep(qRound(pageStep * factor_));
    slider_->setSingleStep(qRound(singleStep * factor_));
    slider_->setTickInterval(tickInterval);
    setValue(value);
}

int DoubleSliderSpinBox::toUnits(double value) const
{
    // With limits 0 and 1 and a factor of 100, 0.237 becomes 24 and 1.7 becomes 100.
    return int(std::lround(std::clamp(value, minimum_, maximum_) * factor_));
}

void DoubleSliderSpinBox::setValue(double value)
{
    showUnits(toUnits(value));
}

void DoubleSliderSpinBox::showUnits(int units)
{
    // Must be stored before the children are set: their signals then find an equal count in
    // changeTo(), which keeps setValue() silent.
    units_ = units;
    slider_->setValue(units);

    // Setting an equal value would reformat the text under the user's fingers.
    if (std::lround(spinBox_->value() * factor_) != units)
        spinBox_->setValue(value());
}

void DoubleSliderSpinBox::changeTo(int units)
{
    if (units == units_)
        return;
    showUnits(units);
    emit valueChanged(value());
}

bool DoubleSliderSpinBox::eventFilter(QObject*, QEvent* event)
{
    const bool rightPress =
        event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    // A context menu event that follows the right press finds the default already set, so
    // valueChanged is not emitted twice.
    if (rightPress || event->type() == QEvent::ContextMenu)
        changeTo(toUnits(defaultValue_));
    return false;
}
