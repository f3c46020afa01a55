#pragma once

#include <QFont>
#include <QPalette>

class QLabel;
class QPushButton;
class QStyle;

/// The program follows the desktop's light or dark appearance and installs no palette or style of its own.
class ThemeHelpers {
public:
    /// Remembers the application's present look as the default.
    static void init();

    /// The name of `style`, or of the style beneath it if it is a proxy.
    static QString baseStyleName(QStyle* style);

    /// Replaces the button's icon by a colour-inverted copy.
    static void invertIcon(QPushButton* button);

    static QString defStyleName;
    static QPalette defPalette;
    static QFont defFont;
};

/// Whether the application's palette has a dark base colour.
bool isDarkTheme();

/// Gives the label a black shadow; the defaults are those of the dialogs' banners.
void addDropShadow(QLabel* label, float blurRadius = 3, float dx = 1, float dy = 1);
