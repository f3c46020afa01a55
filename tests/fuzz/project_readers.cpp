/*
 * Builds sample project files and batch lists for the fuzzer and opens whatever comes back in
 * their place. For projects, one small scene is saved at successive steps, and an input then goes
 * through the summary, the thumbnail, a full load and a second save. Batch lists are written and
 * read without opening the projects they name. Samples are kept as bytes, so later inputs can
 * reuse the same file name.
 */
#include "core/io/atomic_file.h"
#include "files/batch/batch_list.h"
#include "files/project/project_file.h"
#include "fuzz/readers.h"
#include "model/hotspots/hotspots.h"
#include "model/single_row/panorama_single_row.h"
#include "support/scene_project.h"

#include <QFileInfo>

namespace vlx::fuzz {
namespace {

/// Saves a project of two small photographs at each of its steps.
std::vector<Bytes> projectFiles(const test::ScratchFolder& folder, tPanoramaType kind)
{
    const auto photographs =
        test::writePhotographs(folder, test::row({.width = 240, .height = 160, .hfov = 50}, 2, 25));
    PanoramaProject project(L"sample", 1, kind);
    std::vector<Bytes> files;
    // Each call overwrites a.pap and keeps its bytes. A save that fails adds nothing, so the
    // result may hold fewer than three files.
    const auto save = [&](ProcessingStep step) {
        project.status().processingStep = step;
        if (ProjectFile::saveProject(folder.file("a.pap"), &project))
            files.push_back(readFile(folder.file("a.pap")).value());
    };

    PanoramaBase& engine = *project.panorama();
    engine.loadImages(photographs, /*exifAutoRotate=*/true, nullptr, -1, /*quiet=*/true);
    save(ProcessingStep::imagesLoaded);
    // The engine's own type picks the way forward, and both branches must be done before the
    // shared save below.
    if (auto* row = dynamic_cast<singlerow::PanoramaSingleRow*>(&engine)) {
        engine.options.config.focalMode = FocalMode::fixed;
        engine.options.config.presetFocalLength = 38.6;
        row->Stitch(/*is360=*/false);
        row->restoreCropped();
    } else {
        test::advance(project, photographs, ProcessingStep::exposureCorrected);
    }
    save(ProcessingStep::exposureCorrected);
    // Added after the second save, so that only the last sample holds a hotspot.
    engine.hotspots->addHotspot(
        Hotspots::createHotspot(0.2, 0.3, 0, 0, tHotspotType::bitmap, 0, 0, clickZoomIn, photographs[0], {2, 3}));
    save(ProcessingStep::renderSetUp);
    return files;
}

void openProject(const std::wstring& path)
{
    SavePanoramaSettings settings;
    RenderStats stats;
    bool stitched = false;
    ProjectFile::updateProjectInfo(path, settings, stats, stitched);
    ProjectFile::getProjectThumb(path);

    // Recorded inputs name photographs in a folder that is long gone.
    const std::wstring photographs = (QFileInfo(QString::fromStdWString(path)).path() + '/').toStdWString();
    // The type is needed before loading, so it is taken from the file: an input to either project
    // reader may open as either type.
    PanoramaProject project(L"opened", 2,
                            ProjectFile::isMultirow(path) ? tPanoramaType::multiRow : tPanoramaType::singleRow);
    // Only a project that loaded is saved again, under another name so that the input stays as it
    // was.
    if (ProjectFile::loadProject(path, &project, nullptr, nullptr, photographs, /*renderUpToMegapixels=*/{}) ==
        ProjectLoadResult::loaded)
        ProjectFile::saveProject(path + L".again", &project);
}

std::vector<Bytes> batchLists(const test::ScratchFolder& folder)
{
    BatchList list;
    for (const char* name : {"/dev/null", "/nowhere/b.pap"}) {
        BatchRenderEntry entry;
        entry.fileName = QString(name).toStdWString();
        list.addProject(entry);
    }
    list.saveToFile(folder.file("list"));
    return {readFile(folder.file("list")).value()};
}

void readBatchList(const std::wstring& path)
{
    BatchList list;
    list.loadFromFile(path);
    for (const BatchRenderEntry& entry : list.projects())
        entry.toString();
}

} // namespace

std::vector<Reader> projectReaders()
{
    const auto samplesOf = [](tPanoramaType kind) {
        // The kind is captured by value because the lambda lives on in the Reader after samplesOf
        // returns.
        return [=](const test::ScratchFolder& folder) { return projectFiles(folder, kind); };
    };
    return {{"multi_row", "a.pap", samplesOf(tPanoramaType::multiRow), openProject},
            {"single_row", "a.pap", samplesOf(tPanoramaType::singleRow), openProject},
            {"batch_list", "list", batchLists, readBatchList}};
}

} // namespace vlx::fuzz
