#include "ui/shell/commands/lens_guess.h"

#include "model/multi_row/image_circles.h"
#include "model/multi_row/panorama_multi_row.h"
#include "photo/options/global_config.h"
#include "ui/shell/commands/stitch_questions.h"
#include "ui/toolboxes/focal/lens_settings.h"

#include <new>

using namespace vlx;

namespace {

bool guessLens(PanoramaMultiRow& panorama)
{
    _panoconfig& config = panorama.options.config;
    constexpr double longestFullFrameFisheye = 15.99;
    constexpr double longestCircularFisheye = 13.5;
    if (globalConfig.autoStrongDistortion && config.focalLength <= longestFullFrameFisheye)
        config.mrBarrelMode =
            int(config.focalLength <= longestCircularFisheye ? tLens::circularFisheye : tLens::fullFrameFisheye);

    // Without a 35 mm equivalent the focal length says little, and circular fisheye frames aligned as if through a
    // regular lens come out as a narrow picture on its side; their image circle gives them away. A disc that is taken
    // for where the light of the lens that the files name ends is also what a fisheye converter in front of that lens
    // leaves, which only the user can tell.
    if (panorama.lensType() != tLens::regular || panorama.status.lensTypeChosen)
        return false;
    const CropDetection::CircleFinding finding = findImageCircles(panorama);
    if (finding == CropDetection::CircleFinding::imageCircles ||
        (finding == CropDetection::CircleFinding::fallOffOfTheNamedLens && askWhetherRimIsAnImageCircle(panorama))) {
        config.mrBarrelMode = int(tLens::circularFisheye);
        // Through a fisheye, tags that name about the same short length twice are that length on a full-frame body,
        // not a phone's mistake; read as that, they give the focal length that was set aside.
        const bool hadLength = panorama.metadata.focalLength35mm != 0;
        panorama.identifyCamera();
        if (!hadLength && globalConfig.useExifFocalLength)
            LensSettings(panorama).setUseExif(true);
    }
    return finding == CropDetection::CircleFinding::imageCircles &&
           CropDetection::showSteeplyFadingDisc(panorama.images);
}

} // namespace

bool guessFisheyeLens(PanoramaMultiRow& panorama)
{
    // The lens type may be set and the camera read again before the memory runs out on the way.
    const _panoconfig config = panorama.options.config;
    const PanoramaMetadata metadata = panorama.metadata;
    try {
        return guessLens(panorama);
    } catch (const std::bad_alloc&) {
        panorama.options.config = config;
        panorama.metadata = metadata;
        throw;
    }
}
