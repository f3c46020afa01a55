#pragma once

#include <QElapsedTimer>
#include <QLabel>

#include <array>

class PopupMenu;
class QDoubleSpinBox;
class QSlider;
class QSpinBox;

/// A caption beside a spin box whose link opens a slider for it. Inert until initPopup() of a subclass has run.
class SliderPopupLabelBase : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setCaption(const QString& enabledText, const QString& disabledText);

    /// Shows the caption that fits the enabled state.
    void updateText();

    /// Sets the spin box to the default value and reports that.
    void resetToDefault() { sValueChanged(defaultPosition()); }

    /// Owners may edit these and then call updateText(). initPopup() takes `caption` from the label's text.
    QString caption;
    QString disabledCaption;
    QString unitText;

protected:
    struct PopupSetup {
        QWidget* spinBox;
        QString disabledCaption;
        int sliderMinimumWidth;
        QString unitText;
        QString widestNumber;
        bool resetOnRightClick;
    };

    /// Builds the pop-up with an unconnected slider; set its range, then call connectSlider().
    void buildPopup(const PopupSetup& setup);
    void connectSlider();
    void setPositions(int minimum, int maximum, int position, int singleStep, int pageStep);
    int position() const;
    void setPosition(int position);
    QSlider* slider() const { return slider_; }
    void showReadOut(const QString& text) { valueLabel_->setText(text); }

    virtual void layOutPopup(QWidget* container, QSlider* slider, QLabel* valueLabel);
    virtual int defaultPosition() const = 0;
    virtual int spinBoxPosition() const = 0;

    /// Passes a slider position on to the read-out, the spin box and the signal.
    virtual void sValueChanged(int position) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void labelLinkActivated();

    PopupMenu* menu_ = nullptr;
    QWidget* spinBox_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* valueLabel_ = nullptr;
    bool resetOnRightClick_ = false;
    QElapsedTimer sinceHide_;
    bool pressClosedPopup_ = false;
};

/// For a QDoubleSpinBox. Slider positions, and so the steps, are thousandths of the value or of its logarithm.
class SliderPopupLabel : public SliderPopupLabelBase {
    Q_OBJECT

public:
    using SliderPopupLabelBase::SliderPopupLabelBase;

    /// `value` is the default too. The spin box's own range is left alone.
    void initPopup(QDoubleSpinBox* spinBox, const QString& disabledText, int sliderMinimumWidth, double minimum,
                   double maximum, double value, int singleStep, int pageStep, const QString& unit, int decimals,
                   bool logarithmic, bool resetOnRightClick);

    void setRange(double minimum, double maximum, double value, int singleStep, int pageStep);
    double value() const { return toValue(position()); }
    void setValue(double value) { setPosition(toPosition(value)); }
    double defaultValue() const { return defaultValue_; }
    void setDefaultValue(double value) { defaultValue_ = value; }

signals:
    void valueChanged(double value);

private:
    int toPosition(double value) const;
    double toValue(int position) const;
    QString format(double value) const;
    int defaultPosition() const override { return toPosition(defaultValue_); }
    int spinBoxPosition() const override;
    void sValueChanged(int position) override;

    QDoubleSpinBox* box_ = nullptr;
    int decimals_ = 3;
    bool logarithmic_ = false;
    double defaultValue_ = 0;
};

/// With three words under the slider that say what its ends and its middle mean.
class SliderPopupLabelDescription : public SliderPopupLabel {
    Q_OBJECT

public:
    using SliderPopupLabel::SliderPopupLabel;

    void initLabels(const QString& left, const QString& centre, const QString& right);

private:
    void layOutPopup(QWidget* container, QSlider* slider, QLabel* valueLabel) override;

    std::array<QLabel*, 3> descriptions_{};
};

/// For a QSpinBox; slider positions are the values themselves.
class SliderPopupLabelInt : public SliderPopupLabelBase {
    Q_OBJECT

public:
    using SliderPopupLabelBase::SliderPopupLabelBase;

    void initPopup(QSpinBox* spinBox, const QString& disabledText, int sliderMinimumWidth, int minimum, int maximum,
                   int value, int singleStep, int pageStep, const QString& unit, bool resetOnRightClick);

    void setRange(int minimum, int maximum, int value, int singleStep, int pageStep)
    {
        setPositions(minimum, maximum, value, singleStep, pageStep);
    }
    int value() const { return position(); }
    void setValue(int value) { setPosition(value); }
    int defaultValue() const { return defaultValue_; }
    void setDefaultValue(int value) { defaultValue_ = value; }

    /// Shown in place of the number at the slider's minimum.
    void setSpecialValueText(const QString& text) { specialValueText_ = text; }

signals:
    void valueChanged(int value);

private:
    int defaultPosition() const override { return defaultValue_; }
    int spinBoxPosition() const override;
    void sValueChanged(int position) override;

    QSpinBox* box_ = nullptr;
    QString specialValueText_;
    int defaultValue_ = 0;
};
