#pragma once

#include "core/interface/pano_interface.h"
#include "core/pixel/pixel.h"

#include <cstddef>

class QWidget;

namespace vlx {
class InternalCMS;
}

// The contract between the program and the filter library. The library exports one EffectEntry per effect, named
// "FXEntry", "FXEntry2", ... without gaps. Entries are called on the user-interface thread, one at a time.

/// Every other number is answered with 0.
enum class EffectMessage : uint32_t {
    runDialog = 1,      ///< answers 1 if the user accepted
    hasDialog = 2,      ///< answers non-zero if there is one
    reset = 3,          ///< back to the default values
    apply = 4,          ///< processes the record's area
    name = 5,           ///< answers the translated menu name as `const wchar_t*`, valid until asked again
    reach = 6,          ///< answers in bits 16 to 31
    describe = 7,       ///< answers a `_BatchRecord*` filled with the defaults
    applyDescribed = 8, ///< as apply, with the values in that `_BatchRecord` in place of the current ones
    getValues = 32,     ///< no record; answers a `vlx::RawFilterParams*`, valid until asked again
    setValues = 33,     ///< no record; the answer slot brings a `const vlx::RawFilterParams*`
};

/// An image and the host's services, lent for the length of one call. The layout is fixed.
struct _EffectRecord {
    using GetLine = void* (*)(int row, bool readOnly);
    using UnlockLine = void (*)(int row);

    int32_t height = 0;
    int32_t width = 0;
    uint8_t hostImageFields[24] = {};
    void* destinationBase = nullptr; ///< where row 0 would lie if all destination rows were contiguous
    QWidget* parent = nullptr;

    // The area to process: inclusive, and possibly beyond the image.
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    uint8_t reserved64[80] = {};
    void (*progress)(int done, int total) = nullptr; ///< may be null
    int (*abort)() = nullptr;
    int (*color)(int) = nullptr;
    uint8_t reserved168[8] = {};
    void (*gradient)(uint32_t*) = nullptr;
    void (*themeMgr)(void*) = nullptr;
    uint8_t reserved192[8] = {};

    // Source rows may be asked for by two threads at once. There is no destination while a dialog runs.
    GetLine getSrcLine = nullptr;
    UnlockLine unlockSrcLine = nullptr;
    GetLine getDstLine = nullptr;
    UnlockLine unlockDstLine = nullptr;
    vlx::tPixelType pixelType = vlx::tPixelType::none;

    // From the working colours to the screen's, for an area of a QImage or for one 8-bit line. Either may be null.
    void (*displayCMS)(void* context, void* image, int x0, int y0, int x1, int y1, bool parallel) = nullptr;
    void (*displayCMSLine)(void* context, uint8_t* line, int count) = nullptr;
    void* displayContext = nullptr;

    double (*queryDpiScale)() = nullptr;
    void (*applyDpiScale)(QWidget* widget, bool move) = nullptr;

    vlx::InternalCMS* lineCMS = nullptr;
    void* lineToneMap = nullptr;
    void (*convertLine)(void* source, vlx::tPixelType sourceType, void* target, vlx::tPixelType targetType, int x0,
                        int x1, bool opaque, vlx::InternalCMS* lineCMS, void* lineToneMap) = nullptr;
    uint8_t reserved304[96] = {};
};

static_assert(offsetof(_EffectRecord, parent) == 40 && offsetof(_EffectRecord, progress) == 144 &&
              offsetof(_EffectRecord, getSrcLine) == 200 && offsetof(_EffectRecord, displayCMS) == 240 &&
              offsetof(_EffectRecord, convertLine) == 296 && sizeof(_EffectRecord) == 400);

struct _BatchParam {
    int32_t kind = 0;
    int32_t min = 0;
    int32_t max = 0;
    int32_t value = 0;
    char name[64] = {}; ///< translated, UTF-8
};

/// Describes the whole-number parameters of an effect. Only the first `size` bytes count.
struct _BatchRecord {
    int32_t size = 0;
    int32_t version = 1;
    int32_t id = 0; ///< as in the effect's RawFilterParams, and so in project files
    int32_t count = 0;
    _BatchParam parameters[3];
};

static_assert(sizeof(_BatchRecord) == 256 && sizeof(vlx::RawFilterParams) == 16);

using EffectEntry = void (*)(EffectMessage message, _EffectRecord* record, uint64_t* answer);
