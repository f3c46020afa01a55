/*
 * Hands bare events to the main window, at once or queued, and drops them while DavoRado is null.
 */
#include "ui/shell/shell_events.h"

#include "ui/shell/main_window.h"

#include <QCoreApplication>

VexloraQT* DavoRado = nullptr;

void ShellEvent::send(QEvent::Type type)
{
    QEvent event(type);
    if (DavoRado)
        QCoreApplication::sendEvent(DavoRado, &event);
}

void ShellEvent::post(QEvent::Type type)
{
    // The event queue takes ownership of a posted event, hence the new.
    if (DavoRado)
        QCoreApplication::postEvent(DavoRado, new QEvent(type));
}
