#include "ui/services/project_host.h"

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

void setMainWindow(QWidget* widget, ProjectHost* host)
{
    currentWidget = widget;
    currentHost = host;
}
