/*
 * Fills the batch queue with projects and renders them one at a time without asking the user. A
 * short read first shows whether a project is stitched and has outputs. Rendering repeats that
 * read, tests the output paths, loads the whole project and hands it to the disk output. Each
 * refusal on the way returns a tRenderError, and standard exceptions end in render(), so that one
 * bad project does not stop the batch.
 */
#include "files/batch/batch_renderer.h"

#include "core/threads/timer.h"
#include "files/project/project_file.h"
#include "formats/host/image_formats.h"
#include "formats/host/output_target.h"
#include "model/engine/engine_progress.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"

#include <QDir>
#include <QFileInfo>

namespace vlx {
namespace {

// Results without a case of their own count as an invalid panorama.
tRenderError errorOf(ProjectLoadResult result)
{
    switch (result) {
    case ProjectLoadResult::loaded:
        return tRenderError::noError;
    case ProjectLoadResult::cancelled:
        return tRenderError::userAbort;
    case ProjectLoadResult::imageMissing:
        return tRenderError::inptuImagesMissing;
    default:
        return tRenderError::noValidPanorama;
    }
}

/// "path: reason" for the first output that cannot be written, so that a batch does not render for hours to find that
/// out; empty when all can.
std::wstring unwritableOutput(const SavePanoramaSettings& settings, bool skipExisting)
{
    for (const std::wstring* name : {&settings.ldrFileName, &settings.hdrFileName, &settings.html5FileName}) {
        const QString path = QString::fromStdWString(*name);
        // An empty name means that this output is not wanted; with skipExisting a file already
        // there is not tested.
        if (path.isEmpty() || (skipExisting && QFileInfo::exists(path)))
            continue;
        if (const QString problem = outputProblem(path); !problem.isEmpty())
            return (path + ": " + problem).toStdWString();
    }
    return {};
}

tRenderError renderProject(BatchRenderEntry& entry, int& stages, RenderDurations& durations, bool skipExisting)
{
    constexpr int singleRowLoadStages = 3;
    nTimer timer;
    // Each lap starts where the last one ended, and repeated phases add up: saves of 3 and 4 give
    // 7.
    const auto lap = [&timer](double& total) {
        total += timer.elapsed();
        timer.reset();
    };

    if (const tRenderError refusal = BatchRenderer::readProjectInfo(entry); refusal != tRenderError::noError)
        return refusal;
    entry.saveProblem = unwritableOutput(entry.settings, skipExisting);
    if (!entry.saveProblem.empty())
        return tRenderError::saveError;
    if (PanoInterface->progressProcs.canceled())
        return tRenderError::userAbort;

    showStatus(QObject::tr("Projekt laden..."));
    const bool multiRow = ProjectFile::isMultirow(entry.fileName);
    PanoramaProject project({}, 0, multiRow ? tPanoramaType::multiRow : tPanoramaType::singleRow);
    if (!multiRow) {
        // Adds to the caller's count, which is not reset here: 5 becomes 8 for a single row. A
        // multi-row project adds one further down, and only with adaptive blending.
        stages += singleRowLoadStages;
        showProgress(0);
    }
    lap(durations.init);

    const tRenderError loading =
        errorOf(ProjectFile::loadProject(entry.fileName, &project, nullptr, nullptr, {}, /*renderUpToMegapixels=*/{}));
    if (loading != tRenderError::noError)
        return loading;
    // Being stitched was enough for readProjectInfo(); rendering also needs the step renderSetUp
    // to be reached.
    if (project.status().processingStep < ProcessingStep::renderSetUp)
        return tRenderError::notReadyToRender;
    if (multiRow && project.options().config.adaptiveBlending)
        ++stages;
    showProgress(1);
    lap(durations.load);

    const auto measure = [&](tRenderState state) {
        lap(state == tRenderState::rendered || state == tRenderState::cleanedUp ? durations.render : durations.save);
    };
    return BatchRenderer::diskRenderOutput(
        project, [](tSaveDialogInitState) { return false; }, measure, /*silent=*/true, skipExisting,
        &entry.saveProblem);
}

} // namespace

tRenderError BatchRenderer::readProjectInfo(BatchRenderEntry& entry)
{
    bool stitched = false;
    // Cleared first, so that nothing from an earlier read remains.
    entry.settings = {};
    entry.stats = {};
    if (ProjectFile::updateProjectInfo(entry.fileName, entry.settings, entry.stats, stitched) !=
        ProjectLoadResult::loaded)
        return tRenderError::noValidPanorama;
    if (!stitched)
        return tRenderError::notReadyToRender;
    return entry.settings.numberOfOutputs() > 0 ? tRenderError::noError : tRenderError::noValidOutput;
}

bool BatchRenderer::updateProjectInfo(BatchRenderEntry& entry)
{
    // Tables ask on every repaint.
    constexpr std::chrono::seconds trustedFor(2);
    // A steady clock, so setting the system time cannot stretch or cut the two seconds.
    const auto now = std::chrono::steady_clock::now();
    if (entry.lastInfoCheck && entry.lastModified != 0 && now - *entry.lastInfoCheck < trustedFor)
        return true;
    // From here the file's time decides: the project is read again only on the first check or when
    // the time differs.
    const double modified = BatchList::getFileTimestamp(entry.fileName);
    if (entry.lastInfoCheck && modified == entry.lastModified)
        return true;

    entry.lastInfoCheck = now;
    if (!QFileInfo(QString::fromStdWString(entry.fileName)).isFile())
        return false;
    // This time was taken before the read, so a change made during the read shows as a new time at
    // a later check.
    entry.lastModified = modified;
    if (const tRenderError refusal = readProjectInfo(entry); refusal != tRenderError::noError) {
        entry.errorCode = refusal;
        return false;
    }

    // Clears a refusal such as the noValidPanorama that addProject() starts with; the error of a
    // run and userAbort stay.
    if (entry.result == tBatchResult::notStarted && entry.errorCode != tRenderError::userAbort)
        entry.errorCode = tRenderError::noError;
    else
        entry.status = tBatchStatus::preparedToRender;
    return true;
}

tRenderError BatchRenderer::addProject(BatchList& list, const std::wstring& path)
{
    BatchRenderEntry entry;
    entry.fileName = path;
    // Stands for a missing file, where updateProjectInfo() returns false without setting a code.
    // Success turns it into noError, even for a project that is listed already.
    entry.errorCode = tRenderError::noValidPanorama;
    if (updateProjectInfo(entry))
        list.addProject(entry);
    return entry.errorCode;
}

void BatchRenderer::scanFolder(BatchList& list, const std::wstring& folder)
{
    // QDir takes an empty path as the current directory, which would then be scanned.
    if (folder.empty())
        return;
    const QDir directory(QString::fromStdWString(folder));
    // Subfolders are not searched, and projects that are refused are left out without a message.
    for (const QString& name : directory.entryList({"*.pap"}, QDir::Files))
        addProject(list, directory.filePath(name).toStdWString());
}

tRenderError BatchRenderer::render(BatchRenderEntry& entry, int& stages, RenderDurations& durations, bool skipExisting)
{
    durations = {};
    // Cleared here because readProjectInfo() may refuse the project before renderProject() sets
    // the text anew.
    entry.saveProblem.clear();
    // std::bad_alloc derives from std::exception, so its handler has to come first.
    try {
        return renderProject(entry, stages, durations, skipExisting);
    } catch (const std::bad_alloc&) {
        return tRenderError::notEnoughMemory;
    } catch (const std::exception&) {
        // Whatever is wrong with this project, the others in the list are still to be rendered.
        return tRenderError::unspecifiedError;
    }
}

} // namespace vlx
