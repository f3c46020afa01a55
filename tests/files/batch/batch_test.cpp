/*
 * Checks the list of projects to be rendered in a batch and the renderer that works through one
 * entry. A project is saved to a file, added to a list or rendered by its path, and the outcome is
 * judged by the error code, the entry's reason and the files on disk. What the batch writes is
 * compared with the render of the interactive engine. Failures are provoked by replacing callbacks
 * of the global interface, which are swapped only within a scope, or by removing folders and
 * photographs at a chosen moment.
 */
#include "core/io/atomic_file.h"
#include "core/stream/stream_image.h"
#include "files/batch/batch_renderer.h"
#include "support/batch_project.h"
#include "support/row_project.h"

#include <QFile>

#include <cerrno>
#include <cstring>

namespace vlx {
namespace {

using enum tRenderError;

/// `saveProblem` receives the entry's reason for an output that it could not write.
tRenderError renderFile(const std::wstring& path, bool skipExisting = false, std::wstring* saveProblem = nullptr)
{
    BatchRenderEntry entry;
    entry.fileName = path;
    int stages = 0;
    RenderDurations durations;
    const tRenderError result = BatchRenderer::render(entry, stages, durations, skipExisting);
    if (saveProblem)
        *saveProblem = entry.saveProblem;
    return result;
}

TEST(BatchList, SurvivesSavingUnlessAProjectHasChangedOrGone)
{
    const test::ScratchFolder folder;
    BatchList list;
    // One entry for each fate: "b" and "a" are kept in this order, which shows that the list is
    // not sorted, "changed" gets a wrong time stamp below, and "gone" loses its file.
    for (const auto& [name, error] :
         {std::pair{"b", notEnoughMemory}, {"a", inptuImagesMissing}, {"changed", saveError}, {"gone", noError}}) {
        BatchRenderEntry entry;
        entry.fileName = folder.file(name);
        ASSERT_TRUE(replaceFile(entry.fileName, ""));
        entry.result = tBatchResult::finished;
        entry.errorCode = error;
        entry.lastModified = BatchList::getFileTimestamp(entry.fileName);
        list.addProject(entry);
    }
    // The stored time now differs from that of the file, as if the project had been saved again
    // after it was rendered.
    list.get(2).lastModified -= 1.5;
    QFile::remove(folder.qfile("gone"));
    EXPECT_FALSE(list.saveToFile(folder.file("no folder/list.json")));
    ASSERT_TRUE(list.saveToFile(folder.file("list.json")));

    BatchList loaded;
    ASSERT_TRUE(loaded.loadFromFile(folder.file("list.json")));
    // Broken JSON must make loading fail and leave the three entries read before in place, as the
    // checks below show.
    ASSERT_TRUE(replaceFile(folder.file("list.json"), "[{"));
    EXPECT_FALSE(loaded.loadFromFile(folder.file("list.json")));

    ASSERT_EQ(loaded.size(), 3);
    // The lack of memory comes back only as an unspecified error, while the missing images of the
    // next entry keep their code.
    EXPECT_EQ(loaded.get(0).errorCode, unspecifiedError);
    EXPECT_EQ(loaded.get(1).errorCode, inptuImagesMissing);
    EXPECT_EQ(loaded.get(1).result, tBatchResult::finished);
    // A result that belongs to another state of the project does not count, so this entry is to be
    // rendered again.
    EXPECT_EQ(loaded.get(2).result, tBatchResult::notStarted);
}

TEST(BatchRenderer, WritesWhatTheInteractiveRenderShows)
{
    test::SceneProject scene(ProcessingStep::renderSetUp);
    // A second output in HDR besides the PNG file, so that one of the two can be missing later on.
    scene.project.saveSettings().hdrFileName = scene.folder.file("pano.exr");
    scene.project.saveSettings().hdrFormatID = Formats->exrFormat;
    BatchList list;
    ASSERT_EQ(BatchRenderer::addProject(list, test::saveForBatch(scene, "pano")), noError);
    ASSERT_EQ(renderFile(list.get(0).fileName), noError);

    ASSERT_TRUE(scene.engine.render());
    const QImage saved(scene.folder.qfile("pano.png")), shown = test::toQImage(*scene.engine.renderedImage);
    ASSERT_EQ(saved.size(), shown.size());
    EXPECT_EQ(saved.size(), QSize(list.get(0).stats.width, list.get(0).stats.height));
    // The two pictures may differ slightly, so the mean difference is bounded instead of asking
    // for equal pixels.
    EXPECT_LT(test::meanDifference(saved, shown), 0.5);

    ASSERT_TRUE(QFile::remove(scene.folder.qfile("pano.exr")));
    // Four bytes stand in for an existing output. With skipExisting they must survive, while the
    // EXR file that was removed is written again.
    ASSERT_TRUE(replaceFile(scene.folder.file("pano.png"), "mine"));
    EXPECT_EQ(renderFile(list.get(0).fileName, /*skipExisting=*/true), noError);
    EXPECT_EQ(QFile(scene.folder.qfile("pano.png")).size(), 4);
    EXPECT_TRUE(QFile::exists(scene.folder.qfile("pano.exr")));
}

TEST(BatchRenderer, WritesASingleRowAsTheInteractiveRenderShowsIt)
{
    test::RowProject row;
    ASSERT_TRUE(row.stitch());
    // The step and the output have to be set before saving, since the batch renderer knows the
    // project only from its file.
    row.project.status().processingStep = ProcessingStep::renderSetUp;
    row.project.saveSettings().ldrFileName = row.folder.file("row.png");
    row.project.saveSettings().ldrFormatID = Formats->pngFormat;
    ASSERT_TRUE(ProjectFile::saveProject(row.folder.file("row.pap"), &row.project));
    BatchList list;
    ASSERT_EQ(BatchRenderer::addProject(list, row.folder.file("row.pap")), noError);
    ASSERT_EQ(renderFile(list.get(0).fileName), noError);

    const QImage saved(row.folder.qfile("row.png")), shown = row.render();
    ASSERT_EQ(saved.size(), shown.size());
    EXPECT_EQ(saved.size(), QSize(list.get(0).stats.width, list.get(0).stats.height));
    EXPECT_LT(test::meanDifference(saved, shown), 0.5);
}

TEST(BatchRenderer, SaysWhyNothingWasWritten)
{
    test::SceneProject scene(ProcessingStep::renderSetUp);
    BatchList list;
    // A file that is not there and a photograph given as a project get the same answer.
    EXPECT_EQ(BatchRenderer::addProject(list, scene.folder.file("missing.pap")), noValidPanorama);
    EXPECT_EQ(renderFile(scene.paths[0]), noValidPanorama);

    const std::wstring path = scene.folder.file("other.pap");
    ASSERT_TRUE(ProjectFile::saveProject(path, &scene.project));
    // No output has been set for the scene so far, so there is nothing to write.
    EXPECT_EQ(renderFile(path), noValidOutput);

    const std::wstring sound = test::saveForBatch(scene, "pano");
    {
        const InterfaceOverride restore;
        bool cancelled = false;
        PanoInterface->progressProcs.canceled = [&] { return cancelled; };
        // Cancels at the first state that is announced, so the renderer has already begun when it
        // next asks.
        const auto cancel = [&](tRenderState) { cancelled = true; };
        EXPECT_EQ(BatchRenderer::diskRenderOutput(scene.project, {}, cancel, /*silent=*/true, /*skipExisting=*/false),
                  userAbort);
        // The callback still reads this flag, so the next render would be cancelled as well.
        cancelled = false;
        // Once the picture is rendered, the next status message fails for lack of memory. The
        // callback replaces itself before it throws, so it fails only once and messages sent while
        // the failure is handled go through.
        const auto exhaust = [](tRenderState state) {
            if (state == tRenderState::rendered)
                PanoInterface->progressProcs.setStatus = [](const std::wstring&) {
                    PanoInterface->progressProcs.setStatus = [](const std::wstring&) {};
                    throw std::bad_alloc();
                };
        };
        EXPECT_EQ(BatchRenderer::diskRenderOutput(scene.project, {}, exhaust, /*silent=*/true, /*skipExisting=*/false),
                  notEnoughMemory);
    }

    scene.project.saveSettings().ldrFileName = scene.folder.file("no folder/pano.png");
    ASSERT_TRUE(ProjectFile::saveProject(path, &scene.project));
    EXPECT_EQ(renderFile(path), saveError);

    // The folder of the output goes while the project is loaded and rendered.
    std::wstring problem;
    ASSERT_TRUE(QDir(scene.folder.qfile("")).mkdir("out"));
    scene.project.saveSettings().ldrFileName = scene.folder.file("out/pano.png");
    ASSERT_TRUE(ProjectFile::saveProject(scene.folder.file("late.pap"), &scene.project));
    {
        const InterfaceOverride restore;
        // Any status message removes the folder, which comes after the project was found fit to
        // render. What is left to fail is the writing itself, and the reason is then the bare
        // message of the system.
        PanoInterface->progressProcs.setStatus = [&](const std::wstring&) {
            QDir(scene.folder.qfile("out")).removeRecursively();
        };
        EXPECT_EQ(renderFile(scene.folder.file("late.pap"), /*skipExisting=*/false, &problem), saveError);
    }
    EXPECT_EQ(problem, QString::fromLocal8Bit(std::strerror(ENOENT)).toStdWString());

    // A project whose exposure is corrected but whose render has not been set up is refused.
    scene.project.status().processingStep = ProcessingStep::exposureCorrected;
    EXPECT_EQ(renderFile(test::saveForBatch(scene, "aligned")), notReadyToRender);

    QFile::remove(QString::fromStdWString(scene.paths[1]));
    // This project can be written, so the search gets as far as the photographs and finds one
    // missing.
    EXPECT_EQ(renderFile(sound), inptuImagesMissing);
    // An output that cannot be written is found before any photograph is read, and named with the reason.
    EXPECT_EQ(renderFile(path, /*skipExisting=*/false, &problem), saveError);
    EXPECT_EQ(problem, scene.folder.file("no folder/pano.png") + L": " +
                           QString::fromLocal8Bit(std::strerror(ENOENT)).toStdWString());
}

TEST(BatchRenderer, GivesTheReasonWhyTheViewerPageFailedAfterTheImageWasSaved)
{
    test::SceneProject scene(ProcessingStep::renderSetUp);
    scene.project.saveSettings().html5FileName = scene.folder.file("viewer.html");
    const std::wstring path = test::saveForBatch(scene, "pano");
    const auto usual = std::exchange(BatchRenderer::viewerExport,
                                     [](PanoramaProject&, VxRenderer::StreamImage&, bool, std::wstring& problem) {
                                         problem = L"viewer.html: No space left on device";
                                         return false;
                                     });
    std::wstring problem;
    EXPECT_EQ(renderFile(path, /*skipExisting=*/false, &problem), saveError);
    BatchRenderer::viewerExport = usual;
    EXPECT_EQ(problem, L"viewer.html: No space left on device");
    // The export of the viewer comes after the picture was saved, and its failure does not take
    // the picture away.
    EXPECT_TRUE(QFile::exists(scene.folder.qfile("pano.png")));
}

TEST(BatchRenderer, NamesAPhotographThatWentAfterTheProjectWasLoaded)
{
    test::SceneProject scene(ProcessingStep::renderSetUp);
    test::RowProject row;
    ASSERT_TRUE(row.stitch());
    row.project.status().processingStep = ProcessingStep::renderSetUp;
    // Both kinds of project go through the same steps, since each reads its photographs in its own
    // way.
    for (const auto& [project, photograph] :
         {std::pair{&scene.project, scene.paths[1]}, {&row.project, row.paths[1]}}) {
        project->saveSettings().ldrFileName = photograph + L".png";
        project->saveSettings().ldrFormatID = Formats->pngFormat;
        // The project is already in memory, so the loss can only be noticed when the pixels are
        // read for the render.
        ASSERT_TRUE(QFile::remove(QString::fromStdWString(photograph)));
        const InterfaceOverride restore;
        std::wstring logged;
        // Even a silent render reports through this callback, and the text is collected to see
        // whether it names the file.
        PanoInterface->progressProcs.progMsgBoxError = [&](const std::wstring& text, const std::wstring&) {
            logged += text;
            return buttonOk;
        };
        EXPECT_EQ(BatchRenderer::diskRenderOutput(
                      *project, {}, [](tRenderState) {}, /*silent=*/true,
                      /*skipExisting=*/false),
                  inptuImagesMissing);
        EXPECT_NE(logged.find(photograph + L" nicht gefunden"), std::wstring::npos) << logged;
    }
}

} // namespace
} // namespace vlx
