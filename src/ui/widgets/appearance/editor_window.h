#pragma once

#include <QWidget>

/// For the large modal editors, which can be maximised but not minimised.
inline constexpr Qt::WindowFlags editorWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

/// Lays `dialog` exactly over the window that it belongs to, if any, and maximises it when that is maximised.
inline void coverParentWindow(QWidget& dialog)
{
    if (!dialog.parentWidget())
        return;
    const QWidget* window = dialog.parentWidget()->window();
    dialog.setGeometry(window->geometry());
    if (window->isMaximized())
        dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
}
