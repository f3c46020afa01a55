#include "model/engine/panorama_base.h"

#include "color/icc/color_management.h"
#include "core/interface/debug_message.h"
#include "core/interface/pano_interface.h"
#include "core/stream/stream_image.h"
#include "formats/exif/exif_info.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/engine/focal_length_groups.h"
#include "model/hotspots/hotspots.h"
#include "model/layers/layer_images.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vlx {

PanoramaBase::PanoramaBase(std::wstring name, int projectNumber, PanoramaStatus& status, PanoramaOptions& options,
                           PanoramaMetadata& metadata, tPanoramaType type)
    : name(std::move(name)), status(status), options(options), metadata(metadata),
      colorManagement(std::make_unique<ColorManagement>()),
      postProcess(options.hdrOptions, options.hdrMode, internalCMS()), hotspots(std::make_unique<Hotspots>()),
      layerImages(std::make_unique<LayerImages>()), panoType_(type)
{
    status.projectNumber = projectNumber;
    postProcess.update();
}

PanoramaBase::~PanoramaBase()
{
    deleteTmpFiles(tTmpFileType::both);
    options.reset();
}

InternalCMS& PanoramaBase::internalCMS() const
{
    return colorManagement->internalCMS;
}

void PanoramaBase::reset()
{
    if (importedPano())
        return;

    for (InputImage* image : images)
        resetProjection(*image, /*keepCrop=*/false);
    restoreStarted();
    deleteTmpFiles(tTmpFileType::both);
    hotspots->clear();
    history.clear();
    gridAlign.reset();
    renderedSection = {};
    options.reset();
    postProcess.update();
    status.reset();
    SizeUpdate();
    PanoInterface->messageProcs.updateThumbnail();
}

void PanoramaBase::resetProjection(InputImage& image, bool keepCrop)
{
    const ImagePlacement before = image.projection;
    image.projection.reset();
    image.projection.responseType = before.responseType;
    if (keepCrop)
        image.projection.crop = before.crop;
}

bool PanoramaBase::setPanoType(tPanoramaType type)
{
    if (status.processingStep >= ProcessingStep::matched)
        return false;
    panoType_ = type;
    return true;
}

tTransformType PanoramaBase::getTransformType() const
{
    if (panoType_ == tPanoramaType::document)
        return tTransformType::planar;
    const bool spherical = panoType_ == tPanoramaType::multiRow
                               ? options.config.mrOutputProjection == OutputProjection::spherical
                               : options.config.spherical;
    return spherical ? tTransformType::spherical : tTransformType::cylindrical;
}

void PanoramaBase::applyCameraType()
{
    _panoconfig& config = options.config;
    const auto setFilm = [&config](double width, double height) {
        config.filmWidth = width;
        config.filmHeight = height;
    };
    switch (config.cameraType) {
    case CameraType::digital:
    case CameraType::film35mm:
        return setFilm(36, 24);
    case CameraType::apsPanorama:
        return setFilm(30.2, 10);
    case CameraType::apsHd:
        return setFilm(30.2, 16.7);
    case CameraType::apsClassic:
        return setFilm(25.2, 16.7);
    case CameraType::otherFilm:
        return setFilm(std::clamp(config.filmWidth, 2.0, 100.0), std::clamp(config.filmHeight, 2.0, 100.0));
    }
}

namespace {

/// Places each work image against its left neighbour, with the highest at y = 0, and returns the size of the row.
tSize layOutRow(const InputImages& images)
{
    int right = 0;
    int y = 0;
    int top = 0;
    for (int i = 0; i < images.size(); ++i) {
        singlerow::SingleRowInfo& info = images.workImg(i)->info;
        info.posX = i > 0 ? right - info.overlapWidth : 0;
        info.posY = y += i > 0 ? info.offsetY : 0;
        right = info.posX + images.workImg(i)->width();
        top = std::min(top, y);
    }
    int bottom = 0;
    for (InputImage* image : images) {
        image->workImage->info.posY -= top;
        bottom = std::max(bottom, image->workImage->info.posY + image->workImage->height());
    }
    return {right, bottom};
}

} // namespace

