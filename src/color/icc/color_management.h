#pragma once

#include "color/icc/icc_profiles.h"
#include "color/internal_cms.h"
#include "core/math/rect.h"

#include <atomic>
#include <functional>
#include <mutex>

class QImage;

namespace vlx {

class tbaseImageData;
namespace VxRenderer {
class StreamImage;
}

/// Anything that lends out rows the way a render destination does.
template <class T>
concept RowTarget = requires(T& target)
{
    target.getLine(0, false);
    target.unlockLine(0);
};

/// The colour space in which the integer pixels of one panorama are held (its LDR profile), and the ways from there
/// to the display and to sRGB.
///
/// Areas have exclusive ends and are cut to the image. Lines are given as pixels x0 to x1 - 1. Transforms leave the
/// alpha alone, and a null transform does nothing. Changing the profile waits for the functions that transform an
/// area for the display; everything else takes no lock.
class ColorManagement {
public:
    static inline std::atomic<bool> cmsEnabled = true;
    static inline std::atomic<bool> displayTransformEnabled = true;
    /// A profile farther than this from every built-in space is not worked in; see detectStandardProfile().
    static constexpr double colorSpaceDeltaThreshold = 50;

    /// Reads the display's profile. Instances made before init() or after exit() take the display for sRGB.
    static void init();
    static void exit();
    /// Takes `profile` for the display's from now on; an empty or damaged one means sRGB.
    static void setMonitorProfile(const ColorProfile& profile);
    /// Or the translated "keines (sRGB)".
    static std::wstring monitorProfileDescription();

    /// Starts in sRGB.
    ColorManagement();

    /// Works in the given profile when it is near a built-in space, else in the nearest built-in space. No bytes mean
    /// sRGB.
    void setAsLDRProfile(const uint8_t* data, int length);
    /// False, and nothing changes, while colour management is off.
    bool setAsLDRProfile(const ColorProfile& profile);
    /// The last profile given was not fit to work in.
    bool ldrProfileReplaced() const { return replaced; }

    const ColorProfile& getLDRProfile() const { return ldr.bytes; }
    void* getDefaultLDRProfile() const { return ldr.handle.get(); }
    /// The profile as it was given; its handle is null when it could not be opened.
    const ColorProfile& getInputProfile() const { return input.bytes; }
    void* getInputLDRProfile() const { return input.handle.get(); }
    bool compareWithLDRProfile(const ColorProfile& profile) const { return profile == ldr.bytes; }
    /// Description, manufacturer, model and copyright, a line each.
    std::wstring getCompleteLDRGammaProfileInfo() const;
    /// The description in ASCII.
    std::string getLDRProfileInfo() const;

    // 8-bit transforms, valid until the profile changes.
    void* getLDRToDisplayTransform() const { return ldrToDisplay.get(); }
    /// Null while display transforms are switched off.
    void* getGammaDisplayTransform() const { return displayTransformEnabled ? ldrToDisplay.get() : nullptr; }
    void* getConvertTosRGBTransform() const { return ldrTosRGB.get(); }

    /// From the LDR profile into a file written in `space`, where colorSpaceCustom stands for the input profile; see
    /// createLDRTransforms(). Both transforms are null when the file's profile has the bytes of the LDR profile.
    OutputTransforms createOutputTransforms(tColorSpaceType space) const;
    /// From `profile`, or sRGB when that is empty, into the LDR profile.
    TransformHandle createMemoryProfileToLDRGammaTransform(const ColorProfile& profile, tPixelType type) const;
    /// From the linear working space to sRGB, for half or float pixels.
    static TransformHandle createLinearTosRGBTransform(tPixelType type);
    /// 0xRRGGBB in sRGB as 0xRRGGBB in the LDR profile.
    uint32_t convertFrom_sRGB(uint32_t color) const;
    /// Converts an integer image that is tagged with `profile`, and retags it even when that was not possible.
    /// Floating-point images keep pixels and profile.
    void convertToLDRProfile(ColorProfile& profile, tbaseImageData* image) const;
    /// The same for a disk-backed image, row by row.
    void convertToLDRProfile(ColorProfile& profile, VxRenderer::StreamImage* image) const;
    /// The same for an image that is converted piece by piece: retags `profile` as convertToLDRProfile() does and
    /// answers the transform to apply to every piece with applyTransform(), null where the pixels stay as they are.
    TransformHandle conversionToLDRProfile(ColorProfile& profile, tPixelType type) const;

