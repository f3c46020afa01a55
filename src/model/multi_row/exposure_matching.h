#pragma once

#include "core/threads/progress.h"
#include "registration/exposure/exposure_fit.h"

#include <memory>
#include <span>
#include <vector>

struct _REGISTRATION_CONFIG;

namespace vlx {

class InputImage;
class InternalCMS;
class PanoImage;
struct _panoconfig;

/// Makes aligned images agree in brightness and colour. It works on small copies of the work images, which stand in
/// for the images' thumbnails for as long as this object lives.
class ExposureMatching {
public:
    /// `images` is not empty; with `flatOriginal` they are scans of one flat original. All arguments are borrowed.
    ExposureMatching(const std::vector<InputImage*>& images, const _REGISTRATION_CONFIG& config, InternalCMS& cms,
                     bool flatOriginal);
    ExposureMatching(const ExposureMatching&) = delete;
    ExposureMatching& operator=(const ExposureMatching&) = delete;
    ~ExposureMatching();

    /// Fits every image's photometric model to pixels that the images share, and sets its manual exposure to 1. With
    /// too few of those the models become neutral. `stacks` holds each image's exposure stack, -1 for none, or is
    /// empty. Scans get no falloff, and their near-white, short of full white, counts as recorded.
    void exposureMatch(std::span<const int> stacks, const VxRegistration::ExposureFitOptions& fit,
                       const ProgressCallback& progress);

    /// Takes as brackets, beside the tagged ones of the last exposureMatch(), the stacks of `stacks` (as there, found
    /// again from the exposures just fitted) none of whose frames is tagged and whose fitted exposures hold three
    /// levels or more, each more than half a stop from the next. Without tags the fit alone tells a bracket, so it is
    /// known only after the fit.
    void addUntaggedBrackets(std::span<const int> stacks);

    /// Sets the overall exposure and the black and white levels of `panorama` from the images as corrected. The
    /// overall exposure is the mean of the views' exposures, a little darker: each image is a view, and where the last
    /// exposureMatch() held tagged brackets, or addUntaggedBrackets() took some, each bracket is one at the mean of
    /// its frames, while a single frame that shares a part of a bracket's view counts for nothing. Of scans it is the
    /// exposure of the brightest: no scan is darkened.
    void overallExposureCorrection(_panoconfig& panorama) const;

    /// Whether the frames, one or more, all show one view, as the exposures of a bracket on a tripod do.
    static bool oneView(const std::vector<const InputImage*>& frames);

private:
    int referenceImage(std::span<const VxRegistration::_ImgExposureParams> parameters) const;
    /// The images whose exposures set that of the panorama.
    std::vector<const InputImage*> exposureSetters() const;
    /// The views whose exposures set that of the panorama, each the frames of one bracket of the last fit or a
    /// single frame that shares no part of their views; all images, each a view of its own, without brackets.
    std::vector<std::vector<const InputImage*>> exposureViews() const;
    /// Whether the images share a part of their views: their centres lie less than the narrower field apart.
    static bool overlap(const InputImage& a, const InputImage& b);

    const std::vector<InputImage*>& images_;
    const _REGISTRATION_CONFIG& config_;
    InternalCMS& cms_;
    const bool flatOriginal_;
    std::vector<std::unique_ptr<PanoImage>> thumbnails_;
    /// Of the last fit: the images of its brackets, in image order.
    std::vector<int> bracketed_;
    /// The same, one list for each bracket.
    std::vector<std::vector<int>> brackets_;
};

} // namespace vlx
