/*
 * Fills a project's options from the program-wide preferences and stores or loads their HDR block.
 * Construction and reset() both end in initConfig(), which replaces the configuration as a whole.
 * The writing and reading halves must keep the same order, mode first and then options.
 */
#include "photo/options/panorama_options.h"

#include "core/io/binary_writer.h"
#include "photo/options/global_config.h"

namespace vlx {
namespace {

constexpr int firstVersionWithHdrBlock = 48;

// Starts from a fresh _panoconfig, so a field without a line here gets its own default and not the
// project's previous value.
_panoconfig preferredConfig()
{
    _panoconfig config;
    config.expMatch = globalConfig.exposureAutoMatch;
    config.expCorr = globalConfig.exposureAutoCorrect;
    config.wbMatch = globalConfig.whiteBalanceAutoCorrect;
    config.interpolation = globalConfig.interpolation;
    config.fillMethod = globalConfig.fillGaps;
    config.backgroundColor = globalConfig.completionColor;
    config.adaptiveBlending = globalConfig.adaptive;
    config.detectionQuality = globalConfig.detection;
    config.registration = GlobalRegConfig;
    config.autoOptimize = globalConfig.autoOptimize;
    config.optimizeModeR = globalConfig.optimizeModeR;
    config.optimizeModeF = globalConfig.optimizeModeF;
    return config;
}

} // namespace

void PanoramaOptions::initConfig()
{
    // Which work images the project has is a fact, not a preference.
    const uint8_t megapixels = config.singleRowMegapixels;
    config = preferredConfig();
    config.singleRowMegapixels = megapixels;
    hdrMode = hdr::hdrOff;
    hdrOptions = {};
    noMaskedControlPoints = globalConfig.maskControlPoints;
    pairSearch = globalConfig.pairSearch();
    workImagePixels = globalConfig.previewSize;
    horizonOption = false;
}

void PanoramaOptions::reset()
{
    interactiveData.clear();
    interactiveData2.clear();
    projectionSettings = {};
    initConfig();
}

void PanoramaOptions::writeHdrPP(BinaryWriter& out) const
{
    out.write(hdrMode);
    hdrOptions.write(out);
}

bool PanoramaOptions::readHdrPP(BinaryReader& in, int version)
{
    // A version 47 file succeeds with both members untouched; from 48 on, a failed read of the
    // mode stops before the options are tried.
    return version < firstVersionWithHdrBlock || (in.read(hdrMode) && hdrOptions.read(in, version));
}

} // namespace vlx
