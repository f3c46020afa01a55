/*
 * Provides the pictures for symbol hotspots: the lens flare is computed pixel by pixel, the
 * program's own symbols come from Qt resources and the user's from files. Each source yields a new
 * image owned by the caller, or null when there is nothing to show. The alpha byte holds
 * transparency, the reverse of Qt's convention.
 */
#include "model/hotspots/hotspots.h"

#include "color/internal_cms.h"
#include "core/interface/pano_interface.h"
#include "model/layers/picture_file.h"
#include "photo/pano_image.h"

#include <QImage>
#include <QObject>

namespace vlx {
namespace {

constexpr int flareSize = 64;

/// How much a ray covers a point that lies `along` it and `across` from it. It narrows to nothing at `length`.
double rayCoverage(double along, double across, double length)
{
    constexpr double widestHalf = 2.5;
    const double taper = 1 - std::abs(along) / length;
    // In the middle the ray is solid up to 2.5 pixels from its axis and fades out at 3.5, so a
    // distance of 3 gives 0.5. Beyond its end the early 0 is needed, since the soft edge alone
    // would still cover points near the axis.
    return taper <= 0 ? 0 : std::clamp(widestHalf * taper + 1 - std::abs(across), 0.0, 1.0);
}

/// A level streak and two shorter diagonal rays, orange at their ends and pale yellow in the middle.
Pixel8 flarePixel(double x, double y)
{
    constexpr double radius = flareSize / 2.0, diagonalLength = 0.7 * radius;
    const double falling = (x + y) / std::numbers::sqrt2, rising = (x - y) / std::numbers::sqrt2;
    const double glow = std::max(0.0, 1 - std::hypot(x, y) / radius);
    const auto channelValue = [glow](double atEnd, double inMiddle) {
        return static_cast<uint8_t>(std::lerp(atEnd, inMiddle, glow));
    };

    Pixel8 pixel{channelValue(0, 177), channelValue(189, 255), 255, 0};
    // The strongest ray wins, so the crossing in the middle does not add up to more than 1.
    pixel.setOpacity(
        static_cast<float>(std::max({rayCoverage(x, y, radius), rayCoverage(falling, rising, diagonalLength),
                                     rayCoverage(rising, falling, diagonalLength)})));
    return pixel;
}

} // namespace

std::unique_ptr<PanoImage> Hotspots::createLensFlareSymbol()
{
    // The centre lies between pixels, at 31.5, which makes the flare symmetric.
    constexpr double centre = (flareSize - 1) / 2.0;
    auto symbol = std::make_unique<PanoImage>(flareSize, flareSize, tPixelType::rgba8);
    for (int y = 0; y < flareSize; ++y)
        for (int x = 0; x < flareSize; ++x)
            symbol->row<Pixel8>(y)[x] = flarePixel(x - centre, y - centre);
    return symbol;
}

std::unique_ptr<PanoImage> Hotspots::loadPanoImageFromResource(const std::wstring& path)
{
    // ARGB32 is not premultiplied, so the alpha can be inverted on its own without spoiling the
    // colours. A picture that failed to load stays null through the conversion.
    const QImage picture = QImage(QString::fromStdWString(path)).convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull())
        return nullptr;

    constexpr QRgb alphaBits = 0xFF000000; // Qt stores opacity, we store transparency
    auto symbol = std::make_unique<PanoImage>(picture.width(), picture.height(), tPixelType::rgba8);
    for (int y = 0; y < picture.height(); ++y) {
        // Fetched for each row, because Qt may pad its scan lines.
        const auto* source = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        std::transform(source, source + picture.width(), symbol->row<QRgb>(y),
                       [](QRgb pixel) { return pixel ^ alphaBits; });
    }
    return symbol;
}

std::unique_ptr<PanoImage> Hotspots::chooseAndLoadSymbol(std::wstring& path)
{
    // The path is passed by reference, so a file name chosen here ends up in the caller's hotspot.
    if (path.empty() && !PanoInterface->getHotspotBitmapFilename(path))
        return nullptr;
    if (path.starts_with(L':'))
        return loadPanoImageFromResource(path);

    ImageReader reader(path, nullptr, /*keepHighDepth=*/false, /*keepFloat=*/false, 0);
    if (!identifyOrComplain(reader))
        return nullptr;
    // Checked before the pixels are read. A side of exactly maxSymbolSize is accepted.
    if (std::max(reader.width(), reader.height()) > maxSymbolSize) {
        complain(QObject::tr("Hotspot-Bitmaps dürfen nur eine maximale Breite oder Höhe von %d Pixel aufweisen!")
                     .replace("%d", QString::number(maxSymbolSize)));
        return nullptr;
    }
    return readPicture(reader, InternalCMS::default_sRGB);
}

} // namespace vlx
