/*
 * Loads a single-row project by running a fixed list of stages, as far as the level in the header
 * reaches. Stages share the reader, the engine and its configuration, and each starts where the
 * one before stopped in the file. Stored settings, images and edits come first; the row is then
 * stitched again from the stored alignment, and the result is rendered last. A stage reports
 * trouble by failing the reader or by setting result_, and run() tests both after each stage.
 */
#include "files/project/single_row_body.h"

#include "files/project/image_blocks.h"
#include "files/project/layer_block.h"
#include "files/project/result_blocks.h"
#include "files/project/settings_blocks.h"
#include "files/project/single_row_alignment_block.h"
#include "geometry/camera/virtual_camera.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/engine/engine_progress.h"
#include "model/project/panorama_project.h"
#include "model/single_row/panorama_single_row.h"

namespace vlx {
namespace {

using singlerow::PanoramaSingleRow;

// The members are references into the load and the engine, so stages change the project directly
// and a load that stops early leaves it half filled. The declaration order matters: config_ is
// initialised from engine_, and restorer_ from load_.
class SingleRowReader {
public:
    explicit SingleRowReader(ProjectLoad& load)
        : load_(load), in_(load.in), header_(load.header),
          engine_(static_cast<PanoramaSingleRow&>(*load.project.panorama())), config_(engine_.options.config)
    {
    }

    ProjectLoadResult run()
    {
        using Stage = std::pair<ContentLevel, void (SingleRowReader::*)()>;
        // Stages must stay in the order of the blocks in the file, with levels that never
        // decrease. A file of level configured runs the first four and skips the rest.
        constexpr Stage stages[] = {
            {ContentLevel::images, &SingleRowReader::readSettings},
            {ContentLevel::images, &SingleRowReader::loadImages},
            {ContentLevel::images, &SingleRowReader::readImageEdits},
            {ContentLevel::configured, &SingleRowReader::readConfiguration},
            {ContentLevel::aligned, &SingleRowReader::readAlignment},
            {ContentLevel::aligned, &SingleRowReader::stitchAgain},
            {ContentLevel::aligned, &SingleRowReader::readLayers},
            {ContentLevel::cropped, &SingleRowReader::readCrop},
            {ContentLevel::cropped, &SingleRowReader::restoreResult},
        };
        for (const auto& [level, stage] : stages) {
            if (header_.level >= level)
                (this->*stage)();
            // A broken file takes precedence over a cancellation, and both over the result that a
            // stage has set.
            if (!in_.ok())
                return ProjectLoadResult::faulty;
            if (userCancelled())
                return ProjectLoadResult::cancelled;
            if (result_ != ProjectLoadResult::loaded)
                return result_;
        }
        engine_.SizeUpdate();
        return ProjectLoadResult::loaded;
    }

private:
    // Made anew on each call, because readAlignment() may append a closing copy that an earlier
    // span would not include.
    pap::ImageSpan images() const { return {engine_.images.begin(), engine_.images.end()}; }
    bool imported() const { return header_.has(pano_header::importedPanorama); }

    void readSettings()
    {
        pap::applyHeader(load_);
        engine_.status.oldSingleRowAlign = !header_.newSingleRowAlign;
        engine_.enable16BitMode(header_.has(pano_header::sixteenBit));
        config_.docMode = config_.skipDetailAlign = header_.has(pano_header::documentMode);
        engine_.setPanoType(config_.docMode ? tPanoramaType::document : tPanoramaType::singleRow);
        // Files from before the lens modes count as already warned, whatever their header says.
        config_.focalLengthWarningDone |= header_.version < since::lensModes;

        pap::readRenderBlock(load_);
        // Can only follow readRenderBlock(), which assigns the flag. An imported panorama never
        // uses the old lens model.
        load_.oldLensModel &= !imported();
        pap::readLocation(load_);
        pap::readLensSettings(load_);
        // These numbers are read just to get past them and are then dropped.
        RenderStats outdated;
        pap::readSummary(in_, header_.version, load_.project.saveSettings(), outdated);
    }

