#pragma once

#include "files/project/project_file.h"
#include "files/project/project_paths.h"

namespace vlx {

/// One load in progress, as the readers of the blocks share it. A block that is cut off or makes no sense fails `in`;
/// all later reads then change nothing, so it is enough to test before acting on what was read.
struct ProjectLoad {
    int version() const { return header.version; }

    BinaryReader& in;
    const pano_header& header;
    PanoramaProject& project;
    ProjectPaths paths;
    std::optional<int32_t> renderUpToMegapixels; ///< As ProjectFile::loadProject() takes it.

    bool oldLensModel = false; ///< From the render block.
    std::wstring missingImage{};
};

} // namespace vlx
