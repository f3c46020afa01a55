/*
 * Draws icons from SVG text that is recoloured and rendered when a picture is asked for. The two
 * factories resolve the colours given for dark and light appearances and hand them to an engine
 * that the returned QIcon owns. Painting goes through pixmap(), which reads the palette anew,
 * picks and adjusts the colours for the mode and looks in the shared QPixmapCache. Only a miss
 * fetches the document, replaces its colour words and renders it. A change of palette therefore
 * shows at the next request, without new icons.
 */
#include "ui/widgets/icons/svg_icon.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>

namespace {

// Applies on top of the colours that the disabled mode already gives.
constexpr double disabledOpacity = 0.4;

struct ColourPair {
    int primary;
    int secondary;
};

struct Colouring {
    bool recolour;
    ColourPair onDark;
    ColourPair onLight;
};

// Settles the light fallback once, so pixmap() can use either pair as it stands. Dark 0xFFFFFF
// with light -1 gives 0xFFFFFF for both; if both are -1, the light one stays notGiven.
Colouring makeColouring(bool recolour, ColourPair onDark, ColourPair onLight)
{
    const auto orElse = [](int colour, int fallback) { return colour == SvgIcon::notGiven ? fallback : colour; };
    return {recolour, onDark, {orElse(onLight.primary, onDark.primary), orElse(onLight.secondary, onDark.secondary)}};
}

// Light text implies a dark appearance. White adds up to 765 and passes the limit of 384; a grey
// of 128, 128, 128 gives exactly 384 and counts as dark text.
bool hasLightText()
{
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    return text.red() + text.green() + text.blue() > 3 * 128;
}

QColor paletteColour(QIcon::Mode mode)
{
    const QPalette palette = QApplication::palette();
    if (mode == QIcon::Disabled)
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    return palette.color(mode == QIcon::Selected ? QPalette::HighlightedText : QPalette::WindowText);
}

// An ungiven value becomes an invalid QColor, which both adjusting functions hand back unchanged,
// so callers can still test it with isValid().
QColor colourInMode(int value, QIcon::Mode mode)
{
    const QColor colour = value == SvgIcon::notGiven ? QColor() : QColor(QRgb(value));
    return mode == QIcon::Active ? getActiveColor(colour) : mode == QIcon::Disabled ? getDisabledColor(colour) : colour;
}

/// Recolours, renders and caches; the two engines below only differ in where the document comes from.
class RecolouringEngine : public QIconEngine {
public:
    RecolouringEngine(QString cacheName, Colouring colouring, Qt::AspectRatioMode aspect)
        : cacheName_(std::move(cacheName)), colouring_(colouring), aspect_(aspect)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Asks for device pixels: a 24 by 24 rectangle at a ratio of 2 renders 48 by 48, which is
        // then drawn into the original rectangle.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const ColourPair pair = hasLightText() ? colouring_.onDark : colouring_.onLight;
        const QColor primary =
            pair.primary == SvgIcon::notGiven ? paletteColour(mode) : colourInMode(pair.primary, mode);
        const QColor secondary = colourInMode(pair.secondary, mode);
        const bool disabled = mode == QIcon::Disabled;

        // The key must hold whatever alters the pixels, or one variant would be served for
        // another. "own" keeps palette changes from adding copies of a drawing that is not
        // recoloured. The icon state is left out because it has no effect here.
        const QString key = QStringList{cacheName_,
                                        QString::number(size.width()),
                                        QString::number(size.height()),
                                        colouring_.recolour ? primary.name() : "own",
                                        secondary.isValid() ? secondary.name() : "none",
                                        disabled ? "dis" : "norm"}
                                .join('-');
        QPixmap picture;
        // An empty size yields a null pixmap and never reaches the cache or a painter.
        if (!size.isEmpty() && !QPixmapCache::find(key, &picture)) {
            picture = render(recoloured(primary, secondary), size, disabled ? disabledOpacity : 1);
            QPixmapCache::insert(key, picture);
        }
        return picture;
    }

private:
    // Called only on a cache miss. An empty result leads to a transparent picture, which is cached
    // like any other.
    virtual QByteArray document() const = 0;

