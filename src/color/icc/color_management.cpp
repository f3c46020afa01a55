/*
 * Keeps the profile that LDR pixels are in, the profile that was given, and the transforms from
 * the first to the display and to and from sRGB. Setting a profile picks the two and then rebuilds
 * the transforms, all under `cmsMutex`, which also guards the monitor profile shared by all
 * instances. An instance takes the monitor profile when it is constructed and keeps it, so init()
 * has to come first for the display's own profile to be used. Images with other profiles are
 * converted in place and retagged with the LDR profile.
 */
#include "color/icc/color_management.h"

#include "core/image/image_data.h"
#include "core/platform/display_profile.h"
#include "core/stream/stream_image.h"

#include <lcms2.h>
#ifdef VEXLORA_LCMS_FAST_FLOAT
#include <lcms2_fast_float.h>
#endif

#include <algorithm>

namespace vlx {

namespace {

/// Null when the display has no profile.
constinit std::shared_ptr<void> monitorProfile;

// Opened on first use and kept from then on; callers borrow the handle and must not close it.
void* sRGBProfile()
{
    static const ProfileHandle profile = createsRGBProfile();
    return profile.get();
}

const ColorProfile& sRGBBytes()
{
    static const ColorProfile bytes = hCMSProfileToColorProfile(sRGBProfile());
    return bytes;
}

/// Some programs give their copies of standard profiles coded names that tell a user nothing.
bool hasTechnicalName(void* profile)
{
    // Three underscores are the mark: "a_b_c_d" counts as technical, "a_b_c" does not.
    return std::ranges::count(getProfileInfo(profile, ProfileText::description), L'_') >= 3;
}

} // namespace

void ColorManagement::init()
{
#ifdef VEXLORA_LCMS_FAST_FLOAT
    // Comes first because Little CMS uses a plug-in just for transforms created after it is
    // registered.
    cmsPlugin(cmsFastFloatExtensions());
#endif
    const std::vector<uint8_t> bytes = readDisplayProfile();
    ColorProfile profile;
    profile.setProfile(bytes.data(), static_cast<uint32_t>(bytes.size()));
    setMonitorProfile(profile);
}

void ColorManagement::exit()
{
    setMonitorProfile({});
}

void ColorManagement::setMonitorProfile(const ColorProfile& profile)
{
    const std::lock_guard lock(cmsMutex);
    // Instances that share the former profile keep it open until they let go of it.
    monitorProfile = openProfile(profile);
}

std::wstring ColorManagement::monitorProfileDescription()
{
    // Keeps setMonitorProfile() from replacing the handle while its text is read.
    const std::lock_guard lock(cmsMutex);
    return getProfileInfo(monitorProfile.get(), ProfileText::description);
}

ColorManagement::OpenProfile ColorManagement::OpenProfile::of(ProfileHandle handle)
{
    // The bytes must be read before the handle is moved away in the next line.
    ColorProfile bytes = hCMSProfileToColorProfile(handle.get());
    return {std::move(handle), std::move(bytes)};
}

ColorManagement::ColorManagement()
{
    const std::lock_guard lock(cmsMutex);
    // Without a monitor profile the display counts as sRGB. Both display members must be set
    // before adoptProfile(), which builds a transform from them; the empty profile starts the
    // instance as untagged.
    displayProfile = monitorProfile ? monitorProfile : createsRGBProfile();
    displayBytes = hCMSProfileToColorProfile(displayProfile.get());
    adoptProfile({});
}

void ColorManagement::setAsLDRProfile(const uint8_t* data, int length)
{
    ColorProfile given;
    // A negative length counts as 0, which leaves the profile empty and so untagged.
    given.setProfile(data, std::max(length, 0));
    const std::lock_guard lock(cmsMutex);
    adoptProfile(given);
}

bool ColorManagement::setAsLDRProfile(const ColorProfile& profile)
{
    // Nothing changes in this case, and the caller learns it from the result.
    if (!cmsEnabled)
        return false;
    setAsLDRProfile(profile.profileData(), static_cast<int>(profile.length()));
    return true;
}

// The caller holds `cmsMutex`. The profiles are chosen first, since all three transforms start or
// end at `ldr`.
void ColorManagement::adoptProfile(const ColorProfile& given)
{
    chooseProfiles(given);
    ldrToDisplay = sharedTransform(ldr.bytes, ldr.handle.get(), displayBytes, displayProfile.get(), tPixelType::rgba8);
    ldrTosRGB = sharedTransform(ldr.bytes, ldr.handle.get(), sRGBBytes(), sRGBProfile(), tPixelType::rgba8);
    sRGBToLDR = sharedTransform(sRGBBytes(), sRGBProfile(), ldr.bytes, ldr.handle.get(), tPixelType::rgba8);
}

// `input` describes the image as it came, `ldr` the space its pixels are worked in. They have the
// same bytes unless `replaced` is set, when `ldr` is the built-in profile of the detected space.
void ColorManagement::chooseProfiles(const ColorProfile& given)
{
    constexpr double sameSpaceError = 0.1;
    untagged = given.empty();
    replaced = false;
    if (untagged) {
        internalCMS.setLDRColorSpace(colorSpaceSRGB);
        ldr = OpenProfile::of(createsRGBProfile());
        input = OpenProfile::of(ldr.bytes);
        return;
    }

    input = OpenProfile::of(given);
    double error = 0;
    const tColorSpaceType space = detectStandardProfile(given, error);
    internalCMS.setLDRColorSpace(space);
    // A near-exact match with a coded name gives way to the built-in profile, whose name is shown
    // instead. This comes before `ldr` is set, because `ldr` may take over the bytes of `input`.
    if (error < sameSpaceError && hasTechnicalName(input.handle.get()))
        input = OpenProfile::of(gammaProfileICC(space));
    replaced = error > colorSpaceDeltaThreshold;
    ldr = OpenProfile::of(replaced ? gammaProfileICC(space) : input.bytes);
}

std::wstring ColorManagement::getCompleteLDRGammaProfileInfo() const
{
    const std::lock_guard lock(cmsMutex);
    std::wstring info;
    for (const ProfileText text : {ProfileText::description, ProfileText::manufacturer, ProfileText::model})
        if (const std::wstring line = getProfileInfo(ldr.handle.get(), text); !line.empty())
            info += line + L"\r\n";
    return info + getProfileInfo(ldr.handle.get(), ProfileText::copyright);
}

std::string ColorManagement::getLDRProfileInfo() const
{
    // Zeroed, so that the result is an empty string if no description is written. Longer texts are
    // cut to fit.
    char description[512] = {};
    cmsGetProfileInfoASCII(ldr.handle.get(), cmsInfoDescription, "en", "US", description, sizeof description);
    return description;
}

OutputTransforms ColorManagement::createOutputTransforms(tColorSpaceType space) const
{
    // Two handles of one profile would give an identity transform, which costs as much as any other for every pixel.
    const bool custom = space == colorSpaceCustom;
    const ColorProfile& target = custom ? input.bytes : gammaProfileICC(space);
    // When the target has the same bytes as `ldr`, the source is the target's own handle, so that
    // both ends are one handle and not two of the same profile.
    void* const source = target == ldr.bytes ? (custom ? input.handle.get() : gammaProfile(space)) : ldr.handle.get();
    return createLDRTransforms(source, space, input.handle.get());
}

TransformHandle ColorManagement::createMemoryProfileToLDRGammaTransform(const ColorProfile& profile,
                                                                        tPixelType type) const
{
    // May close on return: a Little CMS transform does not need its profiles once it is created.
    const ProfileHandle source = openProfile(profile);
    return createTransform(profile.empty() ? sRGBProfile() : source.get(), ldr.handle.get(), type);
}

TransformHandle ColorManagement::createLinearTosRGBTransform(tPixelType type)
{
    return createTransform(createLCMSProfile(InternalCMS::internalWorkingSpace, /*linear=*/true).get(), sRGBProfile(),
                           type);
}

uint32_t ColorManagement::convertFrom_sRGB(uint32_t color) const
{
    // Just the low 24 bits go in, whatever the caller keeps in the top byte.
    auto pixel = std::bit_cast<Pixel8>(color & 0xFFFFFF);
    const std::lock_guard lock(cmsMutex);
    applyBGRA8iTransformLine(sRGBToLDR.get(), pixel.c, 0, 1);
    return std::bit_cast<uint32_t>(pixel);
}

void ColorManagement::convertToLDRProfile(ColorProfile& profile, tbaseImageData* image) const
{
    Rows rows{image->width(), image->height(), image->bytesPerPixel(), {}};
    // An image without memory leaves `getLine` empty: no pixels are converted, but the profile is
    // still updated.
    if (image->hasMemory())
        rows.getLine = [=](int y) { return image->getLine(y); };
    convertToLDRProfile(profile, image->pixelType(), rows, image->bounds());
}

void ColorManagement::convertToLDRProfile(ColorProfile& profile, VxRenderer::StreamImage* image) const
{
    // Lines are requested for writing, as the conversion is done in place, and each has an
    // unlocking call to go with it.
    const Rows rows{image->width(), image->height(), image->bytesPerPixel(),
                    [=](int y) { return image->getLine(y, /*readOnly=*/false); }, [=](int y) { image->unlockLine(y); }};
    convertToLDRProfile(profile, image->pixelType(), rows, image->bounds());
}

void ColorManagement::convertToLDRProfile(ColorProfile& profile, tPixelType type, const Rows& rows,
                                          const trect& area) const
{
    // Works on a copy, so that the caller's profile changes after the pixels have been converted
    // and not before.
    ColorProfile retagged = profile;
    const TransformHandle transform = conversionToLDRProfile(retagged, type);
    if (transform && rows.getLine)
        transformRows(transform.get(), rows, nullptr, area, /*parallel=*/true);
    profile = std::move(retagged);
}

// Null means that no pixels are to be converted. With colour management off or float pixels
// `profile` stays as it is; otherwise it ends as the LDR profile.
TransformHandle ColorManagement::conversionToLDRProfile(ColorProfile& profile, tPixelType type) const
{
    if (!cmsEnabled || isFloat(type))
        return nullptr;

    // An image without a profile matches if the LDR profile is untagged as well; otherwise it is
    // converted from sRGB.
    const bool alreadyThere = profile.empty() ? untagged : compareWithLDRProfile(profile);
    TransformHandle transform;
    // The transform has to be made before `profile`, its source, is overwritten below.
    if (!alreadyThere && (type == tPixelType::rgba8 || type == tPixelType::rgba16))
        transform = createMemoryProfileToLDRGammaTransform(profile, type);
    profile = ldr.bytes;
    return transform;
}

// Converts in place, since no separate destination is passed; the caller keeps the transform.
void ColorManagement::applyTransform(void* transform, tbaseImageData* image, const trect& area, bool parallel)
{
    transformRows(transform,
                  {image->width(), image->height(), image->bytesPerPixel(), [=](int y) { return image->getLine(y); }},
                  nullptr, area, parallel);
}

} // namespace vlx
