#include "ui/widgets/controls/label_button.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

QLabelButton::QLabelButton(QWidget* parent) : QLabel(parent) {}

QLabelButton::QLabelButton(QWidget* parent, const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                           QString caption, QColor color, double scale)
    : QLabel(parent), sources_{normal, hover, pressed}, caption_(std::move(caption)), captionColor_(std::move(color)),
      scale_(scale), hasImages_(true)
{
    setCursor(Qt::PointingHandCursor);
    resize(int(scale * normal.width()), int(scale * normal.height()));
    initButtons(1);
    setMouseTracking(true);
}

void QLabelButton::initButtons(double factor)
{
    QFont captionFont;
    captionFont.setBold(true);
    captionFont.setPixelSize(int(13 * factor));
    setFont(captionFont);
    if (!hasImages_)
        return;

    for (const Look look : {Normal, Hover, Pressed}) {
        const QPixmap& source = sources_[look];
        shown_[look] = source.scaledToWidth(int(source.width() * scale_ * factor), Qt::SmoothTransformation);
        const int sink = look == Pressed ? int(2 * factor) : 0;
        QPainter painter(&shown_[look]);
        painter.setFont(captionFont);
        painter.setPen(captionColor_);
        painter.drawText(QRect(QPoint(sink, sink), QPoint(width(), height())), Qt::AlignCenter, caption_);
    }
    showLook(Normal);
}

void QLabelButton::showLook(Look look)
{
    if (hasImages_)
        setPixmap(shown_[look]);
}

void QLabelButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    showLook(Pressed);
    pressed_ = true;
}

void QLabelButton::mouseMoveEvent(QMouseEvent* event)
{
    showLook(event->buttons() & Qt::LeftButton ? Pressed : Hover);
}

void QLabelButton::mouseReleaseEvent(QMouseEvent* event)
{
    showLook(rect().contains(event->pos()) ? Hover : Normal);
    if (std::exchange(pressed_, false))
        emit clicked();
}

void QLabelButton::leaveEvent(QEvent*)
{
    showLook(Normal);
}
