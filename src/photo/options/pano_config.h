#pragma once

#include "core/pixel/pixel.h"
#include "core/resample/interpolation.h"
#include "photo/options/registration_config.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vlx {

class BinaryReader;
class BinaryWriter;

enum class FocalMode : int32_t { automatic = 0, estimated = 1, fixed = 2 };
enum class CameraType : int32_t {
    digital = 0,
    film35mm = 1,
    apsPanorama = 2,
    apsHd = 3,
    apsClassic = 4,
    otherFilm = 5
};
enum class FillMethod : int32_t { none = 0, color = 1, interpolate = 2 };
enum class OutputProjection : int32_t { spherical = 0, cylindrical = 1 };

/// The background colour that stands for no fill colour.
inline constexpr int32_t noFillColor = 0xFFFFFF;
/// The single-row lens mode of old projects for a slight distortion; the other modes are tLens values.
inline constexpr int32_t oldSlightBarrelMode = 128;

/// The settings that project files store as one block of fixed layout.
struct StoredPanoConfig {
    static constexpr size_t storedSize = 128;
    void write(BinaryWriter& out) const;
    void read(BinaryReader& in);

    bool is360 = false;      ///< The panorama closes the circle; a single row then ends with a copy of its first image.
    double focalLength = 40; ///< Millimetres, as in use: the alignment refines it.
    double filmWidth = 36;
    double filmHeight = 24;
    double horizon = 0.5;   ///< Share of the height above the horizon.
    bool spherical = false; ///< A single row is projected onto a sphere rather than a cylinder.
    bool horizonSet = true; ///< When false, 0.5 stands in for `horizon`.
    bool useExif = false;   ///< The focal length comes from the EXIF data.
    bool useConverter = false;
    FocalMode focalMode = FocalMode::automatic; ///< For the next alignment.
    int32_t focalTolerance = 30;                ///< Percent searched around an estimated focal length.
    CameraType cameraType = CameraType::digital;
    int32_t lensOption = 0;          ///< Carried through project files.
    uint16_t converterFactor = 1000; ///< Thousandths.
    double hFov = 0;                 ///< The panorama's field of view in degrees when it was last saved.
    double vFov = 0;
    double manualOverallEV = 0; ///< Eightieths of an exposure value.
    double expCorrAmount = 100; ///< Percent.
    bool expMatch = true;       ///< The images' exposures are matched to each other.
    bool expCorr = true;        ///< The overall exposure is corrected.
    int32_t blackLevel = 0;
    int32_t whiteLevel = 255;
    double expCorrFactor = 1;
    bool configValid = false;         ///< The presets were confirmed; until then stitching asks for them.
    bool oldDistortionSwitch = false; ///< These two have a meaning only in files up to version 10.
    int16_t oldBarrelDistortion = 0;
    tInterpolationMode interpolation = tInterpolationMode::bicubicNormal;
};

/// How one panorama is stitched, corrected and rendered. "sr" is the single-row engine, "mr" the multi-row one.
struct _panoconfig : StoredPanoConfig {
    double presetFocalLength = 40;                      ///< Millimetres, as given by the user.
    FocalMode previousFocalMode = FocalMode::automatic; ///< As chosen by the user, before a search fixed it.
    bool focalLengthWarningDone = false;

    int32_t srBarrelMode = 1;     ///< A tLens value, or oldSlightBarrelMode.
    int32_t barrelDistortion = 0; ///< -100..100.
    int32_t mrBarrelMode = 1;     ///< A tLens value.
    int32_t srFalloffMode = 1;    ///< Vignetting correction, 0 for off.
    double vignettingAmount = 0;
    double vignettingShape = 0;
    int32_t mrFalloffMode = 1;
    bool keepFocalAndDistortion = false; ///< The alignment leaves focal length and distortion as they are.
    bool keepVignetting = false;         ///< The exposure fit leaves the vignetting as it is.
    bool viewpointNoticeShown = false;

    int32_t detectionQuality = 1; ///< 0..3.
    _REGISTRATION_CONFIG registration;
    bool autoOptimize = true;
    int8_t optimizeModeR = 0;
    int8_t optimizeModeF = 1;

    bool docMode = false;
    bool skipDetailAlign = false;
    uint8_t singleRowMegapixels = 255; ///< Limit of the single-row work images; 255 for none.

    std::array<double, 3> whiteBalance{1, 1, 1}; ///< Factors for red, green and blue.
    bool wbMatch = true;
    bool wbMatched = false;    ///< The last exposure fit included the white balance.
    double expMatchAmount = 1; ///< 0..1.

    FillMethod fillMethod = FillMethod::interpolate;
    int32_t backgroundColor = noFillColor; ///< 0xRRGGBB.
    bool adaptiveBlending = true;
    double renderScale = 1; ///< Output size relative to the full resolution.
    tPixelType outputPixelType = tPixelType::rgba8;
    OutputProjection mrOutputProjection = OutputProjection::spherical;

    /// Start view and zoom limits that the viewer export keeps between runs.
    std::array<double, 5> viewerView{0, 0, 0, 5, 165};
    /// Values of old project files that are only carried along.
    std::array<uint64_t, 4> legacyA{};
    std::array<uint64_t, 9> legacyB{};
};

} // namespace vlx
