/*
 * Shows two pointers on a scale and lets the mouse drag them. A press aims dragged_ at lo_ or hi_
 * if one is near, moves write through it, and the release clears it. changed() is emitted only
 * when the value differs.
 */
#include "ui/widgets/tone/hi_lo_bar.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr int highest = 255;
constexpr int reach = 5;
constexpr int pointerHeight = 10;
constexpr int pointerHalfWidth = 5;

} // namespace

void THiLoBar::SetPositionLo(int value)
{
    lo_ = std::clamp(value, 0, highest);
    update();
}

void THiLoBar::SetPositionHi(int value)
{
    hi_ = std::clamp(value, 0, highest);
    update();
}

void THiLoBar::SetDown(bool down)
{
    if (std::exchange(down_, down) != down)
        update();
}

int THiLoBar::valueAt(int x) const
{
    // The inverse of paintPointer(): with a width of 266 and a margin of 5, x = 5 gives 0 and x =
    // 260 gives 255. Callers first make sure that the scale has a length.
    return std::clamp((x - margin) * highest / scaleLength(), 0, highest);
}

void THiLoBar::dragTo(int x)
{
    if (!dragged_ || scaleLength() <= 0 || *dragged_ == valueAt(x))
        return;
    *dragged_ = valueAt(x);
    update();
    emit changed();
}

void THiLoBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || scaleLength() <= 0)
        return;
    const int value = valueAt(event->x());
    // The reach is in values, not pixels, and lo_ goes first: with pointers at 100 and 104, a
    // press at 103 takes lo_.
    dragged_ = std::abs(value - lo_) <= reach ? &lo_ : std::abs(value - hi_) <= reach ? &hi_ : nullptr;
    dragTo(event->x());
}

void THiLoBar::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        dragTo(event->x());
}

void THiLoBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragged_ = nullptr;
}

void THiLoBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(backgroundRole()));
    paintPointer(painter, hi_, /*solid=*/false);
    paintPointer(painter, lo_, /*solid=*/true);
}

void THiLoBar::paintPointer(QPainter& painter, int value, bool solid) const
{
    const int x = margin + scaleLength() * value / highest;
    // Pointing down, the tip is on the bottom row; otherwise tip and base change places.
    int apex = height() - 1, base = height() - pointerHeight;
    if (!down_)
        std::swap(apex, base);

    painter.setPen(Qt::black);
    painter.setBrush(solid ? QBrush(Qt::black) : QBrush());
    painter.drawPolygon(QPolygon({{x, apex}, {x - pointerHalfWidth, base}, {x + pointerHalfWidth, base}}));
}
