#include "ui/widgets/controls/popup_menu.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>

void PopupMenu::popup(const QPoint& position, QAction* action, QWidget* viewport)
{
    viewport_ = viewport;
    QMenu::popup(position, action);
}

void PopupMenu::show(QWidget* viewport)
{
    viewport_ = viewport;
    QMenu::show();
}

void PopupMenu::mouseMoveEvent(QMouseEvent* event)
{
    if (viewport_ && QApplication::widgetAt(event->globalPos()) == viewport_) {
        QMouseEvent move(QEvent::MouseMove, viewport_->mapFromGlobal(event->globalPos()), event->button(),
                         event->buttons(), event->modifiers());
        QApplication::sendEvent(viewport_, &move);
    }
    QMenu::mouseMoveEvent(event);
}

bool TooltipMenu::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && activeAction())
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), activeAction()->toolTip());
    else
        QToolTip::hideText();
    return QMenu::event(event);
}
