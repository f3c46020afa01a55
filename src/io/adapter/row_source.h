#pragma once

#include "core/threads/task_threads.h"
#include "io/adapter/icc_profile.h"
#include "io/adapter/samples.h"

#include <memory>

namespace vlx::io {

/// An image or a layer of the host, seen in the pixel type and the colour space of the file.
///
/// Rows are pulled on the calling thread. Those that need no conversion are lent as they are; the others are
/// converted a band at a time on all cores, because tone mapping costs far more than encoding: on the calling thread
/// and on helpers made once for the source, as many as the system allows.
class RowSource {
public:
    struct Origin {
        GetLineProc getLine;
        UnlockLineProc unlockLine;
        void* image;
        tPixelType type;
        bool alphaIsOpacity = false; ///< the integer rows of layers
    };

    /// The origin has the size that the record names.
    RowSource(const _FormatRecord& record, const Origin& origin, tPixelType outputType);

    /// The row in the engine's layout, valid until the next call. Ask for the rows from the top down.
    const uint8_t* pixels(int y);
    /// The row as red, green, blue and perhaps opacity. The codec may change the samples.
    uint8_t* samples(int y, bool withAlpha);
    /// Looks through the rows until it finds a pixel that is not opaque.
    bool hasTransparency();

private:
    PinnedLine pin(int y) const;
    void convertBand(int top);
    void convertRow(uint8_t* source, uint8_t* target, std::vector<PixelFloat>& scratch) const;

    const _FormatRecord& record_;
    Origin origin_;
    tPixelType outputType_;
    size_t sourceRowBytes_;
    size_t outputRowBytes_;
    void* ldrTransform_ = nullptr;
    Matrix3 fromInternal_; ///< for floating-point output

    std::optional<PinnedLine> lent_;
    Bytes sourceBand_;
    Bytes outputBand_;
    int bandTop_ = 0;
    int bandRows_ = 0;
    Bytes samples_;
    std::unique_ptr<TaskThreads> helpers_; ///< made at the first band that needs them
};

} // namespace vlx::io
