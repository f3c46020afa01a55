#pragma once

#include "model/engine/panorama_metadata.h"
#include "model/engine/panorama_status.h"
#include "model/engine/preview_callback.h"
#include "model/project/save_panorama_settings.h"
#include "photo/options/panorama_options.h"

#include <functional>
#include <memory>
#include <string>

namespace vlx {

class PanoramaBase;
class PanoramaEditorHelper;

/// One open panorama document: the engine that stitches it, its edit state, and the records both work on.
/// Lives on the user-interface thread.
class PanoramaProject {
public:
    /// `kind` selects the engine; a document project also needs PanoramaBase::setPanoType(). `previewFinished` is
    /// called from a worker thread whenever the multi-row engine's live preview has a new frame.
    PanoramaProject(const std::wstring& name, int projectNumber, tPanoramaType kind,
                    PreviewFinishedCallback previewFinished = {});
    ~PanoramaProject();

    PanoramaBase* panorama() const { return engine_.get(); }
    PanoramaEditorHelper* edit() const { return editHelper_.get(); }
    PanoramaStatus& status() { return status_; }
    PanoramaOptions& options() { return options_; }
    PanoramaMetadata& metadata() { return metadata_; }
    SavePanoramaSettings& saveSettings() { return saveSettings_; }

    /// Forgets everything but the loaded images.
    void reset();

private:
    // The engine and the edit state refer to the records, so these come first and go last.
    PanoramaStatus status_;
    PanoramaOptions options_;
    PanoramaMetadata metadata_;
    SavePanoramaSettings saveSettings_;
    std::unique_ptr<PanoramaBase> engine_;
    std::unique_ptr<PanoramaEditorHelper> editHelper_;
};

} // namespace vlx
