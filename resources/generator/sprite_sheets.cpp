/*
 * Renders each hotspot animation as a sheet of frames stacked in one column, and cuts a still
 * preview out of that sheet. The table in addSpriteSheets() ties a name, sizes and a frame count
 * to a paint function, which drawSheet() calls once per frame with the phase of the loop. The
 * paint functions work in unscaled units about the centre of the frame, so they know nothing of
 * the sheet or the scale. A loop has no visible seam because each of them draws at phase 1 what it
 * draws at phase 0.
 */
#include "sprite_sheets.h"

#include "picture_bundle.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace {

/// Draws one frame about the origin; `phase` runs from 0 to 1 during a loop.
using FramePainter = void (*)(QPainter& painter, double phase);

// `restFrame` is the index of the frame shown in the preview and must be below `frameCount`.
// `doubleSizeSuffix` belongs to the file name, and differs between the animations.
struct Animation {
    QString name;
    QString doubleSizeSuffix;
    QSize frameSize;
    int frameCount;
    int restFrame;
    FramePainter paint;
    QSize previewSizes[2]; ///< At single and at double size.
};

/// White on a dark rim, to stand out against any panorama.
template <class Draw>
void stroke(QPainter& painter, double width, double opacity, Draw draw)
{
    constexpr double rimWidth = 2.5;
    painter.setOpacity(opacity);
    // The wider dark pass has to come first; the white one then leaves 1.25 units of it on either
    // side. `draw` runs twice, so it must not change the painter.
    for (const auto& [color, penWidth] :
         {std::pair(QColor(0, 0, 0, 130), width + rimWidth), {QColor(Qt::white), width}}) {
        painter.setPen(QPen(color, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        draw();
    }
}

void ring(QPainter& painter, double radius, double width, double opacity)
{
    stroke(painter, width, opacity, [&] { painter.drawEllipse(QPointF(), radius, radius); });
}

void dot(QPainter& painter, double radius)
{
    // The brush stays set afterwards, so a dot is drawn last in its frame: a ring after it would
    // come out filled.
    painter.setBrush(Qt::white);
    ring(painter, radius, 1, 1);
}

/// Calls draw(progress, opacity) for three marks that follow each other, fading in and out on their way.
template <class Draw>
void procession(double phase, Draw draw)
{
    constexpr int marks = 3;
    for (int i = 0; i < marks; ++i) {
        // At phase 0.5 the marks are at 1/6, 1/2 and 5/6 of the way, with opacities of 0.75, 1 and
        // 0.75. At phase 1 each has reached the place where the next one started, and the last has
        // faded out.
        const double progress = (phase + i) / marks;
        draw(progress, std::min(1.0, 1.5 * std::sin(std::numbers::pi * progress)));
    }
}

void paintCircles(QPainter& painter, double phase)
{
    // Goes smoothly from 0 to 1 and back. At phase 0.5 the ring has grown from 18 to 27 at half
    // opacity, while the dot has shrunk from 8.5 to 7.
    const double swell = (1 - std::cos(2 * std::numbers::pi * phase)) / 2;
    ring(painter, 18 + 9 * swell, 4, 1 - 0.5 * swell);
    dot(painter, 8.5 - 1.5 * swell);
}

void paintRings(QPainter& painter, double phase)
{
    procession(phase, [&](double progress, double opacity) { ring(painter, 4 + 25 * progress, 3, opacity); });
    dot(painter, 3.5);
}

void paintPerspectiveArrow(QPainter& painter, double phase)
{
    procession(phase, [&](double progress, double opacity) {
        // On its way the tip rises from 3 to -18 and the chevron shrinks to 0.4 of its size, from
        // 45 to 18 units on each side, which makes it seem to recede.
        const double nearness = 1 - 0.6 * progress, tip = 3 - 21 * progress;
        const QPolygonF chevron(
            {{-45 * nearness, tip + 14 * nearness}, {0, tip}, {45 * nearness, tip + 14 * nearness}});
        stroke(painter, 4.5 * nearness, opacity, [&] { painter.drawPolyline(chevron); });
    });
}

void paintRunningArrowRight(QPainter& painter, double phase)
{
    procession(phase, [&](double progress, double opacity) {
        const double tip = -20 + 51 * progress;
        const QPolygonF chevron({{tip - 11, -12}, {tip, 0}, {tip - 11, 12}});
        stroke(painter, 5, opacity, [&] { painter.drawPolyline(chevron); });
    });
}

void paintRunningArrowLeft(QPainter& painter, double phase)
{
    // Mirrors the other arrow. Nothing needs to be restored, as drawSheet() makes a new painter
    // for each frame.
    painter.scale(-1, 1);
    paintRunningArrowRight(painter, phase);
}

QImage drawSheet(const Animation& animation, int scale)
{
    const QSize size = animation.frameSize * scale;
    QImage sheet(size.width(), size.height() * animation.frameCount, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    for (int frame = 0; frame < animation.frameCount; ++frame) {
        const QRectF cell(QPointF(0, frame * size.height()), size);
        // A painter per frame starts without the transformation, clip, brush and opacity that the
        // previous frame left.
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::Antialiasing);
        // Set before the transformations, because the cell is in sheet pixels. It keeps marks that
        // run over the edge out of the neighbouring frames.
        painter.setClipRect(cell);
        painter.translate(cell.center());
        painter.scale(scale, scale);
        // The phase stops short of 1, at 31/32 for 32 frames; a frame at 1 would repeat the first
        // and make the loop stutter.
        animation.paint(painter, static_cast<double>(frame) / animation.frameCount);
    }
    return sheet;
}

QImage previewOf(const QImage& sheet, const Animation& animation, int scale)
{
    const QSize size = animation.frameSize * scale;
    const QImage frame = sheet.copy({QPoint(0, animation.restFrame * size.height()), size});
    // The preview may be larger or smaller than the frame. One of 68 pixels around a frame of 64
    // gains a transparent margin of 2, as copy() clears what lies outside the image; one of 136
    // from a frame of 144 loses 4 on each side.
    QRect window(QPoint(), animation.previewSizes[scale - 1]);
    window.moveCenter(frame.rect().center());
    return frame.copy(window);
}

} // namespace

void addSpriteSheets(PictureBundle& bundle)
{
    const Animation animations[] = {
        {"circles", "_2x", {64, 64}, 23, 0, paintCircles, {{64, 64}, {128, 128}}},
        {"rings", "_2x", {64, 64}, 32, 9, paintRings, {{68, 68}, {126, 128}}},
        {"perspectiveArrow", "2x", {102, 42}, 32, 10, paintPerspectiveArrow, {{110, 50}, {220, 100}}},
        {"runningArrowLeft", "2x", {72, 34}, 32, 14, paintRunningArrowLeft, {{76, 38}, {136, 68}}},
        {"runningArrowRight", "2x", {72, 34}, 32, 14, paintRunningArrowRight, {{76, 38}, {136, 68}}},
    };
    for (const Animation& animation : animations) {
        // The scale also selects the folder, "1x" or "2x", and the preview size, so only 1 and 2
        // are possible.
        for (const int scale : {1, 2}) {
            const QString stem = QString("anims/BMPS/animations/%1x/").arg(scale) + animation.name +
                                 (scale == 2 ? animation.doubleSizeSuffix : "");
            const QImage sheet = drawSheet(animation, scale);
            bundle.add(stem + ".png", sheet);
            bundle.add(stem + "-preview.png", previewOf(sheet, animation, scale));
        }
    }
}
