#pragma once

#include <QAction>
#include <QMenu>

#include <initializer_list>

inline void enable(std::initializer_list<QAction*> commands, bool enabled)
{
    for (QAction* command : commands)
        command->setEnabled(enabled);
}

/// Switches a menu together with its entry, which can have been switched alone.
inline void enable(QMenu* menu, bool enabled)
{
    menu->setEnabled(enabled);
    menu->menuAction()->setEnabled(enabled);
}

inline void offer(std::initializer_list<QAction*> commands, bool visible)
{
    for (QAction* command : commands)
        command->setVisible(visible);
}
