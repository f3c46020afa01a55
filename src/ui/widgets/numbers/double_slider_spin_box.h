#pragma once

#include <QDoubleSpinBox>
#include <QSlider>

/// Shows positive values with a leading "+".
class DeltaDoubleSpinBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QString textFromValue(double value) const override;
};

/// Reports left double clicks instead of acting on them.
class DoubleClickSlider : public QSlider {
    Q_OBJECT

public:
    using QSlider::QSlider;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

/// A slider and a spin box that show one number. A right click on either restores the default.
class DoubleSliderSpinBox : public QWidget {
    Q_OBJECT

public:
    explicit DoubleSliderSpinBox(QWidget* parent = nullptr);

    /// `value` is the default too. `tickInterval` counts units of the last decimal. Emits nothing.
    void init(double minimum, double maximum, double value, double singleStep, double pageStep, const QString& suffix,
              int decimals, int tickInterval);

    double value() const { return units_ / factor_; }

    /// Clamps and rounds to the decimals shown. Emits nothing.
    void setValue(double value);

    /// Restores the default without a signal.
    void sliderDoubleClicked() { setValue(defaultValue_); }

    void setOrientation(Qt::Orientation orientation) { slider_->setOrientation(orientation); }
    void setTickPosition(QSlider::TickPosition position) { slider_->setTickPosition(position); }

    /// For owners that chain the tab order.
    QWidget* firstWidget() const { return slider_; }
    QWidget* lastWidget() const { return spinBox_; }
    void updateTabOrder() { setTabOrder(slider_, spinBox_); }

signals:
    /// Once per change that the user makes.
    void valueChanged(double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int toUnits(double value) const;
    void showUnits(int units);
    void changeTo(int units);

    DeltaDoubleSpinBox* spinBox_;
    DoubleClickSlider* slider_;
    double factor_ = 100;
    int units_ = 0; ///< the value times `factor_`
    double minimum_ = 0;
    double maximum_ = 1;
    double defaultValue_ = 0;
};
