#pragma once

#include <QWidget>

#include <array>

/// A framed colour ramp, as the axis of a tone control.
class TGradientBar : public QWidget {
    Q_OBJECT

public:
    explicit TGradientBar(QWidget* parent = nullptr);

    /// Call after changing `colours` or `vertical`.
    void Update() { update(); }

    /// 0xRRGGBB from the left, or from the bottom. At first black to white.
    std::array<uint32_t, 256> colours;
    bool vertical = false;

protected:
    void paintEvent(QPaintEvent* event) override;
};
