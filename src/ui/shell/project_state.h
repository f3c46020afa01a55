#pragma once

#include "model/engine/panorama_status.h"

class MDIChildWin;

namespace vlx {
class PanoramaBase;
}

/// What the availability of commands depends on, read from a project window at one moment.
struct ProjectState {
    using Step = vlx::ProcessingStep;

    /// `window` may be null, which gives the state in which nothing is possible.
    explicit ProjectState(MDIChildWin* window);

    bool reached(Step wanted) const { return step >= wanted; }
    bool isMultiRow() const { return type == vlx::tPanoramaType::multiRow; }
    bool isDocument() const { return type == vlx::tPanoramaType::document; }
    bool isSingleRow() const { return type == vlx::tPanoramaType::singleRow; }

    bool takesImages() const { return !reached(Step::started); }
    bool editable() const { return reached(Step::blended); }
    bool stitched() const { return reached(Step::exposureCorrected); }
    bool rendered() const { return reached(Step::rendered); }
    bool selecting() const { return editMode == vlx::tPanoEditMode::imageSelection; }

    /// The thumbnail overview is shown, which has a size instead of a zoom.
    bool showsThumbnails() const { return isMultiRow() && !rendered() && displayMode == vlx::tDisplayMode::thumbnails; }
    bool zoomable() const
    {
        return window && (!isMultiRow() || rendered() || displayMode == vlx::tDisplayMode::view2D);
    }

    MDIChildWin* window;
    vlx::PanoramaBase* panorama = nullptr;
    bool usable = false; ///< there is a project, and no operation or tool has frozen its commands
    bool ready = false;  ///< nor is the progress dialog shown

    Step step = Step::empty;
    vlx::tPanoramaType type = vlx::tPanoramaType::document;
    vlx::tPanoEditMode editMode = vlx::tPanoEditMode::none;
    vlx::tDisplayMode displayMode = vlx::tDisplayMode::thumbnails;
    int images = 0;
    int selected = 0;
    bool hasCurrentImage = false;
    bool imported = false;    ///< made from a finished panorama
    bool importedHdr = false; ///< of floating-point pixels
    bool hasHotspots = false; ///< on a rendered panorama
    bool gridEnabled = false;
};
