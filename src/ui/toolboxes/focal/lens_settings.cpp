/*
 * Applies changes to camera and lens options together with the consequences they have for one
 * another. It keeps no settings itself but works through references on the engine's own options,
 * so a short-lived object is enough. lensMode() and falloffMode() pick the field for the kind of
 * engine, and the other methods go through them. EXIF values enter by followExif(), which
 * setUseExif() and setCameraType() call after setting the focal mode.
 */
#include "ui/toolboxes/focal/lens_settings.h"

#include "model/engine/panorama_base.h"

using vlx::_panoconfig;
using vlx::CameraType;
using vlx::FocalMode;

namespace {

// Longest focal lengths in millimetres taken for a fisheye: up to 13.5 a circular one, above that
// up to 15.99 a full-frame one. A 16 mm lens is no longer included.
constexpr double longestFisheye = 15.99;
constexpr double longestCircularFisheye = 13.5;
constexpr uint16_t neutralConverter = 1000;

/// Percent. The EXIF data of short lenses are the least reliable.
int exifTolerance(double focalLength, bool multiRow)
{
    // A 10 mm lens gets 50 percent in a multi-row and 20 in a single row, a 16 mm lens 30 and 15,
    // a 35 mm lens 15 in both.
    if (focalLength < 13)
        return multiRow ? 50 : 20;
    return focalLength < 20 && multiRow ? 30 : 15;
}

// Width and height in millimetres. Types without a case of their own, digital included, get 36 by
// 24.
std::pair<double, double> filmSizeOf(CameraType type)
{
    switch (type) {
    case CameraType::apsPanorama:
        return {30.2, 10.0};
    case CameraType::apsHd:
        return {30.2, 16.7};
    case CameraType::apsClassic:
        return {25.2, 16.7};
    default:
        return {36, 24};
    }
}

} // namespace

LensSettings::LensSettings(vlx::PanoramaBase& engine) : engine_(engine), config_(engine.options.config) {}

// Returns a reference, so the same call reads and writes the field. It can be const because
// config_ refers to an object outside this one.
int32_t& LensSettings::lensMode() const
{
    return engine_.isMultiRow() ? config_.mrBarrelMode : config_.srBarrelMode;
}

int32_t& LensSettings::falloffMode() const
{
    return engine_.isMultiRow() ? config_.mrFalloffMode : config_.srFalloffMode;
}

tLens LensSettings::lens() const
{
    // The old slight barrel mode counts as a regular lens instead of being cast.
    return lensMode() == vlx::oldSlightBarrelMode ? tLens::regular : tLens(lensMode());
}

void LensSettings::chooseLens(tLens chosen)
{
    // Both tests compare with the lens in use and therefore have to come before lensMode() is
    // overwritten.
    if (vlx::isFisheye(chosen) && chosen != lens())
        config_.converterFactor = neutralConverter;
    // An ordinary lens chosen in place of a fisheye that the alignment proposed must not be proposed over again.
    if (chosen != lens() && (vlx::isFisheye(chosen) || vlx::isFisheye(lens())))
        engine_.status.lensTypeChosen = true;
    lensMode() = int32_t(chosen);
}

bool LensSettings::correctsVignetting() const
{
    return falloffMode() == 1;
}

void LensSettings::setCorrectsVignetting(bool on)
{
    falloffMode() = on;
}

void LensSettings::setFocalMode(FocalMode mode)
{
    config_.focalMode = config_.previousFocalMode = mode;
}

void LensSettings::setFocalLength(double millimetres)
{
    config_.presetFocalLength = millimetres;
    // The EXIF choice survives if the number equals the focal length in the metadata.
    if (millimetres != engine_.metadata.focalLength35mm)
        config_.useExif = false;

    // Short lenses may become a fisheye here; anything above 15.99 goes back to regular, even
    // after a choice by the user. With automatic detection off, the lens type stays.
    proposeFisheye();
    if (vlx::globalConfig.autoStrongDistortion && millimetres > longestFisheye)
        lensMode() = int32_t(tLens::regular);
}

void LensSettings::proposeFisheye()
{
    const double focalLength = config_.presetFocalLength;
    if (vlx::globalConfig.autoStrongDistortion && focalLength <= longestFisheye && !engine_.status.lensTypeChosen)
        lensMode() = int32_t(focalLength <= longestCircularFisheye ? tLens::circularFisheye : tLens::fullFrameFisheye);
}

void LensSettings::setCameraType(CameraType type)
{
    config_.cameraType = type;
    std::tie(config_.filmWidth, config_.filmHeight) = filmSizeOf(type);
    // A digital camera with EXIF in use starts again from the EXIF focal length, within 10
    // percent.
    if (type == CameraType::digital && config_.useExif) {
        setFocalMode(FocalMode::estimated);
        config_.focalTolerance = 10;
        followExif();
    }
}

bool LensSettings::hasExifFocalLength() const
{
    return engine_.metadata.focalLength35mm != 0;
}

void LensSettings::setUseExif(bool on)
{
    // Without an EXIF focal length the choice stays off. Switching off leaves focal length and
    // mode as they are.
    config_.useExif = on && hasExifFocalLength();
    if (!config_.useExif)
        return;
    setFocalMode(FocalMode::estimated);
    followExif();
    // Comes after followExif(), since the tolerance depends on the focal length just taken over,
    // converter included.
    config_.focalTolerance = exifTolerance(config_.presetFocalLength, engine_.isMultiRow());
}

void LensSettings::followExif()
{
    if (!config_.useExif || !hasExifFocalLength())
        return;
    // A factor of 0 counts as no converter. With 1400, an EXIF length of 50 becomes 70. The
    // calculation starts from the metadata each time, so repeated calls do not multiply the factor
    // up.
    const bool converted = config_.useConverter && config_.converterFactor != 0;
    const double factor = converted ? double(config_.converterFactor) / neutralConverter : 1;
    config_.presetFocalLength = config_.focalLength = engine_.metadata.focalLength35mm * factor;
}

void LensSettings::restore(const _panoconfig& before)
{
    // Assigns each listed member from the earlier options. An option missing from these lists
    // keeps its changed value after a restore.
    const auto copy = [&](auto... fields) { ((config_.*fields = before.*fields), ...); };
    using C = _panoconfig;
    copy(&C::focalLength, &C::presetFocalLength, &C::focalMode, &C::previousFocalMode, &C::focalTolerance, &C::useExif);
    copy(&C::cameraType, &C::filmWidth, &C::filmHeight, &C::useConverter, &C::converterFactor);
    copy(&C::horizon, &C::horizonSet, &C::spherical, &C::detectionQuality, &C::autoOptimize);
    copy(&C::srBarrelMode, &C::mrBarrelMode, &C::barrelDistortion);
    copy(&C::srFalloffMode, &C::mrFalloffMode, &C::vignettingAmount, &C::vignettingShape);
}
