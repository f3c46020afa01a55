#pragma once

#include <string>

namespace vlx {

class PanoramaBase;

/// Saves a rendered panorama with every source image on a layer of its own, for retouching the seams elsewhere.
/// The exports open the progress dialog themselves. They answer false without a rendered panorama, and when a source
/// cannot be read or a file not written. One export runs at a time, on the user-interface thread.
class ExportLayers {
public:
    explicit ExportLayers(PanoramaBase* engine) : engine_(*engine) {}

    /// Bytes of `pictures` images of the panorama's size at the depth that the layers are written with, times
    /// `overhead`: what a layered file takes at most before its runs are packed.
    double estimatedFileSize(int pictures, double overhead) const;

    bool exportAsPSD(const std::wstring& path);
    bool exportAsMultilayerTIFF(const std::wstring& path);
    /// One file per layer: "pano.tif" stands for "pano01.tif", "pano02.tif" and so on.
    bool exportAsMultiTIFFs(const std::wstring& path);

private:
    PanoramaBase& engine_;
};

} // namespace vlx
