#pragma once

#include "core/io/binary_reader.h"

#include <cmath>
#include <optional>

namespace vlx {

class BinaryWriter;
class PanoramaProject;

/// How far a project had come when it was saved. Each level stores the blocks of those below it, and more.
enum class ContentLevel : uint8_t { images = 0, configured = 1, aligned = 2, cropped = 3, finished = 4 };

/// The format version from which a project file has something.
namespace since {
inline constexpr int converter = 2;
inline constexpr int thumbnail = 3;
inline constexpr int longOldHotspots = 5;
inline constexpr int seamOffset = 5;
inline constexpr int backgroundColor = 6;
inline constexpr int vignetting = 7;
inline constexpr int legacyA = 8;
inline constexpr int legacyB = 9;
inline constexpr int rawOptions = 10;
inline constexpr int lensModes = 11;
inline constexpr int lensModel = 12;
inline constexpr int wideHotspots = 13;
inline constexpr int workImageLimit = 13;
inline constexpr int connectedImages = 14;
inline constexpr int utf8Hotspots = 15;
inline constexpr int presetFocalLength = 17;
inline constexpr int lensShifts = 17;
inline constexpr int masks = 18;
inline constexpr int lensType = 19;
inline constexpr int circularCrops = 21;
inline constexpr int singleRowModels = 22;
inline constexpr int layers = 23;
inline constexpr int multiRowRenderBlock = 24;
inline constexpr int optimizeModeF = 24;
inline constexpr int embeddedHotspots = 24;
inline constexpr int importedExtent = 25;
inline constexpr int rawColorProfile = 26;
inline constexpr int singleRowRenderBlock = 27;
inline constexpr int imageSizes = 28;
inline constexpr int viewpoint = 29;
inline constexpr int location = 30;
inline constexpr int reliableImageSizes = 31;
inline constexpr int stitchParameters = 32;
inline constexpr int grid = 33;
inline constexpr int interactiveData = 34;
inline constexpr int hotspotStrings = 36;
inline constexpr int animatedHotspots = 37;
inline constexpr int floorPlan = 37;
inline constexpr int responseCurveExposure = 39;
inline constexpr int interpolationModes = 40;
inline constexpr int whiteBalance = 40;
inline constexpr int importedOrientation = 41;
inline constexpr int exposureModel = 42;
inline constexpr int centredImportedYaw = 43;
inline constexpr int horizonOption = 44;
inline constexpr int maskedControlPoints = 45;
inline constexpr int whiteBalanceSwitches = 46;
inline constexpr int downwardPitch = 46;
inline constexpr int hotspotAnchors = 47;
inline constexpr int exposureStacks = 48;
inline constexpr int croppedLevel = 51;
inline constexpr int outputSettings = 51;
inline constexpr int renderStats = 52;
} // namespace since

/// The first 16 bytes of a project file. The blocks that follow have neither tags nor lengths: which of them are
/// there follows from version and level alone.
struct pano_header {
    static constexpr uint8_t currentVersion = 53;
    static constexpr size_t storedSize = 16;

    /// Bits of `flags`.
    enum Flag : uint16_t {
        alwaysSet = 0x0101,
        interpolated = 0x0002,
        importedPanorama = 0x0004,
        fillWithColor = 0x0008,
        fillByInpainting = 0x0010,
        sixteenBit = 0x0040,
        documentMode = 0x0080,
        adaptiveBlending = 0x0200,
        focalLengthWarningDone = 0x0400,
        multiRow = 0x0800,
        exifRotated = 0x1000,
        autoOptimize = 0x2000,
        optimizeModeR = 0x4000,
        optimizeModeF = 0x8000,
    };

    /// What the header says for either kind of body. The body's writer adds its own flags and the image count.
    static pano_header of(PanoramaProject& project);
    /// Nothing unless the magic is there; the version may still be too new.
    static std::optional<pano_header> read(BinaryReader& in);
    void write(BinaryWriter& out) const;

    bool has(Flag flag) const { return (flags & flag) != 0; }
    void set(Flag flag, bool on) { flags = static_cast<uint16_t>(on ? flags | flag : flags & ~flag); }

    uint8_t version = currentVersion;
    ContentLevel level = ContentLevel::images;
    uint8_t singleRowMegapixels = 0;
    bool newSingleRowAlign = true;
    uint16_t flags = alwaysSet;
    uint32_t imageCount = 0;
};

/// Reads numbers that geometry will be built on, and fails the reader unless all are finite.
template <class... Numbers>
bool readFinite(BinaryReader& in, Numbers&... numbers)
{
    if (in.read(numbers...) && !(std::isfinite(numbers) && ...))
        in.fail();
    return in.ok();
}

} // namespace vlx
