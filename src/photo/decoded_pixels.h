#pragma once

#include "color/color_profile.h"
#include "core/image/image_data.h"
#include "core/platform/system_file.h"
#include "core/stream/stream_manager.h"

#include <memory>
#include <string>

namespace vlx {

class ColorManagement;
class PanoImage;

/// The full-size pixels of a source as loading decoded and converted them, kept for the first render at full size so
/// that it need not decode the file a second time. They are kept only where no limit below physical memory is set
/// and, all kept pixels together, within a quarter of the stream images' budget, against which they count for as long
/// as they live: a limited run decodes again as it always did.
class DecodedPixels {
public:
    /// Takes the pixels of `full`, which keeps its size and type but is left without pixels, where they are what
    /// PanoImage::decodeIntoStream() with `cm` would give: 8-bit pixels, upright, converted to the working profile of
    /// `cm` and read from the source file, of at least `smallest` bytes. Null, and `full` untouched, where they are
    /// not or memory does not allow.
    static std::unique_ptr<DecodedPixels> keep(PanoImage& full, const ColorManagement& cm,
                                               int64_t smallest = smallestKept);
    /// Pixels of fewer bytes are not kept. The allocator hands out memory that small from its heaps, where the pixels,
    /// let go of after loading, would be used again by the images made after them; kept, they make those take fresh
    /// pages, which costs the system more than decoding them again. Larger blocks always come fresh from the system.
    static constexpr int64_t smallestKept = int64_t(32) << 20;
    /// Empties `slot` and answers what it held. Threads that share the slot may call at once.
    static std::unique_ptr<DecodedPixels> take(std::unique_ptr<DecodedPixels>& slot);
    /// The share of the budget that all kept pixels together may take, as a divisor.
    static constexpr int budgetShare = 4;

    DecodedPixels(const DecodedPixels&) = delete;
    DecodedPixels& operator=(const DecodedPixels&) = delete;
    ~DecodedPixels();

    /// Whether decoding `full` again and converting it with `cm` would give these pixels: the same file, unchanged,
    /// at the same size and type, and the same working profile. False for a null `cm`.
    bool matches(const PanoImage& full, const ColorManagement* cm) const;
    const tbaseImageData& pixels() const { return pixels_; }

    /// The bytes that all kept pixels take now.
    static int64_t keptBytes();

private:
    DecodedPixels(PanoImage& full, const ColorManagement& cm, int64_t bytes);

    tbaseImageData pixels_;
    std::wstring path_;
    FileVersion version_;
    ColorProfile workingProfile_;
    int64_t bytes_;
    VxRenderer::DiskStreamImgManager::CountedMemory counted_;
};

} // namespace vlx
