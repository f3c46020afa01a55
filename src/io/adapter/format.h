#pragma once

#include "formats/plugin/format_record.h"

namespace vlx::io {

class LoadJob;
class SaveJob;

constexpr uint32_t kDepths8 = uint32_t(tPixelType::rgba8);
constexpr uint32_t kDepths8And16 = kDepths8 | uint32_t(tPixelType::rgba16);
constexpr uint32_t kAllDepths = kDepths8And16 | uint32_t(tPixelType::rgbaHalf) | uint32_t(tPixelType::rgbaFloat);

/// One image format, as a codec describes it to the adapter. What the format cannot do stays null.
/// The functions report failure by throwing, and must be safe to run on several threads at once.
struct Format {
    const char* name = "";
    const char* filter = "";
    uint32_t pixelTypes = 0; ///< the tPixelType bits that `save` writes
    bool writesExif = false;
    bool writesResolution = false;
    bool writesLayers = false;
    bool isRaw = false;
    /// The loader reads the file through LoadJob::readAt() and looks only at the signature in LoadJob::bytes().
    bool readsInParts = false;
    /// The saver asks for each row once, from the top down, and for nothing else of the image, such as whether any of
    /// its pixels is transparent: the host may then give up the rows it has taken.
    bool savesRowsOnce = false;

    void (*load)(LoadJob&) = nullptr;
    void (*save)(SaveJob&) = nullptr;
    void (*savePages)(SaveJob&) = nullptr;
    void (*saveOneBit)(SaveJob&) = nullptr;
    bool (*editOptions)(const _FormatRecord&) = nullptr;
    void (*encodeToMemory)(_FormatRecord&) = nullptr; ///< the result comes from malloc
    void (*decodeFromMemory)(_FormatRecord&) = nullptr;
};

/// The most memory in bytes that the process may use, as the host counts it; -1 for no limit. A host that does not
/// say is asked for its limits as this module sees them: the system's and the environment's, not the user's.
int64_t memoryLimitOf(const _FormatRecord& record);

/// Answers one selector on behalf of `format`. Nothing is thrown across the plug-in interface.
void serve(const Format& format, int selector, _FormatRecord* record, void* answer) noexcept;

} // namespace vlx::io

/// Exports `format` under the entry-point name `entry`.
#define VLX_EXPORT_FORMAT(entry, format)                                                                               \
    extern "C" [[gnu::visibility("default")]] void entry(int selector, vlx::_FormatRecord* record, void* answer)       \
    {                                                                                                                  \
        vlx::io::serve(vlx::io::format, selector, record, answer);                                                     \
    }
