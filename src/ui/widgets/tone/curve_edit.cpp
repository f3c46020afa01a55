/*
 * Turns mouse events into changes to the borrowed channel. In the point modes a press grabs or
 * adds a control point, a drag moves it, and render() derives the curve from the points. In
 * free-hand mode strokes go straight into `curve`; since render() copies `table` over it, the
 * owner has to store the strokes in `table` before UpdateCurves() runs again. activePoint_ and
 * insertPosition_ carry a drag from one event to the next, and the release clears both.
 */
#include "ui/widgets/tone/curve_edit.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int lastEntry = CurveChannel::entries - 1;
constexpr float grabDistance = 1.0f / 32;

float clampToUnit(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

int nearestEntry(float u)
{
    // Rounds, so 0.5 gives 128. For u outside 0 to 1 the result may lie outside the table, so
    // callers check it.
    return int(u * lastEntry + 0.5f);
}

} // namespace

TCurveEdit::TCurveEdit(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setSizeIncrement(CurveChannel::entries + 2, CurveChannel::entries + 2);
}

void TCurveEdit::setMode(vlx::tCurveMode mode)
{
    mode_ = mode;
    UpdateCurves();
}

void TCurveEdit::UpdateCurves()
{
    if (channel_)
        channel_->render(mode_);
    update();
}

void TCurveEdit::smooth()
{
    if (!channel_ || editsPoints())
        return;
    // The averages read from a copy, so that entries already smoothed don't feed the next ones.
    // The two end entries keep their values, and entry 1 counts entry 0 twice.
    const CurveChannel::Table c = channel_->curve;
    for (int i = 1; i < lastEntry; ++i)
        channel_->curve[i] = (c[std::max(i - 2, 0)] + c[i - 1] + c[i] + c[i + 1] + c[std::min(i + 2, lastEntry)]) / 5;
    update();
}

bool TCurveEdit::holdPoint(vlx::tpointf point, float u, float v)
{
    return std::abs(point.x - u) <= grabDistance && std::abs(point.y - v) <= grabDistance;
}

void TCurveEdit::setActive(float u, float v)
{
    activePoint_ = noPoint;
    if (!channel_ || channel_->points.empty())
        return;

    // Only the points on either side of u are candidates, the nearer one first.
    const auto& points = channel_->points;
    // With points at 0, 0.5 and 1 and u at 0.4, `after` is 1, so points 0 and 1 are compared and
    // then swapped, because 0.5 is nearer. Beyond either end both indices name the same end point.
    const int after = int(std::ranges::upper_bound(points, u, {}, &vlx::tpointf::x) - points.begin());
    int first = std::max(after - 1, 0), second = std::min(after, int(points.size()) - 1);
    if (u - points[first].x >= points[second].x - u)
        std::swap(first, second);

    if (holdPoint(points[first], u, v))
        activePoint_ = first;
    else if (holdPoint(points[second], u, v))
        activePoint_ = second;
}

void TCurveEdit::insertPoint(float u, float v)
{
    if (!channel_ || channel_->points.size() >= CurveChannel::maxPoints)
        return;
    auto& points = channel_->points;
    points.insert(std::ranges::upper_bound(points, u, {}, &vlx::tpointf::x), {u, v});
}

void TCurveEdit::dragPointTo(vlx::tpointf position)
{
    position = {clampToUnit(position.x), clampToUnit(position.y)};
    if (activePoint_ >= 0 && activePoint_ < std::ssize(channel_->points)) {
        channel_->points[activePoint_] = position;
        checkDelete(activePoint_);
    } else {
        checkInsert(position.x, position.y);
    }
    channel_->render(mode_);
}