    // From the LDR profile to the display, in place, on 8-bit pixels; nothing while either switch is off.
    void applyRGBA8iDisplayTransform(QImage* image, const trect& area, bool parallel) const;
    /// The rows of `buffer` are packed.
    void applyRGBA8iDisplayTransform(uint8_t* buffer, int width, int height, const trect& area, bool parallel) const;
    template <RowTarget Target>
    void applyRGBA8iDisplayTransform(Target* target, const trect& area, bool parallel) const
    {
        const std::lock_guard lock(cmsMutex);
        if (target->bpp() == Pixel8::bytes)
            applyTransform(ifDisplayManaged(ldrToDisplay.get()), target, area, parallel);
    }
    /// With a transform that getGammaDisplayTransform() gave.
    static void applyRGBA8iDisplayTransform_safe(void* transform, QImage* image, const trect& area, bool parallel);
    /// Copies the pixels unchanged when there is nothing to apply. The two lines may be the same.
    void applyLDRGammaToDisplayTransformLine(const uint8_t* source, uint8_t* destination, int x0, int x1) const;

    /// From half pixels into a 32-bit image of the same size, whatever the switches say.
    template <RowTarget Source>
    static void applyLinearToDisplayTransform(void* transform, Source* source, QImage* image, const trect& area,
                                              bool parallel)
    {
        if (source->pixelType() == tPixelType::rgbaHalf)
            transformIntoImage(transform, rowsOf(source, /*readOnly=*/true), image, area, parallel);
    }

    /// In place; the transform must be one for the target's pixel type.
    template <RowTarget Target>
    static void applyTransform(void* transform, Target* target, const trect& area, bool parallel)
    {
        transformRows(transform, rowsOf(target, /*readOnly=*/false), nullptr, area, parallel);
    }
    /// The same for an image in memory, which must hold its pixels.
    static void applyTransform(void* transform, tbaseImageData* image, const trect& area, bool parallel);
    static void applyBGRA8iTransformLine(void* transform, uint8_t* line, int x0, int x1);
    static void applyBGRA16iTransformLine(void* transform, uint8_t* line, int x0, int x1);
    static void applyTransformLine8i_16f(void* transform, const uint8_t* source, half* destination, int x0, int x1);
    static void applyTransformLine16i_16f(void* transform, const uint16_t* source, half* destination, int x0, int x1);

    /// The built-in engine, set to the built-in space nearest to the LDR profile.
    InternalCMS internalCMS;

private:
    struct OpenProfile {
        ProfileHandle handle;
        ColorProfile bytes;

        static OpenProfile of(ProfileHandle handle);
        static OpenProfile of(const ColorProfile& bytes) { return {openProfile(bytes), bytes}; }
    };

    struct Rows {
        int width, height, bytesPerPixel;
        std::function<uint8_t*(int)> getLine;
        std::function<void(int)> unlockLine = [](int) {};
    };

    template <RowTarget Target>
    static Rows rowsOf(Target* target, bool readOnly)
    {
        return {target->width(), target->height(), target->bpp(), [=](int y) { return target->getLine(y, readOnly); },
                [=](int y) { target->unlockLine(y); }};
    }
    static Rows rowsOf(QImage& image);

    /// In place when `destination` is null.
    /// Rows without getLine leave the pixels alone and only retag.
    void convertToLDRProfile(ColorProfile& profile, tPixelType type, const Rows& rows, const trect& area) const;
    static void transformRows(void* transform, const Rows& source, const Rows* destination, const trect& area,
                              bool parallel);
    static void transformIntoImage(void* transform, const Rows& source, QImage* image, const trect& area,
                                   bool parallel);
    static void transformImage(void* transform, QImage* image, const trect& area, bool parallel);
    static void* ifDisplayManaged(void* transform)
    {
        return cmsEnabled && displayTransformEnabled ? transform : nullptr;
    }

    void adoptProfile(const ColorProfile& given);
    void chooseProfiles(const ColorProfile& given);

    static inline std::mutex cmsMutex;

    std::shared_ptr<void> displayProfile;
    ColorProfile displayBytes;
    OpenProfile ldr;
    OpenProfile input;
    bool replaced = false;
    bool untagged = true; ///< the LDR profile is the sRGB that untagged images are taken to be in
    std::shared_ptr<void> ldrToDisplay, ldrTosRGB, sRGBToLDR;
};

} // namespace vlx
