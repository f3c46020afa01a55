/*
 * Creates the engine that `kind` selects and the edit state that works on it, and resets them
 * together.
 */
#include "model/project/panorama_project.h"

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/single_row/panorama_single_row.h"

namespace vlx {

PanoramaProject::PanoramaProject(const std::wstring& name, int projectNumber, tPanoramaType kind,
                                 PreviewFinishedCallback previewFinished)
{
    if (kind == tPanoramaType::multiRow)
        engine_ = std::make_unique<PanoramaMultiRow>(name, projectNumber, status_, options_, metadata_,
                                                     std::move(previewFinished));
    else
        engine_ = std::make_unique<singlerow::PanoramaSingleRow>(name, projectNumber, status_, options_, metadata_);
    editHelper_ = std::make_unique<PanoramaEditorHelper>(engine_.get(), status_);
}

// Defined here because the unique pointers need the complete types, which the header only
// declares.
PanoramaProject::~PanoramaProject() = default;

void PanoramaProject::reset()
{
    engine_->reset();
    // Follows the engine's reset, as it picks the mode by the processing step in the shared
    // status.
    editHelper_->reset();
    saveSettings_ = {};
}

} // namespace vlx