void TCurveEdit::checkDelete(int index)
{
    auto& points = channel_->points;
    const int count = int(points.size());
    if (count == 2) {
        // The last two points never merge: they change places instead.
        if (points[0].x == points[1].x)
            points[index].x -= 1;
        // activePoint_ has to follow the dragged point: point 0 dragged past point 1 becomes point
        // 1.
        if (points[0].x > points[1].x) {
            std::swap(points[0], points[1]);
            activePoint_ = 1 - index;
        }
    } else if ((index > 0 && points[index - 1].x >= points[index].x) ||
               (index < count - 1 && points[index].x >= points[index + 1].x)) {
        // Keeps the slot for checkInsert(). Of points at 0, 0.5 and 1, the middle one dragged to 1
        // leaves with slot 1; back at 0.8 it lies between its neighbours again and returns.
        points.erase(points.begin() + index);
        activePoint_ = noPoint;
        insertPosition_ = index;
    }
}

void TCurveEdit::checkInsert(float u, float v)
{
    auto& points = channel_->points;
    const int index = insertPosition_, count = int(points.size());
    if (index < 0 || index > count || (index > 0 && u <= points[index - 1].x) ||
        (index < count && u >= points[index].x))
        return;
    points.insert(points.begin() + index, {u, v});
    activePoint_ = index;
}

void TCurveEdit::drawStroke(vlx::tpointf from, vlx::tpointf to)
{
    if (from.x > to.x)
        std::swap(from, to);
    // Without any width both ends share an entry and the loop writes nothing; the 0 just avoids a
    // division by zero.
    const float slope = to.x == from.x ? 0 : (to.y - from.y) / (to.x - from.x);
    for (int i = std::max(nearestEntry(from.x) + 1, 0); i <= std::min(nearestEntry(to.x), lastEntry); ++i)
        channel_->curve[i] = clampToUnit((float(i) / lastEntry - from.x) * slope + from.y);
}

QSizeF TCurveEdit::pixelsPerEntry() const
{
    // The frame takes a pixel on each side. The minimum of 1 keeps toCurve() from dividing by
    // zero.
    return QSizeF(std::max(width() - 2, 1), std::max(height() - 2, 1)) / lastEntry;
}

vlx::tpointf TCurveEdit::toCurve(QPoint pixel) const
{
    const QSizeF step = pixelsPerEntry();
    // In a widget 257 pixels wide, pixel 1 gives 0 and pixel 256 gives 1; a drag outside the
    // widget goes beyond that.
    return {float((pixel.x() / step.width() - 1) / lastEntry), float(1 - pixel.y() / step.height() / lastEntry)};
}

void TCurveEdit::updateCursor(vlx::tpointf position)
{
    const auto isUnderMouse = [&](vlx::tpointf point) { return holdPoint(point, position.x, position.y); };
    setCursor(editsPoints() && std::ranges::any_of(channel_->points, isUnderMouse) ? Qt::CrossCursor : Qt::ArrowCursor);
}

void TCurveEdit::mousePressEvent(QMouseEvent* event)
{
    if (!channel_ || event->button() != Qt::LeftButton)
        return;
    insertPosition_ = noPoint;
    lastPoint_ = toCurve(event->pos());
    const auto [u, v] = lastPoint_;

    if (editsPoints()) {
        setActive(u, v);
        if (activePoint_ == noPoint) {
            insertPoint(u, v);
            // insertPoint() doesn't return an index, so the new point is looked up. With maxPoints
            // reached nothing was added, activePoint_ stays noPoint and the drag has no effect.
            setActive(u, v);
        }
        dragPointTo(lastPoint_);
    } else if (const int entry = nearestEntry(u); entry >= 0 && entry <= lastEntry) {
        channel_->curve[entry] = clampToUnit(v);
    }
    updateCursor(lastPoint_);
    update();
    emit changed();
}

void TCurveEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (!channel_)
        return;
    const vlx::tpointf position = toCurve(event->pos());
    updateCursor(position);
    if (!(event->buttons() & Qt::LeftButton))
        return;

    const vlx::tpointf previous = std::exchange(lastPoint_, position);
    if (editsPoints())
        dragPointTo(position);
    else
        drawStroke(previous, position);
    update();
    emit changed();
}

void TCurveEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    activePoint_ = insertPosition_ = noPoint;
    update();
}
