#pragma once

#include <QWidget>

#include <array>

/// Draws grey, red, green and blue histograms, in this order and to one scale.
class THistogram : public QWidget {
    Q_OBJECT

public:
    static constexpr int bins = 256;
    using Series = std::array<int32_t, bins>;

    using QWidget::QWidget;

    /// Call after filling `counts`.
    void Update() { update(); }

    /// All series are shown at first. Grey is the mean of the other three.
    void SetRed(bool show) { setShown(shown_[0], show); }
    void SetGreen(bool show) { setShown(shown_[1], show); }
    void SetBlue(bool show) { setShown(shown_[2], show); }
    void SetGray(bool show) { setShown(grayShown_, show); }

    /// Red, green, blue.
    std::array<Series, 3> counts{};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setShown(bool& flag, bool show);
    void paintColumn(QPainter& painter, int x, int64_t highest) const;

    std::array<bool, 3> shown_{true, true, true};
    bool grayShown_ = true;
};
