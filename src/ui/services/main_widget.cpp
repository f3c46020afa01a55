/*
 * Holds the main window's pointer without owning it, so it must be reset when the window goes.
 */
#include "ui/services/main_widget.h"

namespace {

QWidget* current = nullptr;

} // namespace

QWidget* mainWidget()
{
    return current;
}

void setMainWidget(QWidget* window)
{
    current = window;
}
