/*
 * Keeps a snapshot of the application's style name, palette and font, and offers small helpers for
 * adapting widgets to a light or dark look. The snapshot is static and holds default-constructed
 * values until init() has run, which needs an existing QApplication.
 */
#include "ui/widgets/appearance/theme.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>

QString ThemeHelpers::defStyleName;
QPalette ThemeHelpers::defPalette;
QFont ThemeHelpers::defFont;

void ThemeHelpers::init()
{
    defStyleName = QApplication::style()->objectName();
    defPalette = QApplication::palette();
    defFont = QApplication::font();
}

QString ThemeHelpers::baseStyleName(QStyle* style)
{
    if (const auto* proxy = qobject_cast<QProxyStyle*>(style))
        return proxy->baseStyle()->objectName();
    return style->objectName();
}

void ThemeHelpers::invertIcon(QPushButton* button)
{
    const QIcon icon = button->icon();
    QIcon inverted;
    for (const QSize& size : icon.availableSizes()) {
        QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        // InvertRgb leaves alpha alone, so transparent parts stay transparent while white turns
        // black.
        image.invertPixels(QImage::InvertRgb);
        inverted.addPixmap(QPixmap::fromImage(image));
    }
    button->setIcon(inverted);
}

bool isDarkTheme()
{
    const QColor base = QApplication::palette().color(QPalette::Base);
    // Compares the mean of the three channels with 128 without dividing: 30, 30, 30 gives 90,
    // below 384, and is dark.
    return base.red() + base.green() + base.blue() < 3 * 128;
}

void addDropShadow(QLabel* label, float blurRadius, float dx, float dy)
{
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setBlurRadius(blurRadius);
    shadow->setColor(Qt::black);
    shadow->setOffset(dx, dy);
    // The label takes ownership of the effect and deletes one set earlier.
    label->setGraphicsEffect(shadow);
}
