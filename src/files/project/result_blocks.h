#pragma once

// The end of a project file, alike in both bodies: what was done to the rendered panorama.

#include "files/project/project_load.h"
#include "photo/history/img_history.h"

namespace vlx {
class PanoramaBase;
}

namespace vlx::pap {

/// Writes whether the project has a result and answers whether its crop must follow. A result that was left unrendered
/// when the project was opened counts too, since its hotspots and history only fit that crop.
bool announceCrop(BinaryWriter& out, const PanoramaBase& engine, ContentLevel level);

/// The history of the rendered panorama, and the hotspots.
bool writeFinishingEdits(BinaryWriter& out, const PanoramaBase& engine, const ProjectPaths& paths);

/// Brings back the rendered panorama of a project being loaded. Call the members in their order.
class ResultRestorer {
public:
    explicit ResultRestorer(ProjectLoad& load) : load_(load) {}

    /// Reads the first field of the crop block. True when the crop follows, which is then the caller's to read.
    bool cropFollows();
    /// The last field of the crop block.
    void readBackgroundColor();
    void readFinishingEdits();
    /// Renders, unless this is a batch load or the panorama is too large, and repeats the edits.
    void renderAgain();

private:
    ProjectLoad& load_;
    bool readyToRender_ = false;
    ImgHistory history_;
};

} // namespace vlx::pap
