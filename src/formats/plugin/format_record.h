#pragma once

// The binary interface between the format host and the image-format plug-ins. Both sides are built from this header;
// the layouts are fixed, so fields may be renamed but never moved.

#include "color/color_spaces.h"
#include "core/pixel/pixel.h"

#include <cstddef>
#include <cstdint>

class QWidget;

namespace vlx {

class ColorProfile;
class ExifInfo;
class InternalCMS;
namespace hdr {
class PostProcessTonemap;
}

/// What the host asks of a format. The comment names the type that the answer pointer points to.
enum IOSelector : int {
    IO_SHOW_OPTIONS = 0,      ///< IOAnswer: the user confirmed the save options
    IO_HAS_OPTIONS = 1,       ///< IOAnswer: there are save options
    IO_SAVE = 4,              ///< IOAnswer: the file was written
    IO_GET_FILTER = 8,        ///< const char*: "Description (*.a;*.b)|*.a;*.b"; the record may be null
    IO_GET_NAME = 9,          ///< const char*
    IO_MULTILAYER = 10,       ///< IOAnswer: the format writes layered files
    IO_LOAD = 11,             ///< int32_t, see isReadSuccess()
    IO_INIT = 12,             ///< nothing; sent once after binding
    IO_JPEG_TO_MEMORY = 16,   ///< int32_t: not 0 when encoded
    IO_JPEG_FROM_MEMORY = 17, ///< int32_t: not 0 when decoded
    IO_SAVE_MULTIPAGE = 18,   ///< IOAnswer
    IO_FREE_MEMORY = 19,      ///< nothing; frees the result of IO_JPEG_TO_MEMORY
    IO_IS_RAW = 20,           ///< IOAnswer; the record may be null
    IO_READ_XMP = 21,         ///< int32_t, see isReadSuccess()
    IO_SAVE_ONE_BIT = 23,     ///< IOAnswer
    IO_PROPERTIES = 25,       ///< nothing; fills _FormatRecord::properties
};

/// The eight-byte yes/no answer. The caller clears it before the call.
using IOAnswer = int64_t;

constexpr int32_t kReadError = 3000;
constexpr bool isReadSuccess(int32_t answer)
{
    return answer != 0 && answer != kReadError;
}

/// A bit of `loadInfoA` after a successful load: the decoder reported damage to the file that cost no pixels, such
/// as a broken metadata segment or a missing end marker.
constexpr int32_t kLoadReportedDamage = 1;

/// Resolutions travel as dots per inch in 16.16 fixed point.
constexpr int32_t kFixedOne = 0x10000;
constexpr int32_t kDefaultResolution = 72 * kFixedOne;

/// IO_JPEG_FROM_MEMORY decodes into a buffer of this many pixels and refuses larger pictures.
constexpr int kProjectPreviewWidth = 280;
constexpr int kProjectPreviewHeight = 56;

/// Every EXIF tag travels with six value words: up to three rationals, or an integer in the first.
constexpr int kExifValueWords = 6;

/// Pins a row and returns its first byte; UnlockLineProc releases it.
using GetLineProc = unsigned char* (*)(void* image, int line, bool readOnly);
using UnlockLineProc = void (*)(void* image, int line);

/// A format's answer to IO_PROPERTIES.
struct _FormatProperties {
    uint8_t canLoad;
    uint8_t canSave;
    uint8_t reserved2[6];
    uint32_t pixelTypes; ///< the writable tPixelType bits
    uint8_t reserved12[3];
    uint8_t writesExif;
    uint8_t reserved16;
    uint8_t writesResolution;
    uint8_t parallelLoad;  ///< the loader may run on several threads at once
    uint8_t savesRowsOnce; ///< the saver asks for each row once, from the top down, and for nothing else of the image
};

/// One layer or page, valid until the next one is asked for. Integer layers hold opacity in their alpha channel,
/// not transparency. A null `layerGetLineProc` ends the pass.
struct _FormatLayerRecord {
    const char* layerName;
    int32_t reserved8;
    int32_t layerWidth;
    int32_t layerHeight;
    int32_t reserved20[4];
    void* reserved40;
    GetLineProc layerGetLineProc;
    UnlockLineProc layerUnlockLineProc;
    void* layerImage;
    tPixelType linePixelType;
};

using LayerProc = void (*)(_FormatLayerRecord* layer);
using ConvertLineProc = void (*)(void* source, tPixelType sourceType, void* target, tPixelType targetType, int x0,
                                 int x1, bool opaque, InternalCMS* cms, void* tonemapper);

/// Handed to every plug-in call: the file, the image and the services of the host. Start from `_FormatRecord{}`.
struct _FormatRecord {
    const wchar_t* fileName;
    tPixelType dataPixelType;  ///< load: the file's pixel type, answered by the loader
    tPixelType imagePixelType; ///< the type of the rows that the line procedures hand out
    int32_t width;             ///< load: the target's size in, the file's size out
    int32_t height;
    int32_t xResolution;
    int32_t yResolution;
    const void* memInput; ///< IO_JPEG_FROM_MEMORY: the JPEG bytes
    int32_t reserved40;
    uint8_t loadFlag; ///< DNG loader: below 2 for sensor data

