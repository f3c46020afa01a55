#pragma once

#include "color/icc/color_management.h"
#include "core/image/image_data.h"
#include "core/io/atomic_file.h"
#include "core/stream/stream_manager.h"
#include "formats/exif/exif_info.h"
#include "formats/host/host_callbacks.h"
#include "support/format_host.h"

#include <gtest/gtest.h>

namespace vlx::test {

struct LoadedFile {
    bool ok = false;
    ImageLoadOptions info;
    tbaseImageData image;
    ExifInfo exif;
    ColorProfile profile;
};

/// Sets the user's memory limit, as the settings do, while it exists.
struct UserMemoryLimit {
    explicit UserMemoryLimit(int64_t bytes) { VxRenderer::DiskStreamImgManager::setMemoryLimit(bytes); }
    UserMemoryLimit(const UserMemoryLimit&) = delete;
    ~UserMemoryLimit() { VxRenderer::DiskStreamImgManager::setMemoryLimit(0); }
};

/// Under this limit, the formats that can read a file piece by piece do so for every file of these tests.
constexpr int64_t kLimitForReadingInParts = 600;

/// Saves and loads through the real plug-ins, in a folder of its own.
class ImageFileTest : public testing::Test {
protected:
    /// Smooth ramps that differ in every channel and under every flip: red grows to the right, green downwards.
    static tbaseImageData pattern(tPixelType type, int width = 67, int height = 41)
    {
        tbaseImageData image(width, height, type);
        dispatchRgba(type, [&]<class P>(P) {
            const auto value = [](float share) { return typename P::Component(share * P::maxValue); };
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    image.row<P>(y)[x] = {value(0.3f), value(0.25f + 0.4f * y / height),
                                          value(0.35f + 0.6f * x / width), typename P::Component(P::opaqueAlpha)};
        });
        return image;
    }

    /// The largest difference in any channel, alpha included, as a share of white.
    static float difference(const tbaseImageData& a, const tbaseImageData& b)
    {
        float largest = a.sameLayout(b) ? 0 : 1000;
        dispatchRgba(a.pixelType(), [&]<class P>(P) {
            for (int y = 0; y < a.height() && a.sameLayout(b); ++y)
                for (int x = 0; x < a.width(); ++x)
                    for (int i = 0; i < 4; ++i)
                        largest = std::max(largest,
                                           std::abs(float(a.row<P>(y)[x][i]) - float(b.row<P>(y)[x][i])) / P::maxValue);
        });
        return largest;
    }

    ImageSaveOptions optionsFor(int formatId, tPixelType type = tPixelType::rgba8)
    {
        std::vector<std::string> extensions;
        ImageFormats::extractExtensions(Formats->getFilter(formatId), extensions);
        ImageSaveOptions options;
        options.fileName = folder.file("Bild ü." + QString::fromStdString(extensions.at(0)));
        options.formatId = formatId;
        options.pixelType = type;
        options.colorManagement = &colors;
        options.silent = true;
        return options;
    }

    /// Identifies and then reads, as the engine does; by default in the file's own pixel type.
    static LoadedFile load(const std::wstring& path, tPixelType type = {}, const _RawLoadOptions* raw = nullptr)
    {
        LoadedFile file;
        if (!Formats->loadImage(path.c_str(), nullptr, nullptr, nullptr, file.info, nullptr, raw, nullptr,
                                /*infoOnly=*/true, 0, nullptr, false))
            return file;
        file.image.init(file.info.width, file.info.height, type == tPixelType{} ? file.info.originalPixelType : type);
        file.ok = Formats->loadImage(path.c_str(), getMemoryLine, unlockNoLine, &file.image, file.info, &file.exif, raw,
                                     nullptr, /*infoOnly=*/false, 0, &file.profile, false);
        return file;
    }

    /// PNG, JPEG and TIFF, whose loaders can read a large file piece by piece.
    static bool readsInParts(int formatId)
    {
        std::vector<std::string> extensions;
        ImageFormats::extractExtensions(Formats->getFilter(formatId), extensions);
        return std::ranges::any_of(extensions, [](const std::string& extension) {
            return extension == "png" || extension == "jpg" || extension == "tif";
        });
    }

    static std::vector<int> savers()
    {
        std::vector<int> ids;
        for (int id = 0; id < Formats->formatCount(); ++id)
            if (Formats->isSaver(id))
                ids.push_back(id);
        return ids;
    }

    FormatHost host;
    ScratchFolder folder;
    ColorManagement colors;
};

} // namespace vlx::test
