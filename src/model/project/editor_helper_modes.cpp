/*
 * Moves a project between its edit modes, guided by the table `modeRules`. enterEditMode() checks
 * the rule, takes the engine back, stores the mode, takes the snapshot, sets the current index and
 * then opens the current overlap. EditOV() turns to another index within the mode. The closing
 * steps of a mode run only through enterEditMode() with `Mode::none`; going straight from one mode
 * to another does not run them.
 */
#include "model/project/editor_helper.h"

#include "core/interface/pano_interface.h"
#include "model/hotspots/hotspots.h"
#include "model/layers/layer_images.h"
#include "model/multi_row/panorama_multi_row.h"

#include <algorithm>

namespace vlx {
namespace {

using Mode = tPanoEditMode;
using Step = ProcessingStep;

/// How the index given to enterEditMode() becomes the current one. Only single-row engines clamp.
enum class IndexRule { asGiven, atMostLastImage, image, overlap, none };

// Bits that a rule combines. Most are actions of enterEditMode(), while `singleRowOnly` is a
// condition that mayEnter() tests.
enum Effect : unsigned {
    snapshot = 1,
    repaint = 2,
    dropsResultEdits = 4, ///< hotspots and the result's history lose their meaning
    movesImages = 8,
    singleRowOnly = 16
};

// A mode is open from `firstStep` to `lastStep`, both included, with at least `minImages` images.
struct ModeRule {
    Mode mode;
    Step firstStep;
    Step lastStep;
    int minImages;
    IndexRule index;
    unsigned effects;
};

constexpr unsigned editsImages = snapshot | repaint | dropsResultEdits;

// A mode belongs in this table to have any effect; mayEnter() also relies on finding it here.
// Special conditions of single modes, such as the index check for the crop, are in mayEnter().
constexpr ModeRule modeRules[] = {
    {Mode::imageSelection, Step::imagesLoaded, Step::imagesLoaded, 0, IndexRule::atMostLastImage, 0},
    {Mode::focalLength, Step::empty, Step::rendered, 0, IndexRule::image, dropsResultEdits | movesImages},
    {Mode::alignment, Step::aligned, Step::rendered, 1, IndexRule::overlap, editsImages | movesImages},
    {Mode::exposure, Step::blended, Step::rendered, 1, IndexRule::image, editsImages},
    {Mode::finish, Step::exposureCorrected, Step::rendered, 1, IndexRule::asGiven, dropsResultEdits},
    {Mode::hotspots, Step::exposureCorrected, Step::rendered, 0, IndexRule::asGiven, 0},
    {Mode::horizon, Step::empty, Step::rendered, 1, IndexRule::none, editsImages | movesImages},
    {Mode::graphics, Step::exposureCorrected, Step::rendered, 1, IndexRule::asGiven, editsImages},
    {Mode::imageCrop, Step::empty, Step::imagesLoaded, 1, IndexRule::asGiven, singleRowOnly},
    {Mode::details, Step::detailsAligned, Step::rendered, 2, IndexRule::overlap, editsImages | singleRowOnly},
    {Mode::blendTransitions, Step::detailsAligned, Step::rendered, 2, IndexRule::overlap, editsImages | singleRowOnly},
    {Mode::hdr, Step::blended, Step::rendered, 1, IndexRule::image, editsImages},
    {Mode::postProcessing, Step::exposureCorrected, Step::rendered, 0, IndexRule::asGiven, 0}};

const ModeRule* ruleOf(Mode mode)
{
    const auto rule = std::ranges::find(modeRules, mode, &ModeRule::mode);
    return rule != std::end(modeRules) ? rule : nullptr;
}

// For a single-row engine with five images, `image` turns 7 into 4 and -3 into 0.
// `atMostLastImage` limits only the upper end, on both kinds of engine, so -1 stays -1.
int currentIndexBy(IndexRule rule, int index, int imageCount, bool multiRow)
{
    const auto clampedTo = [&](int last) { return multiRow ? index : index < 0 ? 0 : std::min(index, last); };
    switch (rule) {
    case IndexRule::asGiven:
        return index;
    case IndexRule::atMostLastImage:
        return std::min(index, imageCount - 1);
    case IndexRule::image:
        return clampedTo(imageCount - 1);
    case IndexRule::overlap:
        // A row of n images has n - 1 overlaps between neighbours, so the last one has index n -
        // 2.
        return clampedTo(imageCount - 2);
    case IndexRule::none:
        break;
    }
    return -1;
}

} // namespace

// `backup` is declared before `currentIndex_` and so is built first. It may bind a reference to
// the index at that point but must not read it. `engine` is dereferenced here and must not be
// null.
PanoramaEditorHelper::PanoramaEditorHelper(PanoramaBase* engine, PanoramaStatus& status)
    : backup(*engine, currentIndex_), engine_(*engine), status_(status)
{
}

bool PanoramaEditorHelper::isMultiRow() const
{
    return engine_.isMultiRow();
}

// Outside the step with freshly loaded images the mode becomes none and the current index stays as
// it was.
void PanoramaEditorHelper::reset()
{
    mode_ = Mode::none;
    if (status_.processingStep == Step::imagesLoaded) {
        mode_ = Mode::imageSelection;
        currentIndex_ = -1;
    }
}

void PanoramaEditorHelper::setDisplayMode(tDisplayMode displayMode)
{
    status_.displayMode = isMultiRow() ? displayMode : tDisplayMode::thumbnails;
}

bool PanoramaEditorHelper::enterEditMode(Mode mode, int index)
{
    // Must run before leaveEditMode(), because it looks at `mode_` to see which mode is being
    // left.
    keepSphericalDisplay(mode);
    if (mode == Mode::none) {
        leaveEditMode();
        return true;
    }
    const ModeRule* rule = ruleOf(mode);
    // A mode without a rule counts as accepted, yet `mode_` keeps its old value.
    if (!rule)
        return true;
    if (!mayEnter(mode, index))
        return false;

    restoreEngineFor(mode);
    mode_ = mode;
    // Taken after the engine has gone back, so that a reset returns to the values the tool starts
    // from, and before an overlap is opened.
    if (rule->effects & snapshot)
        backup.InitEditBackup(mode);
    currentIndex_ = currentIndexBy(rule->index, index, engine_.images.size(), isMultiRow());
    // singleRowEditing() is not null here, since mayEnter() refuses `singleRowOnly` modes on other
    // engines.
    if (mode == Mode::imageCrop)
        engine_.singleRowEditing()->beginImageCrop(index);
    // Reads `mode_` and `currentIndex_`, so both must be set by now.
    openCurrentOverlap();

    if (rule->effects & repaint)
        PanoInterface->messageProcs.updateThumbnail();
    if (rule->effects & dropsResultEdits) {
        engine_.hotspots->clear();
        engine_.history.clear();
    }
    // The alignment counts as changed on entry, before anything has been moved.
    if (rule->effects & movesImages)
        status_.markAlignmentChanged();
    return true;
}

/// The finish and graphics modes may switch between the spherical and the cylindrical view for their own duration.
void PanoramaEditorHelper::keepSphericalDisplay(Mode entering)
{
    auto* multiRow = dynamic_cast<PanoramaMultiRow*>(&engine_);
    if (!multiRow)
        return;
    if (entering == Mode::finish || entering == Mode::graphics || entering == Mode::hdr)
        multiRow->savedSphericalDisplay = multiRow->sphericalDisplay;
    if (entering == Mode::graphics)
        multiRow->sphericalDisplay = multiRow->layerImages->isSpherical2D();
    if (entering == Mode::none && (mode_ == Mode::finish || mode_ == Mode::graphics))
        multiRow->sphericalDisplay = multiRow->savedSphericalDisplay;
}

bool PanoramaEditorHelper::mayEnter(Mode mode, int index) const
{
    // Dereferenced without a test: the caller must have made sure that the mode has a rule.
    const ModeRule& rule = *ruleOf(mode);
    const int imageCount = engine_.images.size();
    if (status_.processingStep < rule.firstStep || status_.processingStep > rule.lastStep ||
        imageCount < rule.minImages)
        return false;
    if ((rule.effects & singleRowOnly) && !engine_.singleRowEditing())
        return false;
    if (mode == Mode::imageCrop)
        return index >= 0 && index < imageCount;
    return mode != Mode::details || engine_.panoType() != tPanoramaType::document;
}

void PanoramaEditorHelper::restoreEngineFor(Mode mode)
{
    switch (mode) {
    case Mode::focalLength:
        // An imported panorama is not taken back. Otherwise a multi-row engine goes back only from
        // beyond `renderSetUp`, a single-row one already from beyond `imagesLoaded`.
        if (!engine_.importedPano() && status_.processingStep > (isMultiRow() ? Step::renderSetUp : Step::imagesLoaded))
            engine_.restoreStarted();
        break;
    case Mode::alignment:
        engine_.restoreGAligned();
        break;
    case Mode::exposure:
    case Mode::horizon:
    case Mode::hdr:
        engine_.restoreExposureCorrected();
        break;
    case Mode::finish:
    case Mode::graphics:
        engine_.restoreCropped();
        break;
    case Mode::details:
        engine_.singleRowEditing()->restoreLAligned();
        break;
    case Mode::blendTransitions:
        engine_.singleRowEditing()->restoreBlended(/*keepStep=*/false);
        break;
    default:
        break;
    }
}

// Acts on the overlap in `currentIndex_`, where restoreEngineFor() names none. Other modes have
// nothing to open.
void PanoramaEditorHelper::openCurrentOverlap()
{
    if (mode_ == Mode::alignment)
        engine_.restoreGAligned(currentIndex_);
    else if (mode_ == Mode::details)
        engine_.singleRowEditing()->restoreLAligned(currentIndex_);
    else if (mode_ == Mode::blendTransitions)
        engine_.singleRowEditing()->restoreBlended(currentIndex_);
}

void PanoramaEditorHelper::leaveEditMode()
{
    switch (mode_) {
    case Mode::alignment:
    case Mode::exposure:
        backup.ExitEditBackup();
        break;
    case Mode::imageCrop:
        engine_.singleRowEditing()->endImageCrop();
        engine_.SizeUpdate();
        break;
    case Mode::details:
    case Mode::blendTransitions:
        if (mode_ == Mode::details)
            engine_.singleRowEditing()->endManualFinetune();
        else
            engine_.singleRowEditing()->endManualBlend();
        // Set after the manual edit has ended; no overlap is current outside these two modes'
        // tools.
        currentIndex_ = -1;
        backup.ExitEditBackup();
        break;
    default:
        break;
    }
    mode_ = Mode::none;
}

// The index is stored in any mode but none. For a single-row engine the result tells whether the
// mode is one of the four that step through images or overlaps.
bool PanoramaEditorHelper::EditOV(int index)
{
    if (mode_ == Mode::none)
        return false;
    currentIndex_ = index;

    if (auto* multiRow = dynamic_cast<PanoramaMultiRow*>(&engine_)) {
        // Makes the selection among the connected images follow the index: only the one at that
        // position stays selected, and -1 deselects them all. In graphics mode the index stands
        // for a layer, so the selection is left alone.
        if (mode_ != Mode::graphics)
            for (int position = 0; InputImage * image : multiRow->connectedImages)
                image->selected = position++ == index;
        return true;
    }
    openCurrentOverlap();
    return mode_ == Mode::alignment || mode_ == Mode::exposure || mode_ == Mode::details ||
           mode_ == Mode::blendTransitions;
}

} // namespace vlx