    void loadImages()
    {
        const pap::StoredImageList list = pap::readImageList(load_);
        if (!in_.ok())
            return;
        // The extent of 180 and 0.5 is provisional; readImportedGeometry() passes the final one
        // once the configuration is known.
        engine_.setImportedPano(imported(), 180, 0.5);
        // The cast makes the byte signed, so a stored 255 becomes -1, the value that older files
        // get.
        const int megapixels = header_.version >= since::workImageLimit ? int8_t(header_.singleRowMegapixels) : -1;
        // The quarter turns that the EXIF data asked for are in the images' histories.
        result_ = pap::loadSourceImages(load_, list, /*exifAutoRotate=*/false, megapixels);
    }

    void readImageEdits()
    {
        for (InputImage* image : images())
            if (!image->history.read(in_) ||
                !image->history.apply(image->workImage.get(), image->thumbnailImage.get(), 1))
                return in_.fail();
        // Edits such as quarter turns change the dimensions, so sizes are updated before masks and
        // crops are read.
        engine_.SizeUpdate();

        pap::readMasks(load_, images());
        pap::readFisheyeCrops(load_, images());
        pap::readInteractiveData(load_);
        if (!engine_.options.readHdrPP(in_, header_.version))
            return in_.fail();
        engine_.postProcess.update();
    }

    void readConfiguration()
    {
        pap::readConfiguration(load_);
        engine_.renderedSection = {0, config_.hFov, 0, 0};
        // This must come before the lens mode step below, which copies oldBarrelDistortion: a file
        // older than both versions ends up with a distortion of 0.
        if (header_.version < since::converter) {
            config_.oldBarrelDistortion = 0;
            config_.useExif = config_.useConverter = false;
            config_.converterFactor = StoredPanoConfig{}.converterFactor;
        }
        // readLensSettings() found no modes in such a file. The switch they are derived from is
        // part of the configuration, so this cannot happen earlier.
        if (header_.version < since::lensModes) {
            config_.srBarrelMode = config_.oldDistortionSwitch ? int(tLens::regular) : oldSlightBarrelMode;
            config_.barrelDistortion = config_.oldBarrelDistortion;
        }
        if (config_.focalMode == FocalMode::fixed)
            config_.presetFocalLength = config_.focalLength;

        // The extent and orientation of an imported panorama directly follow the configuration in
        // the file, so they are read here.
        if (imported())
            readImportedGeometry();
        else if (header_.level < ContentLevel::aligned)
            config_.is360 = false; // it would make the last photograph pass for the closing copy
    }

    void readImportedGeometry()
    {
        double hFov = config_.hFov, horizon = config_.horizon;
        if (header_.version >= since::importedExtent)
            readFinite(in_, hFov, horizon);
        // Written as a negation so that NaN is refused as well. An imported panorama consists of
        // exactly one image.
        if (!(hFov > 0) || engine_.images.size() != 1)
            return in_.fail();
        engine_.setImportedPano(true, hFov, horizon);

        double fov = 0, yaw = 0, pitch = 0, roll = 0;
        if (header_.version < since::importedOrientation || !readFinite(in_, fov, yaw, pitch, roll))
            return;
        // Old files measure yaw from another origin. With hFov 200 a stored yaw of 20 becomes 20 +
        // 80 = 100, which is hFov / 2 and thus the neutral position.
        if (header_.version < since::centredImportedYaw)
            yaw += 180 - hFov / 2;
        // A neutral orientation leaves the engine as it is. Any other is only noted here and
        // replayed by stitchAgain() once the row is stitched.
        if (yaw != hFov / 2 || pitch != 0 || roll != 0) {
            engine_.images[0]->projection.orientation.fov = fov;
            engine_.importedOrientation =
                VirtualCamera::getWorldTransform({}, toRadians(yaw), toRadians(pitch), toRadians(roll));
        }
    }