    QByteArray recoloured(const QColor& primary, const QColor& secondary) const
    {
        QByteArray svg = document();
        if (colouring_.recolour) {
            // This is a plain byte replacement across the whole document, and it is
            // case-sensitive. Colours go in as "#rrggbb", so no later replacement can match an
            // earlier one's output.
            svg.replace("black", primary.name().toLatin1()).replace("currentColor", primary.name().toLatin1());
            if (secondary.isValid())
                svg.replace("white", secondary.name().toLatin1());
        }
        return svg;
    }

    QPixmap render(const QByteArray& svg, QSize size, double opacity) const
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        if (svg.isEmpty())
            return picture;

        QSvgRenderer renderer(svg);
        renderer.setAspectRatioMode(aspect_);
        QPainter painter(&picture);
        renderer.render(&painter, picture.rect());

        // Fading afterwards keeps overlapping shapes from showing through one another.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // DestinationIn multiplies what is already drawn by the alpha of this fill: at 0.4 an
        // opaque pixel keeps 40 per cent, at 1 nothing changes.
        painter.fillRect(picture.rect(), QColor::fromRgbF(0, 0, 0, opacity));
        return picture;
    }

    QString cacheName_;
    Colouring colouring_;
    Qt::AspectRatioMode aspect_;
};

class SvgIconEngine : public RecolouringEngine {
public:
    SvgIconEngine(const QString& path, Colouring colouring)
        : RecolouringEngine(path, colouring, Qt::KeepAspectRatio), path_(path)
    {
    }

    QIconEngine* clone() const override { return new SvgIconEngine(*this); }

private:
    QByteArray document() const override
    {
        QFile file(path_);
        return !path_.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString path_;
};

class Base64SvgIconEngine : public RecolouringEngine {
public:
    Base64SvgIconEngine(const QString& data, Colouring colouring)
        : RecolouringEngine(QString::number(qHash(data)), colouring, Qt::IgnoreAspectRatio), data_(data)
    {
    }

    QIconEngine* clone() const override { return new Base64SvgIconEngine(*this); }

private:
    QByteArray document() const override { return QByteArray::fromBase64(data_.toLatin1()); }

    QString data_;
};

} // namespace

QIcon SvgIcon::icon(const QString& path, bool recolour, int primaryOnDark, int primaryOnLight, int secondaryOnDark,
                    int secondaryOnLight)
{
    return QIcon(new SvgIconEngine(
        path, makeColouring(recolour, {primaryOnDark, secondaryOnDark}, {primaryOnLight, secondaryOnLight})));
}

QIcon SvgIcon::iconFromBase64(const QString& data, bool recolour, int primaryOnDark, int primaryOnLight,
                              int secondaryOnDark, int secondaryOnLight)
{
    return QIcon(new Base64SvgIconEngine(
        data, makeColouring(recolour, {primaryOnDark, secondaryOnDark}, {primaryOnLight, secondaryOnLight})));
}

// Stretches the value around 128: 200 becomes 236 and 50 becomes 11. Results are clamped, so a
// saturation of 200 ends at 255, not 300. Greys have hue -1, which fromHsv() accepts.
QColor getActiveColor(const QColor& colour)
{
    if (!colour.isValid())
        return colour;
    const auto toByte = [](double value) { return std::clamp(int(value), 0, 255); };
    return QColor::fromHsv(colour.hsvHue(), toByte(colour.hsvSaturation() * 1.5),
                           toByte((colour.value() - 128) * 1.5 + 128), colour.alpha());
}

// Squeezes the value into 77 (from 0) to 128 (from 255) and the saturation into 0 to 25, so no
// clamping is needed.
QColor getDisabledColor(const QColor& colour)
{
    if (!colour.isValid())
        return colour;
    return QColor::fromHsv(colour.hsvHue(), colour.hsvSaturation() / 10, (20 * colour.value() + 7730) / 100,
                           colour.alpha());
}
