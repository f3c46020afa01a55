#pragma once

#include "color/color_spaces.h"
#include "core/pixel/pixel.h"

#include <string>

namespace vlx {

class BinaryReader;
class BinaryWriter;

/// The image outputs that the user is to be asked about.
enum class tSaveDialogInitState : int32_t { ldr, hdr, both };

/// The planned outputs of a panorama. An output is planned when its file name is not empty.
/// Formats, depths and colour spaces are taken from project files as they are; the format host checks them.
struct SavePanoramaSettings {
    int numberOfOutputs() const { return !ldrFileName.empty() + !hdrFileName.empty() + !html5FileName.empty(); }
    bool equals(const SavePanoramaSettings& other) const { return *this == other; }
    bool operator==(const SavePanoramaSettings&) const = default;

    /// The block of a project file. One cut short leaves the fields it lacks as they were.
    bool read(BinaryReader& in);
    void write(BinaryWriter& out) const;

    std::wstring ldrFileName;
    std::wstring hdrFileName;
    std::wstring html5FileName; ///< the page of the interactive viewer
    int32_t ldrFormatID = 0;    ///< -1 when none could be chosen
    int32_t hdrFormatID = 0;
    tPixelType ldrColorDepth = tPixelType::rgba8;
    tPixelType hdrColorDepth = tPixelType::rgbaHalf;
    tColorSpaceType ldrColorspace = colorSpaceSRGB;
    tColorSpaceType hdrColorspace = colorSpaceSRGB;
    bool keepExif = true;
    int32_t dpi = 300;
};

} // namespace vlx