    void readAlignment()
    {
        if (imported()) {
            config_.expMatch = config_.expCorr = false;
        } else {
            config_.focalMode = FocalMode::fixed;
            // The closing copy of a full circle has to exist before the alignment is read, since
            // the file holds records for it like for any other image. A single image gets no copy.
            if (config_.is360 && engine_.images.size() >= 2 && !engine_.appendClosingCopy()) {
                result_ = ProjectLoadResult::imagesUnreadable;
                return;
            }
        }
        if (engine_.images.empty())
            return in_.fail();
        alignment_ = pap::readRowAlignment(load_);
    }

    /// Stitching measures the exposures anew, so the stored ones are put back afterwards.
    void stitchAgain()
    {
        // A copy, not a reference: config_ is the engine's own configuration, which stitching
        // changes.
        const _panoconfig stored = config_;
        std::vector<VxRegistration::_ExposureCorrectionParams> exposures;
        for (const InputImage* image : images())
            exposures.push_back(image->projection.exposure->getParams());

        if (!engine_.Stitch(config_.is360, /*fromProject=*/true, &alignment_.overlaps, /*useNewAlignment=*/false)) {
            result_ = ProjectLoadResult::cancelled;
            return;
        }
        if (imported())
            engine_.replayImportedOrientation(tPanoEditMode::none);

        config_.blackLevel = stored.blackLevel;
        config_.whiteLevel = stored.whiteLevel;
        config_.expCorrFactor = stored.expCorrFactor;
        // Relies on stitching to keep the number and order of the images, the closing copy
        // included.
        for (size_t i = 0; i < exposures.size(); ++i)
            images()[i]->projection.exposure->setParams(exposures[i]);
        // Works on the restored values and the old records, so it comes after the loop above and
        // before the tables are built from the exposures.
        if (header_.version < since::responseCurveExposure)
            singlerow::OldSRExposureCorrection::convertOldGammaToEmoRExposure(config_, engine_.images,
                                                                              alignment_.oldExposures);
        engine_.UpdateImgLUTs();
        engine_.postProcess.update();
        // Gives a default crop, which stays in force when the file has none of its own.
        engine_.calcCrop(config_.is360);
    }

    void readLayers() { pap::loadLayerImages(load_, *engine_.layerImages); }

    void readCrop()
    {
        if (!restorer_.cropFollows())
            return;
        // The corners are stored in another coordinate system than the engine's, so fcs2cs()
        // converts them before they are assigned.
        _tRotatedRectFixed crop;
        for (tpoint& corner : crop.corners)
            in_.read(corner.x, corner.y);
        engine_.cropRect = singlerow::fcs2cs(crop);
        if (header_.version >= since::seamOffset)
            in_.read(engine_.seamOffset);
        if (header_.version >= since::backgroundColor)
            restorer_.readBackgroundColor();
    }

    void restoreResult()
    {
        // A file of the cropped level has no edits; renderAgain() then works with an empty
        // history.
        if (header_.level >= ContentLevel::finished)
            restorer_.readFinishingEdits();
        engine_.CalcFOV(tPanoEditMode::finish);
        // Broken edits are caught here, before time is spent on rendering; run() then reports the
        // file as faulty.
        if (in_.ok())
            restorer_.renderAgain();
    }

    ProjectLoad& load_;
    BinaryReader& in_;
    const pano_header& header_;
    PanoramaSingleRow& engine_;
    _panoconfig& config_;
    ProjectLoadResult result_ = ProjectLoadResult::loaded;
    pap::StoredRowAlignment alignment_;
    pap::ResultRestorer restorer_{load_};
};

} // namespace

ProjectLoadResult loadSingleRow(ProjectLoad& load)
{
    return SingleRowReader(load).run();
}

} // namespace vlx
