#pragma once

#include "files/batch/batch_list.h"

#include <functional>

namespace vlx {

class PanoramaBase;
class PanoramaProject;

namespace VxRenderer {
class StreamImage;
}

/// What has just been finished. An output is reported only if it was attempted.
enum class tRenderState : int32_t { rendered = 1, ldrSaved, hdrSaved, viewerSaved, cleanedUp };

/// Milliseconds.
struct RenderDurations {
    double init = 0;
    double load = 0;
    double render = 0;
    double save = 0;
};

/// Renders projects straight into their planned outputs. For the user-interface thread; progress, cancel requests
/// and messages go through PanoInterface.
class BatchRenderer {
public:
    /// Told which outputs have a format that cannot hold the panorama. May change the project's output settings;
    /// answers whether to go on.
    using AskForOutputs = std::function<bool(tSaveDialogInitState)>;
    using StateCallback = std::function<void(tRenderState)>;

    /// Writes the project's viewer page and answers whether that worked; if not, `problem` receives the reason for the
    /// user. Set by the application.
    static inline std::function<bool(PanoramaProject&, VxRenderer::StreamImage&, bool silent, std::wstring& problem)>
        viewerExport;

    /// Appends the project unless it cannot be rendered; the answer then says why.
    static tRenderError addProject(BatchList& list, const std::wstring& path);
    static void scanFolder(BatchList& list, const std::wstring& folder);

    /// Reads the entry's settings and statistics from its project, and answers what keeps it from being rendered.
    static tRenderError readProjectInfo(BatchRenderEntry& entry);

    /// The same, but only if the project has changed, and with a refusal noted in the entry's error code. False if
    /// this very reading was refused.
    static bool updateProjectInfo(BatchRenderEntry& entry);

    /// Loads the project into a container of its own and renders it. Adds to `stages` the phases of progress that
    /// this project has beyond the usual ones, as soon as they are known.
    static tRenderError render(BatchRenderEntry& entry, int& stages, RenderDurations& durations, bool skipExisting);

    /// Renders without keeping the result and saves every planned output; one that fails does not stop the others.
    /// `saveProblem`, where given, receives the reason why the first output that failed could not be written, where
    /// one is known, and is emptied otherwise.
    static tRenderError diskRenderOutput(PanoramaProject& project, const AskForOutputs& ask, const StateCallback& state,
                                         bool silent, bool skipExisting, std::wstring* saveProblem = nullptr);

    /// Hands resolution and location to the engine, gives the output size, and asks if a format cannot hold that.
    static bool setAndCheckRenderProperties(PanoramaBase& engine, int& width, int& height,
                                            const SavePanoramaSettings& settings, const AskForOutputs& ask);
};

} // namespace vlx
