/*
 * Hands events to mainWidget(): send() returns after the handling, so its event can live on the
 * stack, while post() gives Qt's queue a heap event to delete.
 */
#include "ui/services/shell_events.h"

#include "ui/services/project_host.h"

#include <QCoreApplication>
#include <QWidget>

void ShellEvent::send(QEvent::Type type)
{
    QEvent event(type);
    if (QWidget* window = mainWidget())
        QCoreApplication::sendEvent(window, &event);
}

void ShellEvent::post(QEvent::Type type)
{
    if (QWidget* window = mainWidget())
        QCoreApplication::postEvent(window, new QEvent(type));
}
