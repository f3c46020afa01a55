/*
 * Saves the camera and lens options as named values and reads them back into a project. Reading
 * limits the numbers or replaces them by defaults, so an incomplete preset can still be loaded.
 * Settings that depend on one another go through LensSettings, the rest are written straight to
 * the options. The order of reading matters, because the EXIF choice overwrites focal length,
 * search mode and tolerance.
 */
#include "ui/toolboxes/focal/focal_preset.h"

#include "files/project/project_file.h"
#include "model/engine/panorama_base.h"
#include "ui/toolboxes/focal/lens_settings.h"
#include "ui/toolboxes/presets/preset_file.h"

#include <algorithm>

using namespace vlx;

namespace {

constexpr int regularLens = int(tLens::regular);
constexpr int lastLens = int(tLens::circularFisheye);

uint16_t readConverterFactor(const PresetFile& file)
{
    constexpr uint16_t neutral = 1000, least = 5, greatest = 10000;
    const double factor = file.readFloat("ConverterFactor", neutral);
    return factor >= least && factor < greatest + 1 ? uint16_t(factor) : neutral;
}

} // namespace

void writeFocalPreset(PresetFile& file, const PanoramaBase& engine)
{
    const _panoconfig& config = engine.options.config;
    file.write("UseExif", config.useExif);
    file.write("Search", int(config.focalMode));
    file.write("FocalLength", config.presetFocalLength);
    file.write("Range", config.focalTolerance);
    file.write("Type", int(config.cameraType));
    file.write("FilmWidth", config.filmWidth);
    file.write("FilmHeight", config.filmHeight);
    file.write("UseConverter", config.useConverter);
    file.write("ConverterFactor", int(config.converterFactor));
    file.write("Spherical", config.spherical);
    file.write("BarrelDistortion", config.barrelDistortion);
    // The single-row lens type is stored in an older numbering, the multi-row one as it is.
    file.write("SRBarrelMode", ProjectFile::srDistModeToOld(config.srBarrelMode));
    file.write("MRBarrelMode", config.mrBarrelMode);
    file.write("SRFalloffMode", config.srFalloffMode);
    file.write("MRFalloffMode", config.mrFalloffMode);
    file.write("DetectionQuality", config.detectionQuality);
    file.write("CPOptimize", config.autoOptimize);
    file.write("UseMetadata", engine.gridAlign.metaDataEnabled());
}

void readFocalPreset(const PresetFile& file, PanoramaBase& engine)
{
    _panoconfig& config = engine.options.config;
    LensSettings settings(engine);

    // The converter comes first, because the EXIF focal length goes through it.
    config.useConverter = file.readBool("UseConverter", false);
    config.converterFactor = readConverterFactor(file);
    const bool useExif = file.readBool("UseExif", false);
    // Switching EXIF on here also sets the focal length, the search mode and the tolerance. The
    // preset's own focal length is read only if it does not use EXIF.
    if (settings.hasExifFocalLength())
        settings.setUseExif(useExif);
    if (!useExif)
        config.presetFocalLength = std::clamp(file.readFloat("FocalLength", 40), 1.0, 4000.0);
    // Must follow setUseExif(), which would replace the preset's search mode and range by its own.
    settings.setFocalMode(file.readChoice("Search", FocalMode::automatic, FocalMode::fixed));
    config.focalTolerance = std::clamp(file.readInteger("Range", 30), 0, 100);

    // Written directly and not by setCameraType(), which would put the film size of the type in
    // place and could change the focal mode.
    config.cameraType = file.readChoice("Type", CameraType::digital, CameraType::otherFilm);
    config.filmWidth = std::clamp(file.readFloat("FilmWidth", 36), 1.0, 100.0);
    config.filmHeight = std::clamp(file.readFloat("FilmHeight", 24), 1.0, 100.0);
    config.spherical = file.readBool("Spherical", false);

    config.barrelDistortion = int(std::clamp(file.readFloat("BarrelDistortion", 0), -100.0, 100.0));
    // The stored number is still in the old numbering when it is checked, so the upper limit has
    // to be converted to it as well.
    config.srBarrelMode = ProjectFile::srDistModeFromOld(
        file.readChoice("SRBarrelMode", regularLens, ProjectFile::srDistModeToOld(lastLens)));
    config.mrBarrelMode = file.readChoice("MRBarrelMode", regularLens, lastLens);
    config.srFalloffMode = file.readChoice("SRFalloffMode", 1, 1);
    config.mrFalloffMode = file.readChoice("MRFalloffMode", 1, 1);
    // Presets do not contain these amounts, so they are cleared rather than left over from the
    // previous lens.
    config.vignettingAmount = config.vignettingShape = 0;

    // Here the current value is the default, so a preset without this key leaves the setting
    // alone.
    config.detectionQuality = std::clamp(file.readInteger("DetectionQuality", config.detectionQuality), 0, 3);
    config.autoOptimize = file.readBool("CPOptimize", config.autoOptimize);
    if (engine.isMultiRow())
        engine.gridAlign.setMetaDataEnabled(file.readBool("UseMetadata", engine.gridAlign.metaDataEnabled()));
}
