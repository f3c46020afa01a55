#pragma once

#include "core/platform/system_file.h"
#include "geometry/camera/image_projection.h"
#include "photo/decoded_pixels.h"
#include "photo/features/features_list.h"
#include "photo/history/img_history.h"
#include "photo/img_metadata.h"
#include "photo/mask/mask.h"
#include "photo/options/registration_config.h"
#include "photo/pano_image.h"
#include "photo/stitch_parameters.h"

#include <atomic>
#include <memory>
#include <optional>

namespace vlx {

enum class tInputSize : int32_t { thumbnail = 0, work = 1, full = 2 };

/// One source photograph at three sizes, with everything the engines keep about it.
/// Lists of images share it by reference count (see InputImages); one that a list ever held was made with `new`.
class InputImage {
public:
    InputImage();
    /// Loads the full-size image. On failure that stays null and `loadStatus` says why. `raw` may be null.
    /// With `largeInBands`, a source that ImageReader::needsBands() and readsIntoStream() is only identified:
    /// the full image gets its metadata but no pixels, at the size of the file, and the caller reads what it needs
    /// with PanoImage::readReduced().
    InputImage(const std::wstring& path, const _RawLoadOptions* raw, bool keepFloat, int loadParameter,
               InternalCMS& cms, bool largeInBands = false);
    explicit InputImage(std::unique_ptr<PanoImage> full, std::unique_ptr<PanoImage> work = nullptr,
                        std::unique_ptr<PanoImage> thumbnail = nullptr);
    /// A deep copy without history, selection or references.
    explicit InputImage(const InputImage* other);
    ~InputImage();

    /// How many lists hold the image.
    int refCount() const { return refCount_; }

    PanoImage* get(tInputSize size) const;

    /// `factor`, lowered where a work image at that many times the full size would take more than `bytes`, so that it
    /// takes about `bytes` then; at most 1. `bytes` of 0 or less bound nothing. A huge source placed among ordinary
    /// photographs would otherwise get a work image at the ordinary scale that no longer fits into memory.
    double workFactorWithin(double factor, int64_t bytes) const;
    /// Rebuilds the work image, at `factor` times the full size, and the thumbnail. The work image is 8-bit, or
    /// half float for a floating-point source.
    void updateThumbnailAndWorkImg(double factor, InternalCMS& cms);
    /// The same for a full image without pixels: reads the work image from the source in bands, converted with `cm`
    /// unless that is null (see PanoImage::readReduced()). False, and nothing changed, when that cannot be done.
    bool readWorkImageInBands(double factor, ColorManagement* cm, InternalCMS& cms);
    /// An 8-bit copy no larger than PanoramaOptions::previewThumbnailSize; null for a null image.
    static std::unique_ptr<PanoImage> createThumbnail(PanoImage* image, InternalCMS& cms);

    /// Replaces the lens model; a to d are its radial coefficients.
    void setLens(double a, double b, double c, double d, _tpointd shift1, _tpointd shift2, tLens lens, bool oldModel);
    /// Fits the lens model of `other` to this image's size. Without one this image is left without, too.
    void copyLens(const InputImage* other);

    std::unique_ptr<PanoImage> fullImage;
    std::unique_ptr<PanoImage> workImage; ///< The reduced image used for aligning and previews.
    std::unique_ptr<PanoImage> thumbnailImage;
    /// The full image reduced to the size that feature detection wanted while the full pixels were in memory for
    /// loading, and the version of the source file then, so that detection need not decode the file again. Neither
    /// copied nor kept after detection.
    struct DetectionCopy {
        /// What a detection on `image` right after loading found, and what it was run with.
        struct EarlyFeatures {
            VxDetection::FeaturesList list;
            double scale = 0; ///< of `image` over the full image
            _REGISTRATION_CONFIG config;
            _CircularCrop crop; ///< the image circle that features were kept within
        };

        std::unique_ptr<PanoImage> image;
        FileVersion source;
        std::optional<EarlyFeatures> features;
    } detectionCopy;
    /// The full image's pixels as loading had them, for the first render at full size; null where memory did not
    /// allow or they are gone. Take them with DecodedPixels::take(). Not copied.
    std::unique_ptr<DecodedPixels> decodedPixels;
    VxDetection::FeaturesList features;
    /// How many times finer than the scale common to the panorama the features are detected: above 1 for a frame
    /// that shows the view in coarser pixels than the others, which its matching at that scale did not contradict
    /// (see PanoramaMultiRow::matchCoarseFramesAtTheirDetail()); 1 otherwise.
    double detailFactor = 1;
    VxRegistration::tImgStitchParameters stitchParams;
    Mask mask;
    tImageProjection projection;
    ImgHistory history;
    tImageIOResult loadStatus = tImageIOResult::loaded;
    /// The file as identified, also when it was then refused or failed to load; empty for an image made otherwise.
    ImageReader source;
    ImgMetadata metadata;
    int32_t stackIndex = -1; ///< The exposure stack, -1 for none.
    int32_t stackOrder = 0;
    int32_t dateIndex = -1; ///< Position in the order of capture, -1 when unknown.
    bool selected = false;

private:
    friend class InputImages;

    std::atomic<int32_t> refCount_ = 0;
};

} // namespace vlx
