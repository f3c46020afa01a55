#pragma once

#include <QRect>

class QWidget;

/// Resets the program-wide defaults and fills them from the settings file. Values out of range are normalised.
void readPreferences();

/// Writes them back, with the interface language. Other keys of the file stay; failures are silent.
void writePreferences();

struct WindowPlacement {
    QRect area; ///< the position of the frame and the size of the client area
    bool maximized = true;
    int screenIndex = 0;
};

/// Where the main window was last, or a default place if that lies on no screen.
WindowPlacement mainWindowPositionFromInI();
void writeMainWindowPosition(const QWidget& window);