    void (*progressProc)(int done, int total); ///< may be null
    int (*newImageProc)();
    LayerProc newLayerProc;
    LayerProc nextLayerProc;
    int32_t recordKind;
    int32_t bufferWidth; ///< JPEG in memory: pixels on the pixel side, the byte count on the JPEG side
    void* buffer;
    int32_t infoOnly; ///< load: report size and metadata, write no pixels
    int32_t loadInfoA;
    int32_t loadInfoB;
    int32_t bufferHeight;
    void (*themeProc)(void*);
    const wchar_t* appDataDir; ///< the per-user data folder, ending in "/"

    void* (*createImageProc)(int width, int height, tPixelType type);
    void (*freeImageProc)(void* image);
    GetLineProc getLineProc; ///< save: rows of `sourceImage`, on the calling thread only
    GetLineProc getLineSTProc;
    GetLineProc targetGetLine; ///< load: rows of `targetImage`
    void* sourceImage;
    void* targetImage;
    /// The most memory in bytes that the process may use, the user's limit included; -1 for no limit. May be null.
    int64_t (*memoryLimitProc)();
    unsigned char* (*pallocProc)(int size);
    unsigned char* (*preallocProc)(unsigned char* old, int size);
    void (*pfreeProc)(unsigned char* memory);

    float rawExposure; ///< EV
    float dngExposure;
    int32_t rawCameraWB;
    int32_t rawAutoWB;
    int32_t rawColorProfile;
    int32_t rawParam5;
    uint16_t dngHighlights; ///< 0 to 9
    uint16_t rawHighlights;
    uint32_t rawPreprocessing;

    UnlockLineProc unlockLineProc;
    UnlockLineProc unlockLineSTProc;
    UnlockLineProc targetUnlockLine;
    int32_t layeredWrite; ///< Photoshop: pull layers through `nextLayerProc`
    QWidget* parentWindow;
    int32_t recordFlag;

    ExifInfo* exifInfo; ///< may be null; opaque to plug-ins
    void* reserved304;
    unsigned char** exifData; ///< the slot of the raw EXIF block; a block put here comes from `pallocProc`
    int (*addExifTagProc)(void* exif, int tag, const char* name, const char* text, const unsigned* words);
    int (*getExifTagProc)(void* exif, int tag, char* text, int size, unsigned* words);
    int (*numExifTagsProc)(void* exif);
    void* reserved344[2];
    const char* saveText; ///< the XMP packet to embed; null or empty for none
    char** xmpOut;        ///< IO_READ_XMP: the slot of a zeroed buffer of `xmpMaxSize` bytes
    int32_t xmpMaxSize;
    /// save: the system's error number of the write that failed; load: ENOMEM where memory ran out; else 0
    int32_t systemError;

