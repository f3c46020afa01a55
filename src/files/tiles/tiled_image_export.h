#pragma once

#include "files/tiles/tile_jpeg.h"
#include "geometry/projection_types.h"

#include <array>

class QJsonObject;

namespace vlx {

class ColorManagement;
class tbaseImageProperties;

namespace hdr {
class PostProcessTonemap;
}

enum class Tiling { flat = 0, cubic = 1, planar = 2 };

/// Everything is borrowed for the length of the export.
struct TiledImageJob {
    const tbaseImageProperties* image = nullptr; ///< in memory or a stream image
    std::wstring folder;
    std::wstring prefix; ///< goes before every path in the description
    std::wstring name;   ///< may begin with folders
    tSize size;          ///< of the largest level
    Tiling tiling = Tiling::cubic;
    JpegWord quality;

    double hfov = 360; ///< degrees
    double vTop = -90; ///< negative is up
    double vBottom = 90;
    bool spherical = true; ///< else cylindrical

    ColorManagement* colours = nullptr;            ///< null: integer pixels are sRGB already
    hdr::PostProcessTonemap* tonemapper = nullptr; ///< one that encodes through `colours`, or null
    /// Where given, receives the system's error number of the first picture that could not be written, where the
    /// system gave one; stays untouched otherwise.
    int* systemError = nullptr;

    // Further pictures of a cubic export; a size of 0 asks for none.
    int planetSize = 0;
    std::array<tSize, 3> viewSizes{};
};

class ttiledImageExport {
public:
    /// Writes a pyramid of sRGB JPEG tiles, a thumbnail and a preview into the folder `name` + "_tiles", from which
    /// older JPEG files are removed, and puts their description into `json` under "image". The view pictures look
    /// where "pan", "tilt" and "hfov" of `json["view"]` say. Reports progress. False if anything could not be written;
    /// the older files go only once all new ones are complete.
    [[nodiscard]] static bool exportTiledImage(const TiledImageJob& job, QJsonObject& json);
};

} // namespace vlx
