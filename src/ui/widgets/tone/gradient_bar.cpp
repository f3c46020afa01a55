/*
 * Stretches 256 colours over the widget in one-pixel slices and frames them.
 */
#include "ui/widgets/tone/gradient_bar.h"

#include "ui/widgets/tone/framed_drawing.h"

TGradientBar::TGradientBar(QWidget* parent) : QWidget(parent)
{
    for (uint32_t i = 0; i < colours.size(); ++i)
        colours[i] = i * 0x010101;
}

void TGradientBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int length = std::max(vertical ? height() : width(), 4);
    for (int i = 1; i < length - 1; ++i) {
        // Runs from 0 just inside the frame to 255 at the far end; the minimum length of 4 keeps
        // the divisor positive.
        const int entry = 255 * (i - 1) / (length - 3);
        if (vertical)
            painter.fillRect(0, i, width(), 1, QColor(colours[255 - entry]));
        else
            painter.fillRect(i, 0, 1, height(), QColor(colours[entry]));
    }
    drawFrame(painter, *this, toneFrameColour());
}
