/*
 * Lists the project windows among the sub-windows and finds the one commands act on.
 */
#include "ui/shell/mdi_area.h"

#include "ui/shell/project_window.h"

#include <QApplication>

MyMDIArea::MyMDIArea(QWidget* parent) : QMdiArea(parent)
{
    setActivationOrder(StackingOrder);
}

MDIChildWin* MyMDIArea::activeSubWindow()
{
    QMdiSubWindow* window = currentSubWindow();
    // With no active window in the application, the current sub-window can be null. The history
    // ends with the most recently active one, which is activated again unless hidden.
    if (!window && !QApplication::activeWindow()) {
        const QList<QMdiSubWindow*> history = subWindowList(ActivationHistoryOrder);
        if (!history.empty() && !history.last()->isHidden()) {
            window = history.last();
            setActiveSubWindow(window);
        }
    }
    return qobject_cast<MDIChildWin*>(window);
}

QList<MDIChildWin*> MyMDIArea::projectWindows() const
{
    QList<MDIChildWin*> windows;
    for (QMdiSubWindow* window : subWindowList(CreationOrder))
        if (auto* project = qobject_cast<MDIChildWin*>(window))
            windows.append(project);
    return windows;
}
