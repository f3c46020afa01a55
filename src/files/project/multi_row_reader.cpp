/*
 * Rebuilds a multi-row project from the blocks behind its header. Settings and the image list come
 * first, then the source images are opened, and after that a table of stages reads the remaining
 * blocks as far as the saved level goes. The blocks carry no tags, so the order of the reads has
 * to match the order in which saveMultiRow() writes. Failures gather in the shared reader and are
 * looked at between the stages, which is why most steps return nothing.
 */
#include "files/project/multi_row_body.h"

#include "files/project/image_blocks.h"
#include "files/project/layer_block.h"
#include "files/project/result_blocks.h"
#include "files/project/settings_blocks.h"
#include "geometry/camera/virtual_camera.h"
#include "model/layers/layer_images.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/project/panorama_project.h"

namespace vlx {
namespace {

// Length of a per-image record that files before since::exposureModel hold and that is passed
// over.
constexpr size_t oldExposureRecordSize = 288;

class MultiRowReader {
public:
    // The cast needs a multi-row engine; ProjectFile::loadProject() compares the kinds before it
    // gets here. `config_` is bound through `engine_`, so `engine_` has to stay declared before
    // it.
    explicit MultiRowReader(ProjectLoad& load)
        : load_(load), in_(load.in), header_(load.header),
          engine_(static_cast<PanoramaMultiRow&>(*load.project.panorama())), config_(engine_.options.config)
    {
    }

    ProjectLoadResult run()
    {
        readSettings();
        if (const ProjectLoadResult result = loadImages(); result != ProjectLoadResult::loaded)
            return result;

        using Stage = std::pair<ContentLevel, void (MultiRowReader::*)()>;
        // Stages run from top to bottom, and those that read must stay in file order. A file of
        // level cropped (3) runs all of them except readFinishingEdits(); one of level images (0)
        // runs readImageEdits() alone. Rendering comes last, though its level is lower, so that
        // finishing edits are in place by then.
        constexpr Stage stages[] = {
            {ContentLevel::images, &MultiRowReader::readImageEdits},
            {ContentLevel::aligned, &MultiRowReader::readAlignment},
            {ContentLevel::aligned, &MultiRowReader::resumeStitch},
            {ContentLevel::aligned, &MultiRowReader::readLayers},
            {ContentLevel::cropped, &MultiRowReader::readCrop},
            {ContentLevel::finished, &MultiRowReader::readFinishingEdits},
            {ContentLevel::cropped, &MultiRowReader::renderAgain},
        };
        for (const auto& [level, stage] : stages) {
            if (header_.level >= level)
                (this->*stage)();
            // Checked after each stage, so that the next one does not build on damaged numbers.
            if (!in_.ok())
                return ProjectLoadResult::faulty;
            // A stitch without temporary space is reported as cancelled too; resumeStitch() has
            // already told the user the reason.
            if (stitchFailed_ || PanoInterface->progressProcs.canceled())
                return ProjectLoadResult::cancelled;
        }
        engine_.SizeUpdate();
        return ProjectLoadResult::loaded;
    }

private:
    pap::ImageSpan images() const { return {engine_.images.begin(), engine_.images.end()}; }

    void readSettings()
    {
        pap::applyHeader(load_);
        config_.docMode = config_.skipDetailAlign = true;
        config_.autoOptimize = header_.has(pano_header::autoOptimize);
        config_.optimizeModeR = int8_t(header_.has(pano_header::optimizeModeR));
        // Files older than the flag count as having it set, so they load with the value 1.
        config_.optimizeModeF =
            int8_t(header_.version < since::optimizeModeF || header_.has(pano_header::optimizeModeF));

        pap::readRenderBlock(load_);
        engine_.sphericalDisplay = config_.mrOutputProjection == OutputProjection::spherical;
        if (header_.version >= since::exposureStacks)
            engine_.status.hdrStrategy = std::clamp(in_.get(HdrStrategy::ask), HdrStrategy::ignore, HdrStrategy::ask);
        pap::readLocation(load_);
        pap::readLensSettings(load_);

        GridParams grid;
        // Older files have no grid block, and the engine then gets the default parameters.
        if (header_.version >= since::grid)
            grid.read(in_);
        engine_.gridAlign.setParams(grid);

        // The summary has to be read to get past it. Its save settings go to the project, while
        // the statistics of the earlier rendering are dropped with this variable.
        RenderStats outdated;
        pap::readSummary(in_, header_.version, load_.project.saveSettings(), outdated);
    }

    ProjectLoadResult loadImages()
    {
        const pap::StoredImageList list = pap::readImageList(load_);
        if (in_.read(config_.detectionQuality)) {
            // A damaged number is brought into range first, because the registration settings are
            // derived from it.
            config_.detectionQuality = std::clamp(config_.detectionQuality, _REGISTRATION_CONFIG::lowestQuality,
                                                  _REGISTRATION_CONFIG::highestQuality);
            SetRegistrationQuality(&config_.registration, config_.detectionQuality);
        }
        if (header_.level >= ContentLevel::configured)
            pap::readConfiguration(load_);
        // Stops before source files are opened by a list that may be damaged.
        if (!in_.ok())
            return ProjectLoadResult::faulty;
        const ProjectLoadResult result =
            pap::loadSourceImages(load_, list, header_.has(pano_header::exifRotated), /*singleRowMegapixels=*/-1);
        // The stack places belong to images that exist only after a successful load.
        if (result == ProjectLoadResult::loaded)
            restoreStacks(list);
        return result;
    }

