/*
 * Carries a row from its loaded images to a blended and exposure-corrected panorama, continuing
 * from the step that the status records. Stitch settles the configuration and calls runStages,
 * which starts the stitch, aligns the row globally, limits, creates, aligns and blends the
 * overlaps, and then corrects the exposure. Each stage relies on the results of those before it
 * and records its own step, so a later call repeats only what is missing. A stage that fails or is
 * cancelled returns false, and Stitch then resets the whole row instead of keeping a partial
 * result.
 */
#include "model/single_row/panorama_single_row.h"

#include "core/interface/debug_message.h"
#include "core/threads/thread_pool.h"
#include "core/threads/timer.h"
#include "geometry/photometric/exposure_correction.h"
#include "model/engine/engine_progress.h"
#include "model/single_row/alignment/focal_correction.h"
#include "model/single_row/alignment/row_alignment.h"
#include "model/single_row/alignment/scan_scale.h"
#include "model/single_row/alignment/scan_turn.h"
#include "model/single_row/exposure/exposure_correction.h"
#include "model/single_row/work_image_edges.h"

#include <QObject>

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

namespace vlx::singlerow {

using Step = ProcessingStep;

bool PanoramaSingleRow::Stitch(bool is360, bool fromProject, const std::vector<StoredOverlap>* stored,
                               bool useNewAlignment)
{
    _panoconfig& config = options.config;
    // For documents this also turns off the fine tuning in AlignDetailsAll; stored tiles are still
    // applied.
    config.docMode = config.skipDetailAlign = panoType() == tPanoramaType::document;
    // A row that is already aligned keeps the model it was aligned with; only one still to be
    // aligned moves to the new one.
    if (status.processingStep < Step::aligned && useNewAlignment)
        status.oldSingleRowAlign = false;
    applyCameraType();
    if (status.processingStep == Step::empty || images.empty())
        return false;

    status.modified = true;
    const bool fresh = status.processingStep == Step::imagesLoaded;
    // The copy of the first image closes the circle. It is added once, before the first alignment,
    // and not for a project.
    if (fresh && is360 && !fromProject && images.size() >= 2) {
        if (!appendClosingCopy()) {
            showImageLoadError(GetImageFilePath(this, 0), tImageIOResult::loadFailed);
            return false;
        }
        status.markAlignmentChanged();
    }
    // Set only once the copy is in place, because reset takes this flag as the sign that the last
    // image may be removed. For a row that is past loading, the argument has no effect.
    if (fresh)
        config.is360 = is360;

    bool stitched = false;
    try {
        stitched = runStages(fromProject, stored);
    } catch (const std::bad_alloc&) {
        // What the stages made is no result: the row is stitched again from its images.
        PanoInterface->progressProcs.progMsgBoxError(alignmentOutOfMemoryText().toStdWString(),
                                                     QObject::tr("Fehler").toStdWString());
    }
    if (!stitched || userCancelled()) {
        PanoInterface->progressProcs.resetCanceled();
        reset();
        return false;
    }
    CalcFOV(tPanoEditMode::none);
    PanoInterface->messageProcs.updateThumbnail();
    return true;
}

bool PanoramaSingleRow::runStages(bool fromProject, const std::vector<StoredOverlap>* stored)
{
    // Reads the status anew at each call, so it sees the steps that earlier stages have just set.
    const auto missing = [this](Step step) { return status.processingStep < step; };

    if (missing(Step::started) && !startStitch())
        return false;
    if (userCancelled() || (missing(Step::aligned) && !alignGlobally(fromProject)))
        return false;
    SizeUpdate();
    PanoInterface->messageProcs.repaintActive();
    PanoInterface->messageProcs.update();

    if (!DetailsNBlend(stored) || (missing(Step::exposureCorrected) && !ExposureOld()))
        return false;
    UpdateImgLUTs();
    return true;
}

bool PanoramaSingleRow::startStitch()
{
    convertWorkImages();
    status.processingStep = Step::started;
    return backUpOrComplain(L"_oi_", /*backup=*/false);
}

/// The copies are the first files of a stitch; a project that is opened again would otherwise just stop at its
/// images, and a job would only learn that nothing was rendered.
bool PanoramaSingleRow::backUpOrComplain(const wchar_t* kind, bool backup)
{
    if (backupAll(tempFilePrefix() + kind, backup, /*withAlpha=*/true))
        return true;
    showRenderFailure(RenderResult::noTempSpace);
    return false;
}

bool PanoramaSingleRow::alignGlobally(bool fromProject)
{
    // Repeated here because startStitch is skipped when the row already stands at started, for
    // instance after restoreStarted.
    convertWorkImages();
    for (InputImage* image : images) {
        image->mask.apply(image->workImage.get());
        // Existing exposure settings are kept. Each image needs some, since ExposureOld uses them
        // without a check.
        if (!image->projection.exposure)
            image->projection.resetExposure();
    }

    if (importedPano()) {
        for (InputImage* image : images)
            setFullCorners(*image->workImage);
    } else {
        // The options must be filled before the step is raised below: the focal length is
        // estimated only up to started, and with matched already set it would never be.
        const AlignOptions alignment{.estimateFocal = status.processingStep <= Step::started && !options.config.docMode,
                                     .oldModel = status.oldSingleRowAlign,
                                     .keepOffsets = fromProject,
                                     .limits = options.pairSearch};
        // Raised before the alignment runs, so that restoreStarted does not take a row whose
        // alignment broke off for an untouched one.
        status.processingStep = Step::matched;
        status.alignmentChanged = true;
        status.lastRenderValid = false;
        singlerow::RowLinks links;
        if (!alignRow(images, options.config, alignment, &links))
            return false;
        // The findings of an earlier alignment are dropped even when no new ones are sought, as
        // for photos or a single scan.
        imagesOutOfRow_.clear();
        scansTurnedApart_.clear();
        scansTurnedOrInstead_.clear();
        scansFedAQuarterTurned_ = false;
        scansScaledApart_.clear();
        if (options.config.docMode && images.size() > 1)
            findScansOffTheRow(std::move(links));
    }

    status.processingStep = Step::aligned;
    if (importedPano() && images.size() == 1) {
        // Nothing has happened to what may be a very large image, so one file serves as both copies.
        images.workImg(0)->fileInfo.backupFile = images.workImg(0)->fileInfo.tmpFile;
        return true;
    }
    // Written while the images are warped but neither cropped nor blended, because this is the
    // state that later reloads must bring back.
    return backUpOrComplain(L"_wp_", /*backup=*/true);
}

void PanoramaSingleRow::findScansOffTheRow(singlerow::RowLinks links)
{
    // Where a scan was fed a quarter turned, where the others lie tells nothing of where it fits; where scans show the
    // page at other scales, their true overlaps fit less well than places where a part of them meets by chance.
    const singlerow::QuarterTurns onTheirSide = scansTurnedAQuarter(images, options.pairSearch);
    if (onTheirSide.turned.empty())
        scansScaledApart_ = singlerow::scansScaledApart(images);
    // The scans lie as they were loaded until the alignment ends, so their turns are worked out once.
    const auto turnedApart = [&]() -> const std::vector<int>& {
        // Worked out at the first call and kept in `links`, which also hands the result to
        // imagesOutOfRow.
        if (!links.turnedApart)
            links.turnedApart = singlerow::scansTurnedApart(images);
        return *links.turnedApart;
    };
    if (onTheirSide.turned.empty() && scansScaledApart_.empty()) {
        turnedApart();
        imagesOutOfRow_ = singlerow::imagesOutOfRow(images, options.pairSearch, links);
    }
    // Where either of two ways of scans lies a quarter turned, each alternative names its way whole: a scan turned by a
    // little, joined to one of them, would be named on both sides or taken for one fed a quarter turned. The quarter
    // turn alone already asks for the panorama mode, which aligns the small turns as well.
    scansTurnedOrInstead_ = onTheirSide.orInstead;
    scansFedAQuarterTurned_ = !onTheirSide.turned.empty();
    if (!scansTurnedOrInstead_.empty())
        scansTurnedApart_ = onTheirSide.turned;
    else
        std::ranges::set_union(turnedApart(), onTheirSide.turned, std::back_inserter(scansTurnedApart_));
}

bool PanoramaSingleRow::DetailsNBlend(const std::vector<StoredOverlap>* stored)
{
    // The steps are ordered, so once one stage is due all later ones are too. From detailsAligned,
    // only the blending runs.
    const Step from = status.processingStep;
    if ((from < Step::overlapsLimited && !MaxOverlapCheck()) || (from < Step::overlapsCreated && !CreateAllOverlaps()))
        return false;

    nTimer timer;
    if (from < Step::detailsAligned && !AlignDetailsAll(stored))
        return false;
    debug_message("AlignDetails: %.0f ms", timer.elapsed());

    timer.reset();
    if (from < Step::blended && !WarpNBlendAll())
        return false;
    debug_message("WarpNBlend: %.0f ms", timer.elapsed());
    return true;
}

bool PanoramaSingleRow::MaxOverlapCheck()
{
    status.processingStep = Step::overlapsLimited;
    for (int i = 0; i < pairCount(); ++i)
        MaxOverlapCheck(i);
    SizeUpdate();
    return !userCancelled();
}

void PanoramaSingleRow::MaxOverlapCheck(int overlap)
{
    PanoImage& left = *images.workImg(overlap);
    PanoImage& right = *images.workImg(overlap + 1);
    // The flag lets each overlap be cut once; a second pass would shrink it further. The restores
    // set it again after giving the columns back.
    if (!std::exchange(right.info.overlapCheckPending, false))
        return;

    const int width = right.info.overlapWidth;
    // An overlap may reach no further than the middle of the narrower image, which is what lets
    // the halves be reloaded separately. Cutting one image moves the overlap's edge in the other,
    // so each loses the full excess. With two images of 1000 and an overlap of 600, the excess is
    // 100: both lose 100 columns, 400 remain, and the overlap begins at column 500 of the left
    // image.
    const int excess = width - std::min(uncroppedWidth(left), uncroppedWidth(right)) / 2;
    if (excess <= 0)
        return;
    // Where cutting the excess twice would take more than the whole overlap, a third goes from
    // each side instead: an overlap of 1000 with an excess of 600 loses 333 twice and keeps 334.
    const int cut = width < 2 * excess ? width / 3 : excess;
    // At least one column of each image stays, as the crop functions require. The width below is
    // reduced by what was really cut.
    const int fromLeft = std::min(cut, left.width() - 1), fromRight = std::min(cut, right.width() - 1);
    crop_right(left, fromLeft);
    crop_left(right, fromRight);
    right.info.overlapWidth -= fromLeft + fromRight;
}

bool PanoramaSingleRow::CreateAllOverlaps()
{
    status.processingStep = Step::overlapsCreated;
    for (int i = 0; i < pairCount(); ++i) {
        // Filled in ascending order, so that overlap i always joins images i and i + 1.
        if (!hasOverlap(i))
            overlaps.push_back(
                std::make_unique<Overlap>(images.workImg(i), images.workImg(i + 1), options.config.adaptiveBlending));
        else if (overlaps[i]->geometryChanged())
            overlaps[i]->Reinit();
    }
    return !userCancelled();
}

bool PanoramaSingleRow::AlignDetailsAll(const std::vector<StoredOverlap>* stored)
{
    status.processingStep = Step::detailsAligned;
    showStatus(QObject::tr("Details anpassen..."));
    const auto alignDetails = [&](int i) {
        // Stored tiles win over existing ones, and only an overlap without either is tuned. A
        // stored list that is too short leaves the rest to the tuning.
        if (stored && i < std::ssize(*stored))
            overlaps[i]->SetRawTiles((*stored)[i]);
        else if (overlaps[i]->tiles.empty() && !options.config.skipDetailAlign && !userCancelled())
            overlaps[i]->FineTune(/*progress=*/false);
    };
    ThreadPool::pool.loop(0, int(overlaps.size()), alignDetails, tLoopStrategy::perItem,
                          subProgress(showProgress, 0, 0.5));
    return !userCancelled();
}

bool PanoramaSingleRow::WarpNBlendAll()
{
    status.processingStep = Step::blended;
    showStatus(QObject::tr("Überblenden..."));
    for (size_t i = 0; i < overlaps.size() && !userCancelled(); ++i) {
        // The detail alignment fills the first half of the progress and blending the second: the
        // third of four overlaps starts at 0.5 + 0.5 * 2 / 4 = 0.75.
        showProgress(0.5 + 0.5 * double(i) / double(overlaps.size()));
        overlaps[i]->setAdaptiveBlending(options.config.adaptiveBlending);
        overlaps[i]->WarpNBlend();
    }
    PanoInterface->progressProcs.clear();
    return !userCancelled();
}

bool PanoramaSingleRow::ExposureOld()
{
    status.processingStep = Step::exposureCorrected;
    // Matching starts from neutral settings, so earlier manual exposures and levels are lost here.
    // A single image has nothing to be matched with and keeps the neutral values.
    for (InputImage* image : images) {
        image->workImage->info.matchLutValid = false;
        image->projection.exposure->setManualExposure(1);
    }
    _panoconfig& config = options.config;
    config.blackLevel = 0;
    config.whiteLevel = 255;
    config.expCorrFactor = 1;
    if (images.size() > 1) {
        OldSRExposureCorrection::exposureMatch(config, images, overlaps);
        OldSRExposureCorrection::overallExposureCorrection(config, images);
    }
    return !userCancelled();
}

void PanoramaSingleRow::UpdateImgLUTs()
{
    float largestFactor = 0;
    for (InputImage* image : images)
        largestFactor = std::max(largestFactor, updateImageLUT(image));
    // Without a positive factor, or for an imported panorama, the limit set before stays.
    if (largestFactor > 0 && !importedPano())
        options.hdrOptions.setMaximumInputExposureIncrease(largestFactor);
    OldSRExposureCorrection::updateImgLUTsOld(options.config, images);
}

} // namespace vlx::singlerow
