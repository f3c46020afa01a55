// The lifetime and storage of an image's lens and exposure models.

#include "core/io/binary_writer.h"
#include "geometry/camera/image_projection.h"
#include "geometry/photometric/exposure_correction.h"

namespace vlx {

namespace {

using VxRegistration::ExposureCorrection;

/// An existing target keeps its address, which mapping records may have borrowed.
template <class Model>
void copyModel(const std::unique_ptr<Model>& source, std::unique_ptr<Model>& target)
{
    if (!source)
        target.reset();
    else if (target)
        *target = *source;
    else
        target = std::make_unique<Model>(*source);
}

} // namespace

tImageProjection::tImageProjection() : exposure(std::make_unique<ExposureCorrection>()) {}

// Both pointers are still null here, so copyModel() makes a new model for each one that the other
// record has. A null exposure stays null, unlike in the default constructor.
tImageProjection::tImageProjection(const tImageProjection& other) : ImagePlacement(other)
{
    copyModel(other.lens, lens);
    copyModel(other.exposure, exposure);
}

tImageProjection& tImageProjection::operator=(const tImageProjection& other)
{
    ImagePlacement::operator=(other);
    // A lens present on both sides is overwritten at its old address, so borrowed pointers to it
    // hold. If the other record has none, this lens is destroyed, and mapping records that
    // borrowed it must no longer be used.
    copyModel(other.lens, lens);
    copyModel(other.exposure, exposure);
    return *this;
}

tImageProjection::~tImageProjection() = default;

void tImageProjection::reset()
{
    ImagePlacement::operator=({});
    if (lens)
        lens->reset();
    if (exposure)
        exposure->reset();
}

void tImageProjection::resetExposure()
{
    if (exposure)
        exposure->reset();
    else
        exposure = std::make_unique<ExposureCorrection>();
}

void tImageProjection::setExposureParams(const VxRegistration::_ImgExposureParams& params)
{
    if (!exposure)
        resetExposure();
    // A null pointer stands for a group whose valid flag is off, which keeps its leftover values
    // out of the model.
    exposure->setParameters(params.vignettingValid ? &params.vignettingCoeffs : nullptr, params.emorParams,
                            params.exposure, params.whiteBalanceValid ? &params.whiteBalance : nullptr);
}

bool tImageProjection::writeExposureParams(BinaryWriter& out) const
{
    // The flag goes first because readExposureParams() decides by it whether parameters follow.
    out.writeAs<int32_t>(exposure != nullptr);
    if (exposure)
        exposure->writeParams(out);
    return true;
}

bool tImageProjection::readExposureParams(BinaryReader& in, int version)
{
    const bool stored = in.get<int32_t>() != 0;
    // A new model replaces the old one in both cases, so the pointer is not null afterwards.
    exposure = stored ? std::make_unique<ExposureCorrection>(in, version) : std::make_unique<ExposureCorrection>();
    return in.ok();
}

} // namespace vlx
