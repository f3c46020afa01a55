/*
 * Fills the record through which plug-ins reach the host: callbacks first, then the steps that
 * enter them. recordWithServices makes the basic record; addWriterServices and the attach
 * functions then add to it or override parts of it, so they have to run later. Objects cross the
 * border as void* and each callback casts back to a fixed class, so a handle must go only to
 * procedures meant for its class. The attached EXIF data, profile and image are borrowed and must
 * outlive the use of the record.
 */
#include "formats/host/host_callbacks.h"

#include "color/icc/color_management.h"
#include "color/tone/post_process_tonemap.h"
#include "core/image/allocation.h"
#include "core/interface/pano_interface.h"
#include "core/stream/stream_image.h"
#include "core/stream/stream_manager.h"
#include "formats/exif/exif_info.h"
#include "formats/host/image_formats.h"
#include "formats/host/raw_settings.h"

#include <lcms2.h>

namespace vlx {

namespace {

constexpr int32_t kRecordKind = 3;

void imageProgressCallback(int done, int total)
{
    // Divides only by a positive total: 25 of 100 reports 0.25, while a total below 1 reports
    // unknownProgress.
    PanoInterface->progressProcs.setProgress(total < 1 ? unknownProgress : double(done) / total);
}

int NewImageProc()
{
    return 1;
}

// Serves as both newLayerProc and nextLayerProc. It leaves the layer without line procedures, so
// there are no rows to fetch from it.
void NextLayerProc(_FormatLayerRecord* layer)
{
    layer->reserved40 = nullptr;
    layer->layerGetLineProc = nullptr;
    layer->layerUnlockLineProc = nullptr;
}

/// Plug-ins draw with the application's style, so there is nothing to set up for them.
void ThemeMgr(void*) {}

// The caller holds the image as void*, so it must come back to freeImage with the same Image type.
// That is why the two are entered into a record as a pair.
template <class Image>
void* createImage(int width, int height, tPixelType type)
{
    return new Image(width, height, type);
}

template <class Image>
void freeImage(void* image)
{
    delete static_cast<Image*>(image);
}

int AddExifTagProc(void* exif, int tag, const char* name, const char* text, const unsigned* words)
{
    if (exif)
        static_cast<ExifInfo*>(exif)->addExifTag(tag, name, text, words);
    return exif != nullptr;
}

int GetExifTagProc(void* exif, int tag, char* text, int size, unsigned* words)
{
    return exif && static_cast<ExifInfo*>(exif)->getExifTag(tag, text, size, words);
}

int NumExifTagsProc(void* exif)
{
    return exif ? static_cast<int>(static_cast<ExifInfo*>(exif)->tags.size()) : 0;
}

int SetProfile(void* profile, const unsigned char* data, unsigned size)
{
    if (profile)
        static_cast<ColorProfile*>(profile)->setProfile(data, size);
    return 0;
}

int AddToProfile(void* profile, const unsigned char* data, unsigned size)
{
    if (profile)
        static_cast<ColorProfile*>(profile)->addToProfile(data, size);
    return 0;
}

// Kind 0 is sRGB and 1 is Adobe RGB; another kind leaves the profile alone. The result is 0 in
// each case, so it tells nothing about success.
int SetDefaultProfile(void* profile, int kind)
{
    // Made once: the bytes carry their creation time, and images whose bytes differ are converted.
    static const ColorProfile profiles[] = {hCMSProfileToColorProfile(createsRGBProfile().get()),
                                            hCMSProfileToColorProfile(createAdobeRGBProfile().get())};
    if (profile && kind >= 0 && kind < std::ssize(profiles))
        *static_cast<ColorProfile*>(profile) = profiles[kind];
    return 0;
}

const unsigned char* iccGetProfileData(void* profile)
{
    return profile ? static_cast<ColorProfile*>(profile)->profileData() : nullptr;
}

unsigned iccProfileSize(void* profile)
{
    return profile ? static_cast<ColorProfile*>(profile)->length() : 0;
}

int insertsRGBProfile(void* profile)
{
    if (profile)
        *static_cast<ColorProfile*>(profile) = gammaProfileICC(colorSpaceSRGB);
    return profile != nullptr;
}

// The linear handles stay in a static array until the program ends, so a caller must not close
// them.
void* getCMSProfile(tColorSpaceType space, bool linear)
{
    if (!linear)
        return gammaProfile(space);
    static const auto linearProfiles = [] {
        std::array<ProfileHandle, builtInColorSpaceCount> profiles;
        for (int i = 0; i < builtInColorSpaceCount; ++i)
            profiles[i] = createLCMSProfile(tColorSpaceType(i), /*linear=*/true);
        return profiles;
    }();
    return linearProfiles[builtInOrSRGB(space)].get();
}

// With a null buffer, lcms only stores the number of bytes needed in size, so a caller can ask
// first and allocate afterwards.
bool saveProfileToMem(void* profile, unsigned char* buffer, unsigned& size)
{
    return profile && cmsSaveProfileToMem(profile, buffer, &size);
}

// Gives null if the bytes do not open as a profile. Otherwise release() passes ownership to the
// caller, who hands the transform back through iccFreeTransform. Both profiles may close on return
// because an lcms transform no longer needs them.
void* iccCreateTransformToInternal(const unsigned char* icc, unsigned size)
{
    ColorProfile bytes;
    bytes.setProfile(icc, size);
    const ProfileHandle source = openProfile(bytes);
    if (!source)
        return nullptr;
    const ProfileHandle internal = createLCMSProfile(InternalCMS::internalWorkingSpace, /*linear=*/true);
    return createTransform(source.get(), internal.get(), tPixelType::rgbaFloat).release();
}

// Works in place, and count is in pixels: 100 pixels take up 400 floats.
void iccApplyTransform32f(void* transform, float* pixels, int count)
{
    if (transform)
        cmsDoTransform(transform, pixels, pixels, static_cast<cmsUInt32Number>(count));
}

void iccFreeTransform(void* transform)
{
    // The destructor of owner releases the transform.
    const TransformHandle owner(transform);
}

// The change stays in the engine after the call, so the previous space is returned for the caller
// to put back. Without a tone mapper nothing changes and the answer is sRGB.
tColorSpaceType setIntermediateColorspace(void* tonemapper, tColorSpaceType space)
{
    if (!tonemapper)
        return colorSpaceSRGB;
    // The tone mapper only reads its engine, but the engine itself belongs to the panorama being saved.
    auto& engine = const_cast<InternalCMS&>(static_cast<hdr::PostProcessTonemap*>(tonemapper)->internalCMS());
    const tColorSpaceType previous = engine.ldrColorSpace();
    engine.setLDRColorSpace(space);
    return previous;
}

// Converts in place. Lines of other pixel types stay as they are.
void CmsLDRTransformLineProc(void* transform, tPixelType type, unsigned char* line, int count)
{
    if (type == tPixelType::rgba8)
        ColorManagement::applyBGRA8iTransformLine(transform, line, 0, count);
    else if (type == tPixelType::rgba16)
        ColorManagement::applyBGRA16iTransformLine(transform, line, 0, count);
}

void sRGB8iToInternalHalfProc(const void* source, void* target)
{
    InternalCMS::transformsRGBToInternal(*static_cast<const Pixel8*>(source), *static_cast<PixelHalf*>(target),
                                         /*alpha=*/false);
}

} // namespace

unsigned char* getMemoryLine(void* image, int line, bool)
{
    return static_cast<tbaseImageData*>(image)->getLine(line);
}

void unlockNoLine(void*, int) {}

// Starts from a fresh record, so this has to be the first step. The image procedures are those for
// stream images until attachSource replaces them.
_FormatRecord recordWithServices()
{
    _FormatRecord record{};
    record.recordKind = kRecordKind;
    record.recordFlag = 1;
    record.infoOnly = 1;
    record.themeProc = ThemeMgr;
    record.programTitle = ImageFormats::programName;
    record.colorSpace = InternalCMS::internalWorkingSpace;
    record.outputPixelType = tPixelType::rgba8;
    attachRawOptions(record, globalRawSettings.loadOptions(/*forDng=*/false));

    record.createImageProc = createImage<VxRenderer::StreamImage>;
    record.freeImageProc = freeImage<VxRenderer::StreamImage>;
    record.getLineProc = getLineStreamImage;
    record.unlockLineProc = unlockLineStreamImage;
    record.getLineSTProc = getLineStreamImageST;
    record.unlockLineSTProc = unlockLineStreamImageST;
    record.pallocProc = palloc;
    record.preallocProc = prealloc;
    record.pfreeProc = pfree;
    record.addExifTagProc = AddExifTagProc;

    record.iccGetProfileDataProc = iccGetProfileData;
    record.iccProfileSizeProc = iccProfileSize;
    record.insertsRGBProfileProc = insertsRGBProfile;
    record.iccCreateTransformProc = iccCreateTransformToInternal;
    record.iccApplyTransformProc = iccApplyTransform32f;
    record.iccFreeTransformProc = iccFreeTransform;
    record.setIntermediateColorspaceProc = setIntermediateColorspace;
    record.convertLineProc = ImageFormats::convertLine;
    record.sRGBToInternalProc = sRGB8iToInternalHalfProc;
    record.getCMSProfileProc = getCMSProfile;
    record.saveProfileToMemProc = saveProfileToMem;
    // The plug-ins carry their own copy of the stream manager, which never hears of the user's limit.
    record.memoryLimitProc = VxRenderer::DiskStreamImgManager::memoryLimit;
    return record;
}

// Overrides the internal working space, which recordWithServices had entered, with sRGB.
void addWriterServices(_FormatRecord& record)
{
    record.xResolution = record.yResolution = kDefaultResolution;
    record.progressProc = imageProgressCallback;
    record.newImageProc = NewImageProc;
    record.newLayerProc = record.nextLayerProc = NextLayerProc;
    record.ldrTransformLineProc = CmsLDRTransformLineProc;
    record.colorSpace = colorSpaceSRGB;
}

void attachExif(_FormatRecord& record, ExifInfo* exif)
{
    if (!exif)
        return;
    record.exifInfo = exif;
    // Passes the address of the pointer rather than the block, so both sides notice when the block
    // is replaced or freed. The collection must therefore not move while the record is in use.
    record.exifData = &exif->exifDataBlob;
    record.getExifTagProc = GetExifTagProc;
    record.numExifTagsProc = NumExifTagsProc;
}

void attachProfile(_FormatRecord& record, ColorProfile* profile)
{
    if (!profile)
        return;
    record.profile = profile;
    record.cmsEnabled = ColorManagement::cmsEnabled;
    record.setProfileProc = SetProfile;
    record.setDefaultProfileProc = SetDefaultProfile;
    record.addToProfileProc = AddToProfile;
}

// The storage kind decides the cast. A stream image returns early and keeps the procedures from
// recordWithServices; an image in memory replaces the create, free, get and unlock procedures
// together, since they must agree on what the void* points to.
void attachSource(_FormatRecord& record, tbaseImageProperties* image)
{
    if (!image)
        return;
    record.dataPixelType = record.imagePixelType = image->pixelType();
    record.width = image->width();
    record.height = image->height();
    if (image->storage() == tbaseImageProperties::Storage::stream) {
        record.sourceImage = static_cast<VxRenderer::StreamImage*>(image);
        return;
    }
    auto* inMemory = static_cast<tbaseImageData*>(image);
    record.sourceImage = inMemory;
    record.createImageProc = createImage<tbaseImageData>;
    record.freeImageProc = freeImage<tbaseImageData>;
    record.getLineProc = record.getLineSTProc = inMemory->hasMemory() ? getMemoryLine : nullptr;
    record.unlockLineProc = record.unlockLineSTProc = unlockNoLine;
}

// One exposure value serves RAW and DNG alike, whereas the highlights setting is derived
// separately for each.
void attachRawOptions(_FormatRecord& record, const _RawLoadOptions& raw)
{
    record.rawExposure = record.dngExposure = raw.exposure;
    record.rawCameraWB = raw.cameraWB;
    record.rawAutoWB = raw.autoWB;
    record.rawColorProfile = raw.colorProfile;
    record.rawParam5 = raw.param5;
    record.rawHighlights = raw.rawHighlights();
    record.dngHighlights = raw.dngHighlights();
    record.rawPreprocessing = raw.preprocessing;
}

} // namespace vlx

// The tone mapper takes a line only on the way from a float to an integer type, such as rgbaHalf
// to rgba8; rgba16 to rgba8 goes to cms even if a tone mapper is given. When neither applies, the
// target is not written.
void ImageFormats::convertLine(void* source, vlx::tPixelType sourceType, void* target, vlx::tPixelType targetType,
                               int x0, int x1, bool opaque, vlx::InternalCMS* cms, void* tonemapper)
{
    if (tonemapper && isFloat(sourceType) && !isFloat(targetType))
        static_cast<vlx::hdr::PostProcessTonemap*>(tonemapper)
            ->applyLine(source, sourceType, target, targetType, x0, x1, opaque);
    else if (cms)
        cms->convertLine(source, sourceType, target, targetType, x0, x1, opaque);
}