    int32_t cmsEnabled;
    ColorProfile* profile; ///< may be null; receives the file's profile, or holds the one to embed
    int (*setProfileProc)(void* profile, const unsigned char* data, unsigned size);
    int (*setDefaultProfileProc)(void* profile, int kind);
    int (*addToProfileProc)(void* profile, const unsigned char* data, unsigned size);
    const unsigned char* (*iccGetProfileDataProc)(void* profile);
    unsigned (*iccProfileSizeProc)(void* profile);
    int (*insertsRGBProfileProc)(void* profile);
    void (*iccFreeTransformProc)(void* transform);
    void* (*iccCreateTransformProc)(const unsigned char* icc, unsigned size); ///< to the internal linear space
    void (*iccApplyTransformProc)(void* transform, float* pixels, int count);
    InternalCMS* internalCMS; ///< may be null
    hdr::PostProcessTonemap* tonemapper;
    tColorSpaceType (*setIntermediateColorspaceProc)(void* tonemapper, tColorSpaceType space);
    ConvertLineProc convertLineProc;
    void* ldrTransform;  ///< to the output colour space, for 8-bit rows
    void* ldrTransform2; ///< the same for 16-bit rows
    void (*ldrTransformLineProc)(void* transform, tPixelType type, unsigned char* line, int count);
    void (*sRGBToInternalProc)(const void* pixel8, void* pixelHalf);
    void* (*getCMSProfileProc)(tColorSpaceType space, bool linear); ///< a Little CMS handle that the host owns
    bool (*saveProfileToMemProc)(void* profile, unsigned char* buffer, unsigned& size);
    tColorSpaceType colorSpace;

    int32_t loadMode;
    const char* programTitle;
    _FormatProperties properties;
    tPixelType outputPixelType;
    uint8_t loadOption;
    uint8_t keepAlpha; ///< save: write an alpha channel even when every pixel is opaque
};

/// The entry point of one format, exported as "IOEntry", "IOEntry2", ...
using IOEntryProc = void (*)(int selector, _FormatRecord* record, void* answer);

static_assert(sizeof(wchar_t) == 4 && sizeof(tPixelType) == 4 && sizeof(tColorSpaceType) == 4);
static_assert(sizeof(_FormatProperties) == 20 && offsetof(_FormatProperties, pixelTypes) == 8 &&
              offsetof(_FormatProperties, writesExif) == 15 && offsetof(_FormatProperties, writesResolution) == 17 &&
              offsetof(_FormatProperties, parallelLoad) == 18 && offsetof(_FormatProperties, savesRowsOnce) == 19);
static_assert(offsetof(_FormatLayerRecord, layerWidth) == 12 && offsetof(_FormatLayerRecord, layerGetLineProc) == 48 &&
              offsetof(_FormatLayerRecord, linePixelType) == 72);
static_assert(sizeof(_FormatRecord) == 600);
static_assert(offsetof(_FormatRecord, memInput) == 32 && offsetof(_FormatRecord, loadFlag) == 44 &&
              offsetof(_FormatRecord, recordKind) == 80 && offsetof(_FormatRecord, infoOnly) == 96 &&
              offsetof(_FormatRecord, themeProc) == 112 && offsetof(_FormatRecord, sourceImage) == 168 &&
              offsetof(_FormatRecord, rawExposure) == 216 && offsetof(_FormatRecord, dngHighlights) == 240 &&
              offsetof(_FormatRecord, layeredWrite) == 272 && offsetof(_FormatRecord, exifInfo) == 296 &&
              offsetof(_FormatRecord, saveText) == 360 && offsetof(_FormatRecord, cmsEnabled) == 384 &&
              offsetof(_FormatRecord, internalCMS) == 472 && offsetof(_FormatRecord, colorSpace) == 552 &&
              offsetof(_FormatRecord, properties) == 568 && offsetof(_FormatRecord, keepAlpha) == 593);

} // namespace vlx
