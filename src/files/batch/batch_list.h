#pragma once

#include "model/engine/render_stats.h"
#include "model/project/save_panorama_settings.h"

#include <chrono>
#include <optional>
#include <vector>

namespace vlx {

enum class tBatchStatus : int32_t { imported, stitched, preparedToRender };
enum class tBatchResult : int32_t { notStarted, rendering, finished };

enum class tRenderError : int32_t {
    noError,
    notEnoughMemory,
    notEnoughTempSpace,
    userAbort,
    noValidPanorama,
    noValidOutput, ///< none is planned, or a format cannot hold the panorama
    unspecifiedError,
    saveError,
    notReadyToRender,
    inptuImagesMissing, ///< spelled as in stored lists
};

struct BatchRenderEntry {
    void resetStatus()
    {
        result = tBatchResult::notStarted;
        errorCode = tRenderError::noError;
    }

    bool isRendering() const { return result == tBatchResult::rendering; }
    bool succeeded() const { return result == tBatchResult::finished && errorCode == tRenderError::noError; }
    bool failed() const
    {
        return result == tBatchResult::finished && !succeeded() && errorCode != tRenderError::userAbort;
    }

    /// The output settings as plain text, one per line.
    std::wstring toString() const;

    std::wstring fileName; ///< of the project
    tBatchStatus status = tBatchStatus::imported;
    tBatchResult result = tBatchResult::notStarted;
    tRenderError errorCode = tRenderError::noError;

    // Read from the project file, not stored with the list.
    SavePanoramaSettings settings;
    RenderStats stats;
    /// Of the last run: "path: reason" for an output that could not be written; empty when none is known.
    std::wstring saveProblem;

    double lastModified = 0; ///< of the project file when it was last read, in seconds; 0 for unknown
    std::optional<std::chrono::steady_clock::time_point> lastInfoCheck;
};

/// The queue of projects to render unattended.
class BatchList {
public:
    int size() const { return int(entries_.size()); }
    BatchRenderEntry& get(int index) { return entries_[index]; }
    std::vector<BatchRenderEntry>& projects() { return entries_; }
    const std::vector<BatchRenderEntry>& projects() const { return entries_; }
    void reset() { entries_.clear(); }

    /// -1 if no entry has exactly this path.
    int containsProject(const std::wstring& fileName) const;

    /// Does nothing if the project is listed already.
    void addProject(const BatchRenderEntry& entry);

    /// Drops entries whose project is gone and re-arms those whose project has changed. A list that cannot be read
    /// leaves this one as it is.
    bool loadFromFile(const std::wstring& path);
    bool saveToFile(const std::wstring& path) const;

    /// The time of the last write in seconds, or 0.
    static double getFileTimestamp(const std::wstring& path);

    /// Translated.
    static std::wstring projectionToString(tTransformType projection);

private:
    std::vector<BatchRenderEntry> entries_;
};

} // namespace vlx
