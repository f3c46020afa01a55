#pragma once

#include <QIcon>

class QAbstractButton;
class QAction;

/// Forms are laid out at a base size and enlarged by this one factor, whatever the screen.
constexpr double getDpiScale(QWidget* = nullptr)
{
    return 1.2;
}

/// A length of the base layout, enlarged.
constexpr int dpiScaled(double pixels)
{
    return int(pixels * getDpiScale());
}

/// The same, rounded to the nearest pixel.
constexpr int dpiRounded(double pixels)
{
    return int(pixels * getDpiScale() + 0.5);
}

/// A widget that draws pictures of its own at a size. dpiScale() has it draw them anew, enlarged by its factor.
class ScaledPictures {
public:
    /// Draws the pictures anew, enlarged by `factor`.
    virtual void initButtons(double factor) = 0;

protected:
    ~ScaledPictures() = default;
};

/// Enlarges the sizes, icons and fonts of `widget` and of everything in it, and with `move` its position too.
/// The effect compounds: call it exactly once per form.
void dpiScale(QWidget* widget, bool move = false);

/// Adds a picture enlarged by `factor` to an icon that has one size, or the sizes 16 and 32.
void scaleActionIcon(QAction* action, double factor);

/// Shows the picture at `path` in its own size, and above scale 1 adds its "@2x" companion if there is one.
void setIconAtNx(QAbstractButton* button, const QString& path, double scale, const QSize& size = {},
                 QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off);
