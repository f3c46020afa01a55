/*
 * Keeps the main window in two file-local pointers, handed out as a plain widget and as a
 * ProjectHost. Neither is owned, and setMainWindow() replaces both together.
 */
#include "ui/services/project_host.h"

#include <QWidget>

namespace {

QWidget* currentWidget = nullptr;
ProjectHost* currentHost = nullptr;

} // namespace

ProjectHost* projectHost()
{
    return currentHost;
}

QWidget* mainWidget()
{
    return currentWidget;
}

void centerOnMainWidget(QWidget* widget, bool keepSize)
{
    if (!keepSize)
        widget->adjustSize();
    // The move is in global coordinates, so it places a window without a parent.
    if (currentWidget)
        widget->move(currentWidget->mapToGlobal(currentWidget->rect().center()) -
                     QPoint(widget->width() / 2, widget->height() / 2));
}

void setMainWindow(QWidget* widget, ProjectHost* host)
{
    currentWidget = widget;
    currentHost = host;
}
