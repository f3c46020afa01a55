#include "ui/widgets/controls/transparent_tool_button.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

TransparentToolButton::TransparentToolButton(QWidget* parent) : QToolButton(parent), fade_(new QPropertyAnimation(this))
{
    setAttribute(Qt::WA_Hover);
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0.5);
    setGraphicsEffect(effect);
    fade_->setTargetObject(effect);
    fade_->setPropertyName("opacity");
    fade_->setDuration(200);
}

bool TransparentToolButton::event(QEvent* event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        fade_->stop();
        fade_->setEndValue(event->type() == QEvent::HoverEnter ? 0.7 : 0.4);
        fade_->start();
    }
    return QToolButton::event(event);
}