tSize PanoramaBase::SizeUpdate()
{
    if (!images.empty() && images.workImg(0)->hasMemory())
        return setLayoutSize(layOutRow(images));
    return setLayoutSize(renderedImage ? tSize{renderedImage->width(), renderedImage->height()} : tSize{});
}

tSize PanoramaBase::setLayoutSize(tSize size)
{
    if (size != tSize{layoutWidth, layoutHeight}) {
        layoutWidth = size.width;
        layoutHeight = size.height;
        PanoInterface->messageProcs.updateThumbnail();
    }
    return size;
}

void PanoramaBase::insertImage(InputImage* image, int position)
{
    images.insertImage(image, position);
    SizeUpdate();
}

void PanoramaBase::removeImage(int index)
{
    images.removeImage(index);
}

namespace {

/// How far apart two readings of one camera's crop factor, the ratio of its 35 mm length to the lens's own, may lie:
/// the 35 mm tag holds whole millimetres.
constexpr double sameCropFactor = 0.05;

/// Where the file of the first of `photographs`, read as `first`, names a focal length that gives no 35 mm one, the
/// first of the other photographs of its make and model whose tags give one at the crop factor that most of them
/// agree on, at least two; else 0.
int imageDescribingCamera(std::span<InputImage* const> photographs, const PanoramaMetadata& first, tLens lens)
{
    if (first.focalLength <= 0 || first.focalLength35mm != 0)
        return 0;
    struct Reading {
        int image;
        double cropFactor;
    };
    std::vector<Reading> readings;
    for (size_t i = 1; i < photographs.size(); ++i) {
        PanoramaMetadata camera;
        camera.checkDigicam(photographs[i]->metadata.exif.get(), lens);
        if (camera.exifMake == first.exifMake && camera.exifModel == first.exifModel && camera.focalLength > 0 &&
            camera.focalLength35mm > 0)
            readings.push_back({int(i), camera.focalLength35mm / camera.focalLength});
    }
    int describing = 0;
    ptrdiff_t most = 1;
    for (const Reading& reading : readings) {
        const ptrdiff_t agreeing = std::ranges::count_if(readings, [&reading](const Reading& other) {
            return std::abs(other.cropFactor / reading.cropFactor - 1) <= sameCropFactor;
        });
        if (agreeing > most) {
            describing = reading.image;
            most = agreeing;
        }
    }
    return describing;
}

} // namespace

void PanoramaBase::identifyCamera()
{
    // A phone writes the length of its own lens without a 35 mm one where another is clipped in front of it, or a
    // file's tags were rewritten: the first file alone then left the default in place of the camera's length, and
    // the ratio that the points showed for the first frame scaled it for all, a ring of 28 mm laid down at 267 mm.
    // The other files of that camera tell its sensor, and the first frame is judged by its pictures as any other.
    const auto lens = static_cast<tLens>(options.config.mrBarrelMode);
    metadata.checkDigicam(images.empty() ? nullptr : images[0]->metadata.exif.get(), lens);
    const std::span<InputImage* const> photos = photographs();
    metadata.describedImage = imageDescribingCamera(photos, metadata, lens);
    if (metadata.describedImage > 0) {
        debug_message("The first file gives %.1f mm and no 35 mm length; the camera is read from image %d",
                      metadata.focalLength, metadata.describedImage);
        metadata.checkDigicam(photos[size_t(metadata.describedImage)]->metadata.exif.get(), lens);
    }
}

uint32_t PanoramaBase::getPixelCount() const
{
    uint32_t count = 0;
    for (const InputImage* image : images)
        if (image->workImage)
            count += uint32_t(image->workImage->width()) * uint32_t(image->workImage->height());
    return count;
}

