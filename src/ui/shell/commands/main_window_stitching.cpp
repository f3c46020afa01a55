// Aligning the images of a project, for the first time and after edits.

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/single_row/panorama_single_row.h"
#include "photo/options/global_config.h"
#include "registration/crop/crop_detection.h"
#include "ui/image_manager/image_manager.h"
#include "ui/preview/preview_renderer.h"
#include "ui/services/messages.h"
#include "ui/services/shell_events.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/commands/lens_guess.h"
#include "ui/shell/commands/stitch_questions.h"
#include "ui/shell/main_window.h"
#include "ui/toolboxes/dialog/tool_dialog.h"
#include "ui/toolboxes/focal/toolbox_focal.h"

#include <QAction>

#include <new>

using namespace vlx;
using UpdateLevel = MDIChildWin::UpdateLevel;

namespace {

void leaveEditMode(MDIChildWin* window)
{
    if (window->edit()->mode() == tPanoEditMode::none)
        return;
    const ProgressScope progress;
    window->setRendererUpdateLevel(UpdateLevel::images);
    window->enterEditMode(tPanoEditMode::none, 0);
}

bool isInTool(const MDIChildWin* window)
{
    return window->edit()->mode() > tPanoEditMode::imageSelection;
}

void proposeExifFocalLength(_panoconfig& config)
{
    if (!config.configValid)
        config.useExif = globalConfig.useExifFocalLength;
    Toolbox->focal()->setExifChoice(config.useExif);
}

/// Whether stitching goes on now. When the user turns to the presets first, closing those does `resume`.
bool readyToStitch(MDIChildWin* window, const QString& presetsQuestion, toolboxAction resume)
{
    _panoconfig& config = window->panorama()->options.config;
    if (config.configValid || window->panorama()->images.size() < 2)
        return imageCountCheck(*window->panorama());

    proposeExifFocalLength(config);
    if (!Messages::confirm(nullptr, VexloraQT::tr("Hinweis"), presetsQuestion))
        return true;
    Toolbox->focal()->stitchAfterClose = true;
    DavoRado->on_actionPresets_triggered();
    Toolbox->setAction(resume);
    config.configValid = true;
    return false;
}

/// False where the memory ran out, which the engine does not tell.
bool runAlignment(MDIChildWin* window, const VexloraQT::AlignRequest& request)
{
    PanoramaMultiRow& panorama = *window->multiRow();
    const _panoconfig& config = panorama.options.config;
    const LongOperation operation(window);
    bool aligned = false;
    if (request.optimizeOnly) {
        aligned = panorama.OptimizeStitch(*request.optimizeOnly, /*quiet=*/false);
    } else {
        const bool optimize = request.firstAlignment && config.autoOptimize;
        // The modes are small numbers, kept in signed chars by the stored settings.
        // NOLINTNEXTLINE(bugprone-signed-char-misuse)
        const int optimizeMode = panorama.containsFisheyeImages() ? config.optimizeModeF : config.optimizeModeR;
        aligned = panorama.StitchMultirow({.initialAlignment = request.firstAlignment,
                                           .cleanBadControlPoints = optimize,
                                           .redistributeControlPoints = optimize && optimizeMode == 1,
                                           .redistributeThroughOrdinaryLens = optimize && config.optimizeModeR == 1});
    }
    panorama.status.modified = true;
    return aligned;
}

void showTabAfterAlignment(MDIChildWin* window, tDisplayMode tab)
{
    window->showTab(tab);
    if (window->currentTab() == tDisplayMode::view2D)
        window->ZoomFullView();
    window->repaintPano(UpdateLevel::images);
}

void tellAlignmentOutOfMemory(MDIChildWin* window)
{
    // The thumbnails show the images as loaded; the half-made alignment is not shown.
    showTabAfterAlignment(window, tDisplayMode::thumbnails);
    DavoRado->UpdateControls();
    Messages::error(PanoramaMultiRow::alignmentOutOfMemoryText(), DavoRado);
}

void placeByMetadata(MDIChildWin* window)
{
    PanoramaMultiRow& panorama = *window->multiRow();
    {
        const LongOperation operation(window);
        panorama.cancelPreview();
        panorama.gridAlign.setMetaDataEnabled(true);
        panorama.insertMetaDataOrGridImages();
        panorama.ExposureCorrection(panorama.options.config.mrFalloffMode == 1, panorama.options.config.wbMatch);
        panorama.SizeUpdate();
    }
    window->renderer()->setInvalid();
    refreshViews(window, UpdateLevel::everything);
    DavoRado->UpdateControls();
}

void switchToPanoramaMode(MDIChildWin* window)
{
    window->switchPanoToMultirow();
    DavoRado->UpdateActiveWinTitle();
}

/// False when the user thinks better of stitching images of unequal focal lengths. Where the user chose the panorama
/// mode instead, the window now holds a panorama.
bool focalLengthsSettled(MDIChildWin* window)
{
    switch (EqualFocalLengthCheck(*window->panorama())) {
    case FocalLengthsAnswer::switchToPanorama:
        switchToPanoramaMode(window);
        return true;
    case FocalLengthsAnswer::stitch:
        return true;
    case FocalLengthsAnswer::cancel:
        break;
    }
    return false;
}

} // namespace

