#pragma once

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace vlx::test {

/// A page of print: a headline, two columns of lines of words and a framed picture, 1000 x 1400 pixels.
inline QImage printedPage()
{
    QImage page(1000, 1400, QImage::Format_RGB32);
    page.fill(QColor(240, 238, 232));
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(5);
    painter.fillRect(40, 40, 920, 70, QColor(25, 25, 25));
    painter.fillRect(520, 160, 440, 330, QColor(90, 120, 150));
    painter.setPen(QPen(QColor(20, 20, 20), 4));
    painter.drawRect(520, 160, 440, 330);
    for (const auto& [left, top] : {std::pair(40, 160), std::pair(520, 530)})
        for (int y = top; y < 1360; y += 22)
            for (int x = left; x < left + 400;) {
                const int word = 20 + int(random.bounded(50));
                painter.fillRect(x, y, std::min(word, left + 440 - x), 10, QColor(40, 40, 40));
                x += word + 10;
            }
    return page;
}

/// The part of `page` at `area`, turned by `degrees` counterclockwise about its centre and shown `scale` times as
/// large, as a page that does not lie flat on the glass comes out.
inline QImage scanOf(const QImage& page, const QRect& area, double degrees, double scale = 1)
{
    QImage scan(area.size(), QImage::Format_RGB32);
    scan.fill(QColor(240, 238, 232));
    QPainter painter(&scan);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(area.width() / 2.0, area.height() / 2.0);
    painter.rotate(-degrees);
    painter.scale(scale, scale);
    painter.translate(-area.center().x() - 0.5, -area.center().y() - 0.5);
    painter.drawImage(0, 0, page);
    return scan;
}

} // namespace vlx::test