    void restoreStacks(const pap::StoredImageList& list)
    {
        for (size_t i = 0; i < list.stacks.size(); ++i) {
            images()[i]->stackIndex = std::clamp(list.stacks[i].index, -1, engine_.images.size());
            images()[i]->stackOrder = list.stacks[i].order;
        }
    }

    void readImageEdits()
    {
        pap::readMasks(load_, images());
        if (header_.level >= ContentLevel::configured) {
            pap::readFisheyeCrops(load_, images());
            pap::readInteractiveData(load_);
            // readHdrPP() reports trouble by its result alone; failing the reader makes it visible
            // to run().
            if (!engine_.options.readHdrPP(in_, header_.version))
                in_.fail();
        }
        if (!in_.ok())
            return;
        engine_.postProcess.update();
        if (header_.version >= since::grid)
            engine_.updateConnectedImagesFromGrid();
    }

    void readAlignment()
    {
        config_.focalMode = FocalMode::fixed;
        for (InputImage* image : images())
            readPlacement(*image);
        if (!engine_.imageMatch.readMatchingPairs(in_, header_.version)) {
            in_.fail();
            return;
        }
        // This list stands for files without a stored one; newer files replace it just below. The
        // placements read above are to be kept, hence no reset of the geometry.
        engine_.updateConnectedImages(/*resetGeometry=*/false);
        if (header_.version >= since::connectedImages)
            readConnectedImages();

        pap::readAlignmentOptions(load_);
        for (InputImage* image : images()) {
            if (header_.version < since::exposureModel)
                in_.skip(oldExposureRecordSize);
            if (!image->projection.readExposureParams(in_, header_.version))
                in_.fail();
        }
        pap::readWhiteBalance(load_);
        engine_.keepLensesAsLoaded();
    }

    void readPlacement(InputImage& image)
    {
        _ImageOrientation& orientation = image.projection.orientation;
        // A field of view of zero or less fails the file, just as a number that is not finite
        // does.
        if (readFinite(in_, orientation.fov, orientation.yaw, orientation.pitch, orientation.roll) &&
            orientation.fov <= 0)
            in_.fail();
        VirtualCamera::normalizeYPR_deg(orientation.yaw, orientation.pitch, orientation.roll);
        pap::readLensRecord(load_, image);
        // The file keeps no projection of its own for an image. No flat lens sees half a turn: a field that wide is
        // a panorama all the way round, placed alone.
        constexpr double widestFlatField = 180;
        // For example, an ordinary lens with a field of 360 degrees becomes spherical, one with
        // 179 keeps its type, and a fisheye with 200 is left alone.
        if (!isFisheye(image.projection.lensType()) && orientation.fov >= widestFlatField)
            image.projection.type = tTransformType::spherical;
    }

    /// The list ends at the first index that names no image.
    void readConnectedImages()
    {
        std::vector<uint32_t> indices(in_.getCount(sizeof(uint32_t)));
        // The list is read whole before it is searched, so that stopping early still leaves the
        // reader behind the block.
        in_.readAll(indices);
        engine_.connectedImages.clear();
        // With three images, the indices 2, 0, 3, 1 connect images 2 and 0: the 3 ends the list
        // and the 1 is not looked at.
        for (const uint32_t index : indices) {
            if (index >= images().size())
                break;
            engine_.connectedImages.push_back(images()[index]);
        }
    }

    /// Without the copies in the temporary folder nothing can be drawn or rendered, so the project stays at its
    /// images, as a stitch that has failed leaves it.
    void resumeStitch()
    {
        engine_.UpdateImgLUTs();
        engine_.postProcess.update();
        if (!engine_.startStitch()) {
            engine_.status.processingStep = ProcessingStep::imagesLoaded;
            PanoramaBase::showRenderFailure(RenderResult::noTempSpace);
            stitchFailed_ = true;
            return;
        }
        // When the project is saved again, levelOf() turns this step into ContentLevel::aligned.
        engine_.status.processingStep = ProcessingStep::exposureCorrected;
    }

    void readLayers()
    {
        pap::loadLayerImages(load_, *engine_.layerImages);
        // Switched only after loading, because the file holds the placements as the spherical view
        // shows them.
        engine_.layerImages->setSpherical2D(engine_.sphericalDisplay);
    }

    void readCrop()
    {
        if (!restorer_.cropFollows())
            return;

        tFOVSection section;
        if (!readFinite(in_, section.hStart, section.hEnd, section.vStart, section.vEnd))
            return;
        // Older files count pitch the other way round. Changing the sign also swaps the ends: a
        // section from -20 to 50 becomes one from -50 to 20, so the start stays below the end.
        engine_.cropSection = header_.version >= since::downwardPitch
                                  ? section
                                  : tFOVSection{section.hStart, section.hEnd, -section.vEnd, -section.vStart};
        restorer_.readBackgroundColor();
    }

    // These two only forward, so that the stage table can hold them as members of this class.
    void readFinishingEdits() { restorer_.readFinishingEdits(); }
    void renderAgain() { restorer_.renderAgain(); }

    ProjectLoad& load_;
    BinaryReader& in_;
    const pano_header& header_;
    PanoramaMultiRow& engine_;
    _panoconfig& config_;
    pap::ResultRestorer restorer_{load_};
    bool stitchFailed_ = false;
};

} // namespace

ProjectLoadResult loadMultiRow(ProjectLoad& load)
{
    return MultiRowReader(load).run();
}

} // namespace vlx
