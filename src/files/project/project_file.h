#pragma once

#include "files/project/project_header.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vlx {

struct RenderStats;
struct SavePanoramaSettings;

enum class ProjectLoadResult : int {
    loaded = 0,
    fileNotFound = 1,
    notAProject = 2, ///< Or one of a later version.
    imageMissing = 3,
    imagesUnreadable = 4,
    faulty = 5, ///< Damaged, or of another kind than the project it is loaded into.
    cancelled = 6,
    imageSizeChanged = 9,
};

/// Reads and writes project files (".pap"). They name the source images and hold everything that was found out or
/// edited, and a small preview, but no pixels of a source or a result. For the user-interface thread.
class ProjectFile {
public:
    /// On success the project counts as stored and unmodified; on failure an existing file stays as it was.
    static bool saveProject(const std::wstring& path, PanoramaProject* project);

    /// Fills a new project whose kind suits the file (see isMultirow()); after a failure it is partly filled.
    /// `levelOut` and `missingImageOut` may be null. With `altImageFolder` all source images are taken from there.
    /// A project that had been set up for rendering is rendered again where its picture comes to at most
    /// `renderUpToMegapixels` (whole megapixels, rounded down), and never without that limit, as a batch wants.
    static ProjectLoadResult loadProject(const std::wstring& path, PanoramaProject* project,
                                         ContentLevel* levelOut = nullptr, std::wstring* missingImageOut = nullptr,
                                         const std::wstring& altImageFolder = {},
                                         std::optional<int32_t> renderUpToMegapixels = std::nullopt);

    static bool isProject(const std::wstring& path);
    /// Answers for files of later versions too.
    static bool isMultirow(const std::wstring& path);

    /// Reads what the batch list shows, without loading anything. What the file does not hold stays as it was.
    /// `stitched` tells whether the project is ready to be rendered.
    static ProjectLoadResult updateProjectInfo(const std::wstring& path, SavePanoramaSettings& settings,
                                               RenderStats& stats, bool& stitched);
    /// The embedded preview as a JPEG file; empty when there is none.
    static std::vector<uint8_t> getProjectThumb(const std::wstring& path);

    /// Convert a single-row lens mode to the code that files and presets store, and back.
    static int srDistModeToOld(int mode);
    static int srDistModeFromOld(int code);
};

} // namespace vlx
