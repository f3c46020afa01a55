#pragma once

#include "geometry/projection_types.h"
#include "geometry/rotated_rect.h"
#include "photo/options/global_config.h"

#include <cstdint>

namespace vlx {

/// The kind of a project, which selects its engine.
enum class tPanoramaType : int32_t { singleRow = 0, document = 1, multiRow = 2 };

/// Which results of a project exist. Stages raise the step, the engines' restore operations lower it.
enum class ProcessingStep : int32_t {
    empty = 0,
    imagesLoaded = 1,
    started = 2, ///< the work images have copies in the temporary folder
    matched = 3, ///< single row: global alignment is running
    aligned = 5,
    overlapsLimited = 6, ///< single row only
    overlapsCreated = 7, ///< single row only
    detailsAligned = 8,  ///< single row only
    blended = 9,         ///< single row only
    exposureCorrected = 10,
    renderSetUp = 11, ///< crop and output size are confirmed
    rendered = 12
};

/// What a project window shows. Only multi-row projects leave the thumbnail overview.
enum class tDisplayMode : int32_t { thumbnails = 0, view3D = 1, view2D = 2 };

/// The tool a project window works with; each has its toolbox.
enum class tPanoEditMode : int32_t {
    none = 0,
    imageSelection = 1,
    focalLength = 2,
    alignment = 3,
    exposure = 4,
    finish = 5, ///< crop and render
    hotspots = 6,
    horizon = 7,
    graphics = 8,
    imageCrop = 9,         ///< single-row engine only
    details = 10,          ///< single-row engine only
    blendTransitions = 11, ///< single-row engine only
    hdr = 12,
    postProcessing = 13
};

/// Per-project state shared by the engine, the editor state, the project file and the windows.
/// User-interface thread only.
struct PanoramaStatus {
    /// Bits of `alignFlags`: the preferences of the image manager.
    enum AlignFlag : int32_t { viewpointCorrection = 1, selectiveAlignment = 2, selectiveExposure = 4 };

    static constexpr int noFormat = -1;

    int projectNumber = -1;       ///< part of the names of temporary files
    int ldrSaveFormat = noFormat; ///< format last chosen for an LDR image of this project
    int hdrSaveFormat = noFormat;
    bool hasProjectFile = false;
    bool modified = false;
    HdrStrategy hdrStrategy = HdrStrategy::ask; ///< `ask` defers to the program-wide preference
    bool stacksChecked = false;                 ///< the exposure stacks were classified since the last alignment
    bool rendered = false;                      ///< render settings have been established
    bool lensTypeChosen = false;                ///< the user picked the lens type, so none is proposed
    bool alignmentChanged = false;              ///< since the last render: crop and size must be proposed afresh
    bool batchRender = false;

    // The settings of the last render, meaningful while `lastRenderValid` is set.
    _tRotatedRect lastRenderCrop{};
    int lastRenderShift = 0;
    tFOVSection lastRenderSection{};
    double lastRenderScale = 0;
    OutputProjection lastRenderCropMode = OutputProjection::spherical;
    bool lastRenderValid = false;

    /// The section that the user set on the render page and left it with, while `chosenSectionKept` is set. When an
    /// edit of the alignment has fitted the section anew, the page's next opening says so. Not stored in the project
    /// file: it serves the open window only.
    tFOVSection chosenSection{};
    bool chosenSectionKept = false;
    bool realignedSinceChosen = false; ///< the alignment changed after `chosenSection` was kept
    bool sectionRenewalSaid = false;   ///< the page has said since the last change of the alignment that it refitted

    bool oldSingleRowAlign = false;   ///< an old single-row project, aligned by the older method
    bool lensSettingsChanged = false; ///< since the last stitch or render
    ProcessingStep processingStep = ProcessingStep::empty;
    tDisplayMode displayMode = tDisplayMode::thumbnails;
    int32_t alignFlags = viewpointCorrection;

    /// Back to freshly loaded images. What identifies the project and its file, and the user's choice of formats and
    /// lens type, stay.
    void reset();

    /// The images have moved, which outdates the last render's settings.
    void markAlignmentChanged();

    /// A render takes up the present alignment and lens settings.
    void markRenderStarted();
};

} // namespace vlx