void VexloraQT::on_actionStitchPartial_triggered()
{
    MDIChildWin* window = commandTarget();
    if (!window || !focalLengthsSettled(window))
        return;
    if (window->multiRow())
        AlignMultiRowPano({.firstAlignment = true});
    else
        stitchSingleRow(window, /*fullCircle=*/false);
}

void VexloraQT::on_actionStitch360_triggered()
{
    MDIChildWin* window = commandTarget();
    if (!window || window->panorama()->panoType() != tPanoramaType::singleRow || !focalLengthsSettled(window))
        return;
    if (window->multiRow())
        AlignMultiRowPano({.firstAlignment = true});
    else
        stitchSingleRow(window, /*fullCircle=*/true);
}

void VexloraQT::stitchTBAction_triggered()
{
    // For a classic single row the button opens a menu of the two ways to stitch it.
    if (const MDIChildWin* window = activeProject();
        window && window->panorama()->panoType() != tPanoramaType::singleRow)
        on_actionStitchPartial_triggered();
}

void VexloraQT::stitchSingleRow(MDIChildWin* window, bool fullCircle)
{
    auto& row = dynamic_cast<singlerow::PanoramaSingleRow&>(*window->panorama());
    _panoconfig& config = row.options.config;
    if (isInTool(window))
        leaveEditMode(window);
    row.enable16BitMode(row.count16BitImages() > 0);

    config.configValid |= row.panoType() == tPanoramaType::document;
    if (!readyToStitch(window, tr("Keine Vorgaben für Brennweite und Horizont eingestellt! Jetzt einstellen?"),
                       fullCircle ? toolboxAction::stitch360 : toolboxAction::stitch))
        return;
    config.configValid = true;

    const bool firstAttempt = !std::exchange(window->tempSpaceChecked, true);
    if (firstAttempt && window->processingStep() < ProcessingStep::started && !window->CheckTempDirSpace())
        showPrefsDlg(/*tempPage=*/true);

    leaveEditMode(window);
    // The preferences may have changed since the project began.
    row.options.pairSearch = globalConfig.pairSearch();
    bool completed = false;
    {
        const LongOperation operation(window, /*cancelAllowed=*/true);
        completed = row.Stitch(fullCircle);
    }
    CheckZoom();
    const auto show = [&](bool stitched) {
        if (!stitched)
            window->enterEditMode(tPanoEditMode::imageSelection, 0);
        UpdateControls();
        refreshViews(window);
        if (ImageManageWidget* manager = window->imageManager())
            manager->updateFeatures(window->editMode());
    };
    show(completed);
    if (!completed)
        return;
    switch (askAboutDocument(row)) {
    case DocumentAnswer::switchToPanorama:
        switchToPanoramaMode(window);
        AlignMultiRowPano({.firstAlignment = true});
        break;
    case DocumentAnswer::startAgain:
        // As after a cancelled stitch.
        row.reset();
        show(/*stitched=*/false);
        break;
    case DocumentAnswer::keep:
        break;
    }
}