bool PanoramaBase::checkForEqualFocalLengths() const
{
    // Compared as the images are grouped by them: the millimetres of two bodies with unlike sensors may lie close
    // where their fields of view do not. A frame whose file names no length tells nothing against the others, which
    // still show a zoom turned between them.
    std::vector<double> lengths = namedFocalLengths(photographs());
    std::erase_if(lengths, [](double length) { return !(length > 0); });

    const double sum = std::accumulate(lengths.begin(), lengths.end(), 0.0);
    if (lengths.size() < 2 || sum < 0.001)
        return true;
    const double mean = sum / double(lengths.size());
    return std::ranges::all_of(lengths, [mean](double length) { return length / mean >= 0.9 && length / mean <= 1.1; });
}

int PanoramaBase::numberOfAlignGroups() const
{
    int groups = 0;
    for (const InputImage* image : images)
        groups = std::max(groups, std::clamp(image->stitchParams.alignGroup, 0, images.size()) + 1);
    return groups;
}

namespace {

int countInGroup(const InputImages& images, int firstImages, int group)
{
    return int(std::count_if(images.begin(), images.begin() + firstImages,
                             [group](const InputImage* image) { return image->stitchParams.alignGroup == group; }));
}

} // namespace

bool PanoramaBase::isClosedCircle() const
{
    return options.config.is360 && images.size() >= 2 && status.processingStep >= ProcessingStep::matched;
}

int PanoramaBase::alignGroupImageCount(int group) const
{
    const bool skipsLast = isMultiRow() && isClosedCircle();
    return countInGroup(images, images.size() - (skipsLast ? 1 : 0), group);
}

void PanoramaBase::indexToAlignGroupAndImage(int index, int& group, int& indexInGroup) const
{
    group = indexInGroup = -1;
    if (index >= 0 && index < images.size()) {
        group = images[index]->stitchParams.alignGroup;
        indexInGroup = countInGroup(images, index, group);
    }
}

int PanoramaBase::indexFromAlignGroupAndImage(int group, int indexInGroup) const
{
    for (int i = 0; i < images.size(); ++i)
        if (images[i]->stitchParams.alignGroup == group && indexInGroup-- == 0)
            return i;
    return -1;
}

float PanoramaBase::updateImageLUT(InputImage* image) const
{
    if (!image)
        return -1;

    using VxRegistration::ExposureCorrection;
    const _panoconfig& config = options.config;
    const double share = config.expCorr ? config.expCorrAmount / 100 : 0;
    const double overall = std::exp2(-config.manualOverallEV / ExposureCorrection::sliderStepsPerEV) *
                           (1 - share + config.expCorrFactor * share);
    const auto [red, green, blue] = config.whiteBalance;

    ExposureCorrection& model = *image->projection.exposure;
    model.setManualAndGlobalParams(
        model.getManualExposure(), config.expMatch ? config.expMatchAmount : 0, overall, config.blackLevel,
        config.whiteLevel, {float(1 / red), float(1 / green), float(1 / blue)}, config.wbMatch && config.wbMatched);
    return model.totalExposure();
}

bool PanoramaBase::backupHotspots()
{
    hotspotsBackup_ = std::make_unique<Hotspots>(hotspots.get());
    return true;
}

bool PanoramaBase::restoreHotspots()
{
    if (hotspotsBackup_)
        hotspots = std::make_unique<Hotspots>(hotspotsBackup_.get());
    return hotspotsBackup_ != nullptr;
}

const PanoImage& sourceImage(const PanoramaBase& engine, int index)
{
    return *engine.images[index]->get(engine.importedPano() ? tInputSize::work : tInputSize::full);
}

std::wstring GetImageFilePath(const PanoramaBase* engine, int index)
{
    return sourceImage(*engine, index).reader().filename();
}

} // namespace vlx
