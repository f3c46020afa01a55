#pragma once

#include "core/threads/progress.h"

#include <atomic>

namespace vlx::VxRenderer {

class StreamImage;

/// Takes the rows of a blend's result while later rows are still being blended, on the thread that drives the blend.
class FinishedRows {
public:
    virtual ~FinishedRows() = default;
    /// Rows 0 .. `rows` - 1 of `result` hold the pixels that the blend hands out; it writes no more into them. The
    /// result is the same image on every call, and lives until abandoned() or the end of the blend.
    virtual void finished(StreamImage& result, int rows) = 0;
    /// The result is about to be freed, or will not be handed out. Nothing may read it once this returns.
    virtual void abandoned() = 0;
};

/// Maps the fraction 0 .. 1 of the running stage into its share of the whole blend.
struct BlenderProgress {
    ProgressCallback callback;
    double offset = 0;
    double scale = 1;

    /// A negative fraction is a sign of life and passes unchanged.
    void report(double fraction) const
    {
        reportProgress(callback, fraction < 0 ? fraction : fraction * scale + offset);
    }
};

/// The line between a driver and its blender for the length of one blend.
struct BlenderStatus {
    BlenderStatus() = default;
    BlenderStatus(ProgressCallback onProgress, std::function<int()> cancel)
        : progress{std::move(onProgress)}, cancelQuery(std::move(cancel))
    {
    }

    /// Once the query has asked to stop, work has been skipped, so this stays true until forgetCancel().
    bool cancelled() const
    {
        const std::atomic_ref seen(cancelSeen);
        if (!seen && cancelQuery && cancelQuery() != 0)
            seen = true;
        return seen;
    }
    void forgetCancel() { cancelSeen = false; }

    bool ioError = false; ///< a stream image of the blend could not be written or read
    BlenderProgress progress;
    std::function<int()> cancelQuery; ///< non-zero stops the blend; asked from pool threads too; may be empty
    /// Borrowed, may be null. Blenders that finish rows before the end tell it; the driver must not draw over the
    /// result afterwards.
    FinishedRows* finishedRows = nullptr;

    /// Tells `finishedRows`, if any, that the result will not be handed out.
    void letGoOfResult() const
    {
        if (finishedRows)
            finishedRows->abandoned();
    }

private:
    mutable bool cancelSeen = false;
};

} // namespace vlx::VxRenderer