void VexloraQT::AlignMultiRowPano(const AlignRequest& request)
{
    MDIChildWin* window = activeProject();
    PanoramaMultiRow* panorama = window ? window->multiRow() : nullptr;
    if (!panorama || panorama->images.empty())
        return;

    // Aligned as one photograph, such a file came out at a focal length of nothing, or as two bent discs on a black
    // sphere.
    if (const std::vector<int> frames = CropDetection::twoLensFrames(panorama->images); !frames.empty()) {
        Messages::error(twoLensFramesText(*panorama, frames), this);
        return;
    }
    const tDisplayMode tabBefore = window->currentTab();
    const bool reviewed = !isInTool(window) && !request.quiet && !request.optimizeOnly;
    leaveEditMode(window);
    // The lens is guessed before the presets are offered, so that they show the one that the images show: offered
    // the ordinary lens, two circular fisheyes whose files name no length were aligned through it as two discs.
    bool circlesMayBeFallOff = false;
    if (!panorama->options.config.configValid) {
        try {
            circlesMayBeFallOff = guessFisheyeLens(*panorama);
        } catch (const std::bad_alloc&) {
            tellAlignmentOutOfMemory(window);
            return;
        }
    }
    if (!readyToStitch(window, tr("Keine Vorgaben für die Brennweite eingestellt! Jetzt einstellen?"),
                       toolboxAction::stitch))
        return;
    panorama->options.config.configValid = true;

    // A search repeated for images left out that finds the same lenses and gaps does not tell them again.
    AlignmentTold foundTold;
    for (;;) {
        if (!runAlignment(window, request)) {
            tellAlignmentOutOfMemory(window);
            return;
        }
        showAlignment(window);
        const bool poor = !request.quiet && isPoorlyAligned(*panorama);
        if (request.restoreTab || poor)
            showTabAfterAlignment(window, request.restoreTab ? tabBefore : tDisplayMode::thumbnails);
        else
            showPanoramaTab(window);

        // Told before the images left out, whose review may align them all again.
        if (reviewed && request.firstAlignment)
            foundTold = tellAlignmentFound(*panorama, foundTold, circlesMayBeFallOff);
        switch (reviewed ? reviewAlignment(*panorama) : AlignmentReview::complete) {
        case AlignmentReview::repeat:
            panorama->cancelPreview();
            panorama->status.processingStep = ProcessingStep::started;
            panorama->enhanceDetectionQuality();
            continue;
        case AlignmentReview::complete:
            if (poor)
                warnOfPoorAlignment(*panorama);
            break;
        case AlignmentReview::changeGrid:
            ShellEvent::post(ShellEvent::editGridSettings);
            break;
        case AlignmentReview::editControlPoints:
            action("actionEditKeyPoints")->trigger();
            break;
        case AlignmentReview::useMetadata:
            placeByMetadata(window);
            break;
        case AlignmentReview::accepted:
            break;
        }
        return;
    }
}

void VexloraQT::RealignMultirowPano(tOptimizeAlignMode mode)
{
    MDIChildWin* window = activeProject();
    if (!window || !window->multiRow() || !mayDiscardPanorama(window))
        return;
    _panoconfig& config = window->panorama()->options.config;
    config.focalMode = config.previousFocalMode;

    returnToAlignment(window);
    window->multiRow()->cancelPreview();
    window->panorama()->status.processingStep = ProcessingStep::matched;
    AlignMultiRowPano({.restoreTab = true, .optimizeOnly = mode});
}

void VexloraQT::on_actionPresets_triggered()
{
    if (MDIChildWin* window = commandTarget()) {
        proposeExifFocalLength(window->panorama()->options.config);
        openTool(window, tPanoEditMode::focalLength, 0);
    }
}

bool VexloraQT::mayDiscardPanorama(MDIChildWin* window)
{
    return window->processingStep() < ProcessingStep::rendered || !discardWarning(window->panorama());
}

bool VexloraQT::discardWarning(PanoramaBase* panorama)
{
    if (!Messages::confirm(this, tr("Hinweis"), discardWarningText(*panorama)))
        return true;
    invalidatePreviewMasks(panorama);
    return false;
}
