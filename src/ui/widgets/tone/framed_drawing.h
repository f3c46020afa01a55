#pragma once

#include "ui/widgets/appearance/theme.h"

#include <QPainter>
#include <QWidget>

/// The grey of the frames around the tone controls.
inline QColor toneFrameColour()
{
    return isDarkTheme() ? QColor(170, 170, 170) : QColor(85, 85, 85);
}

/// Draws a line along the outermost pixels of `widget`.
inline void drawFrame(QPainter& painter, const QWidget& widget, const QColor& colour)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(widget.rect().adjusted(0, 0, -1, -1));
}
