/*
 * Paints the hotspot symbols and lens flares with QPainter and hands the finished images to a
 * PictureBundle. The shape functions mostly return a Drawing, a closure that holds its geometry
 * and colours and paints nothing until render() calls it on a fresh transparent image. Since
 * render() maps a fixed canvas onto whatever pixel size is asked for, one Drawing serves both the
 * single and the double size. The shared look comes from solid(), which layers a soft shadow, a
 * shaded fill and a dark rim.
 */
#include "hotspot_symbols.h"

#include "picture_bundle.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

// The coordinates are pixels of the single size. The tips lie on the anchors that the hotspot menu gives.

namespace {

using Drawing = std::function<void(QPainter&)>;

const QColor white(0xffffff), red(0xe53528), green(0x35b234), blue(0x2a7de1), yellow(0xffcc1a);
const QColor slate(0x39424c), veil(20, 26, 32, 150);

// `canvas` is the coordinate system of the drawing and `pixels` the size of the result. A canvas
// of 96 by 60 on 192 by 120 pixels doubles everything, pen widths included, and the shapes are
// drawn anew instead of being enlarged as pixels.
QImage render(QSize pixels, QSize canvas, const Drawing& draw)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow({QPoint(), canvas});
    draw(painter);
    return picture;
}

QPen roundPen(const QColor& color, double width)
{
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

QPainterPath ellipse(QPointF centre, double radiusX, double radiusY)
{
    QPainterPath path;
    path.addEllipse(centre, radiusX, radiusY);
    return path;
}

QPainterPath disc(QPointF centre, double radius)
{
    return ellipse(centre, radius, radius);
}

// The path stays open, which the chevrons and the stem of the "i" need: they are stroked as lines.
// A caller that wants an outline closes it, as arrow() does.
QPainterPath through(const QVector<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

void softShadow(QPainter& painter, const QPainterPath& shape)
{
    // The strokes lie on top of each other, so all six darken the outline itself, while only the
    // widest reaches three units out. Together they cover about a third there, and the shadow
    // thins out from it.
    for (int width = 1; width <= 6; ++width)
        painter.strokePath(shape, roundPen(QColor(0, 0, 0, 16), width));
}

/// Lit from above, with a dark rim to stand out against any panorama.
void solid(QPainter& painter, const QPainterPath& shape, const QColor& color)
{
    // The gradient runs from the top to the bottom of this shape's own box, so large and small
    // shapes get the same range of shade. White cannot become lighter and only darkens downwards.
    const QRectF box = shape.boundingRect();
    QLinearGradient light(box.topLeft(), box.bottomLeft());
    light.setColorAt(0, color.lighter(115));
    light.setColorAt(1, color.darker(118));
    // Must come before the fill, which then hides the part of the shadow that falls inside the
    // shape.
    softShadow(painter, shape.translated(0, 1));
    painter.fillPath(shape, light);
    painter.strokePath(shape, roundPen(color.darker(230), 1));
}

/// An arrow that lies on the ground as a slab.
Drawing arrow(const QVector<QPointF>& outline, const QColor& color = white)
{
    // Captures by value, as the other Drawings do, because the closure may run after the arguments
    // of this call are gone.
    return [=](QPainter& painter) {
        constexpr double thickness = 4;
        QPainterPath top = through(outline);
        // The outlines name each corner once; without this the rim would lack the side from the
        // last corner to the first.
        top.closeSubpath();
        softShadow(painter, top.translated(0, thickness + 1));
        // Eight copies, shifted down by 4, 3.5 and so on to 0.5, merge into the side of the slab.
        // Half a unit is one pixel at double size, so no steps show. The lit top is painted over
        // them.
        for (double depth = thickness; depth > 0; depth -= 0.5)
            painter.fillPath(top.translated(0, depth), color.darker(170));
        solid(painter, top, color);
    };
}

Drawing ringedChevron(const QPainterPath& ring, const QVector<QPointF>& chevron, double width)
{
    return [=](QPainter& painter) {
        softShadow(painter, ring.translated(0, 2));
        painter.fillPath(ring, veil);
        // The ring is thinner than the chevron, 5.6 against 8 in the large circle, so that the
        // direction stands out.
        painter.strokePath(ring, roundPen(white, width * 0.7));
        painter.strokePath(through(chevron), roundPen(white, width));
    };
}

Drawing information(const QColor& color, const QColor& ink)
{
    return [=](QPainter& painter) {
        solid(painter, disc({48, 48}, 42), color);
        painter.strokePath(disc({48, 48}, 36), roundPen(ink, 3));
        painter.fillPath(disc({48, 29}, 6), ink);
        // The round caps add half the pen width at each end, so the stem reaches from 40 to 73.
        // The dot above ends at 35, which leaves a gap of 5.
        painter.strokePath(through({{48, 45}, {48, 68}}), roundPen(ink, 10));
    };
}

/// A map pin with its tip at the origin.
void pin(QPainter& painter, const QColor& color)
{
    // A new path starts at the origin, so the first curve leaves from the tip without a moveTo().
    QPainterPath shape;
    shape.cubicTo(-4, -15, -16.5, -24, -16.5, -37);
    // The box is centred on (0, -37) with a radius of 16.5. The arc starts at 180 degrees, on the
    // left where the first curve ended, and the negative sweep takes it over the top to the right,
    // where the last curve picks it up.
    shape.arcTo(-16.5, -53.5, 33, 33, 180, -180);
    shape.cubicTo(16.5, -24, 4, -15, 0, 0);
    solid(painter, shape, color);
    // The eye of a white pin is slate, as a white one would not show.
    painter.fillPath(disc({0, -37}, 6.5), color == white ? slate : white);
}

Drawing marker(const QColor& color)
{
    return [=](QPainter& painter) {
        // The tip is in the middle of the 41 units of width. The head reaches 53.5 above it, to 4
        // below the upper edge, which leaves room for the rim and the shadow.
        painter.translate(20.5, 57.5);
        pin(painter, color);
    };
}

void glow(QPainter& painter, QPointF centre, double radiusX, double radiusY, QColor color)
{
    QRadialGradient fade(0.5, 0.5, 0.5);
    // The gradient is given in fractions of the shape's box, so the round fade stretches with the
    // ellipse and reaches its end exactly at the edge.
    fade.setCoordinateMode(QGradient::ObjectMode);
    fade.setColorAt(0, color);
    // The fade ends in the same colour at zero alpha, so the ellipse has no visible border.
    color.setAlpha(0);
    fade.setColorAt(1, color);
    painter.fillPath(ellipse(centre, radiusX, radiusY), fade);
}

void markerWithShadow(QPainter& painter)
{
    glow(painter, {30.5, 52}, 26, 9, QColor(0, 0, 0, 190));
    // Moving before scaling keeps the tip at this point, just above the centre of the shadow,
    // while the pin shrinks around it.
    painter.translate(30.5, 51.5);
    painter.scale(0.9, 0.9);
    pin(painter, white);
}

Drawing target(const QColor& color)
{
    return [=](QPainter& painter) {
        constexpr QPointF centre(38, 38);
        QPainterPath ring = disc(centre, 33);
        // Paths fill by the odd-even rule unless told otherwise, so the inner disc becomes a hole
        // and leaves a band from radius 25 to 33. The rim of solid() follows both edges.
        ring.addPath(disc(centre, 25));
        painter.fillPath(disc(centre, 25), QColor(0, 0, 0, 50));
        solid(painter, ring, color);
        solid(painter, disc(centre, 14), color);
    };
}

// A zero leaves that part out. A ray is a full line through the light, so two rays show four
// points.
struct Flare {
    QColor tint;
    int rays;
    double haloRadius;
    int ghosts;
};

/// Menus show a flare on a dark tile, the viewer over the panorama itself.
void paintFlare(QPainter& painter, const Flare& flare, bool onTile)
{
    painter.setPen(Qt::NoPen);
    if (onTile) {
        painter.setBrush(QColor(0x101828));
        painter.drawRoundedRect(0, 0, 32, 32, 3, 3);
    }
    // From here on colours add up, so overlapping parts grow brighter. The tile has to be painted
    // before this, in the normal mode.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    // Ghosts trail off to the lower right, so a flare that has them moves its light towards the
    // upper left to make room.
    painter.translate(flare.ghosts > 0 ? QPointF(12, 12) : QPointF(16, 16));

    QColor faint = flare.tint;
    faint.setAlpha(90);
    // Three ghosts lie at 14, 10 and 6 along the diagonal with radii of 4, 3 and 2. The radius
    // reaches zero at a fifth ghost, so this formula allows four at most.
    for (int ghost = 0; ghost < flare.ghosts; ++ghost)
        painter.fillPath(disc(QPointF(1, 1) * (14 - 4 * ghost), 4 - ghost), faint);
    if (flare.haloRadius > 0)
        painter.strokePath(disc({}, flare.haloRadius), roundPen(faint, 1.2));
    glow(painter, {}, 11, 11, flare.tint);
    glow(painter, {}, 5, 5, white);
    for (int ray = 0; ray < flare.rays; ++ray) {
        glow(painter, {}, 16, 0.9, white);
        // Half a turn is shared out because each ray covers two opposite directions: four rays are
        // 45 degrees apart.
        painter.rotate(180.0 / flare.rays);
    }
}

void addFlares(PictureBundle& bundle)
{
    const Flare flares[] = {
        {0xffd9a0, 0, 9, 3},  {0x9cc4ff, 2, 0, 2},  {0xffb060, 3, 12, 0}, {0x5a9bff, 1, 0, 0},
        {0xff7a66, 4, 10, 2}, {0xa8ffd0, 0, 13, 0}, {0xfff0b0, 7, 0, 3},
    };
    for (int number = 0; const Flare& flare : flares) {
        bundle.add(QString("hotspots/BMPS/png/flare_typ%1.png").arg(number),
                   render({32, 32}, {32, 32}, [&](QPainter& painter) { paintFlare(painter, flare, /*onTile=*/true); }));
        // Only this second call advances the number, so both pictures of a flare carry the same
        // one. The canvas is that of the tile at twice the pixels.
        bundle.add(
            QString("hotspots/BMPS/png/flare_glow%1.png").arg(number++),
            render({64, 64}, {32, 32}, [&](QPainter& painter) { paintFlare(painter, flare, /*onTile=*/false); }));
    }
}

} // namespace

void addHotspotSymbols(PictureBundle& bundle)
{
    const QString folder = "hotspots/BMPS/hotspots/";
    // The large size is passed in because it is not always exactly double: "arrow_3d_right" has
    // 191 by 107 pixels for 96 by 54. The canvas stays `size` in both calls, so the coordinates
    // need no change.
    const auto add = [&](const QString& name, QSize size, QSize largeSize, const Drawing& draw) {
        bundle.add(folder + "1x/" + name + ".png", render(size, size, draw));
        bundle.add(folder + "2x/" + name + "_2x.png", render(largeSize, size, draw));
    };

    bundle.add(folder + "arrow1.png",
               render({96, 68}, {96, 68},
                      arrow({{45, 7}, {86, 34}, {61, 34}, {68, 58}, {22, 58}, {29, 34}, {5, 34}}, yellow)));
    add("arrow_3d_up", {96, 60}, {192, 120},
        arrow({{48, 8}, {90, 29}, {64, 29}, {71, 50}, {25, 50}, {32, 29}, {6, 29}}));
    add("arrow_3d_down", {96, 68}, {192, 136},
        arrow({{47, 56}, {5, 26}, {31, 26}, {35, 6}, {59, 6}, {63, 26}, {90, 26}}));
    add("arrow_3d_left", {96, 54}, {192, 108},
        arrow({{10, 22.5}, {47, 6}, {46, 15}, {83, 15}, {89, 31}, {45, 31}, {44, 44}}));
    add("arrow_3d_right", {96, 54}, {191, 107},
        arrow({{85.5, 22.5}, {48, 6}, {49, 15}, {12, 15}, {6, 31}, {50, 31}, {51, 44}}));

    add("circle", {96, 96}, {192, 192}, ringedChevron(disc({48, 48}, 40), {{29, 56}, {48, 36}, {67, 56}}, 8));
    const std::pair<const char*, QVector<QPointF>> chevrons[] = {
        {"circle_up", {{28, 30}, {48, 16}, {68, 30}}},
        {"circle_down", {{30, 19}, {47, 31}, {64, 19}}},
        {"circle_left", {{56, 15}, {35, 23}, {58, 33}}},
        {"circle_right", {{40, 15}, {61, 23}, {38, 33}}},
    };
    for (const auto& [name, chevron] : chevrons)
        add(name, {96, 56}, {192, 111}, ringedChevron(ellipse({48, 25}, 42, 21), chevron, 5));

    add("info_white", {96, 96}, {192, 192}, information(white, slate));
    add("info_blue", {96, 96}, {192, 192}, information(blue, white));
    add("marker_white_shadow", {64, 64}, {128, 128}, markerWithShadow);
    // The first pair spells out its type, from which the list takes the type of the bare braces
    // after it.
    for (const auto& [name, color] : {std::pair<QString, QColor>("white", white),
                                      {"red", red},
                                      {"green", green},
                                      {"blue", blue},
                                      {"yellow", yellow}}) {
        add("marker_" + name, {41, 64}, {81, 128}, marker(color));
        add("spot_" + name, {76, 76}, {152, 152}, target(color));
    }
    addFlares(bundle);
}
