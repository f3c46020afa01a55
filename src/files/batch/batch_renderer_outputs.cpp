// Rendering a loaded project into its planned outputs.

#include "files/batch/batch_renderer.h"

#include "core/stream/stream_image.h"
#include "core/text/file_names.h"
#include "formats/host/image_formats.h"
#include "model/engine/engine_progress.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "model/project/project_output.h"

#include <QFileInfo>

namespace vlx {
namespace {

using VxRenderer::StreamImage;

// Null for a project without images, so a caller has to test the answer before touching resolution
// or location.
ImgMetadata* firstMetadata(PanoramaBase& engine)
{
    return engine.images.size() > 0 ? &engine.images[0]->metadata : nullptr;
}

// Turns the engine's outcome into a code for the batch list. `failed` becomes lack of memory here,
// so diskRenderOutput must pick out an unreadable source photograph before it asks.
tRenderError errorOf(RenderResult result)
{
    switch (result) {
    case RenderResult::done:
        return tRenderError::noError;
    case RenderResult::failed:
        return tRenderError::notEnoughMemory;
    case RenderResult::noTempSpace:
        return tRenderError::notEnoughTempSpace;
    case RenderResult::cancelled:
        return tRenderError::userAbort;
    case RenderResult::swapDamaged:
        // Stored lists know no code of their own for it; the batch tells the user when it is not silent.
        return tRenderError::unspecifiedError;
    }
    // Answers for a value that has no case above.
    return tRenderError::unspecifiedError;
}

/// Saves one rendered panorama in all the forms that its project plans.
class OutputWriter {
public:
    OutputWriter(PanoramaProject& project, StreamImage& image, bool silent)
        : project_(project), engine_(*project.panorama()), settings_(project.saveSettings()), image_(image),
          silent_(silent)
    {
    }

    // Tries the picture, the HDR picture and the viewer page in this order. A failure is
    // remembered but the loop goes on, so one bad path does not cost the user the other outputs.
    tRenderError writeAll(const BatchRenderer::StateCallback& state, bool skipExisting)
    {
        // The names are references into `settings_`, which lives as long as the writer. A further
        // output needs a row here and a member function with the same signature as the others.
        const struct {
            const std::wstring& fileName;
            QString status;
            bool (OutputWriter::*write)(std::wstring& problem);
            tRenderState done;
        } outputs[] = {
            {settings_.ldrFileName, QObject::tr("Speichern als Bild..."), &OutputWriter::writeLdr,
             tRenderState::ldrSaved},
            {settings_.hdrFileName, QObject::tr("Speichern als HDR-Bild..."), &OutputWriter::writeHdr,
             tRenderState::hdrSaved},
            {settings_.html5FileName, QObject::tr("Speichern als interaktives Panorama..."), &OutputWriter::writeViewer,
             tRenderState::viewerSaved},
        };

        bool failed = false;
        for (const auto& output : outputs) {
            // An output passed over here is neither reported nor counted as failed. If all files
            // exist already and are to be skipped, the answer is noError.
            if (output.fileName.empty() ||
                (skipExisting && QFileInfo::exists(QString::fromStdWString(output.fileName))))
                continue;
            // Cancelling takes effect between outputs, and files written before stay. An earlier
            // failure outweighs the cancel: if the first picture failed and the user cancels
            // before the second, the answer is saveError, not userAbort.
            if (PanoInterface->progressProcs.canceled())
                return failed ? tRenderError::saveError : tRenderError::userAbort;
            showStatus(output.status);
            std::wstring problem;
            // The exchange runs only after a failure and gives the former value of `failed`. If
            // the first output fails with reason A and the second with reason B, it gives false
            // and then true, so A is kept and B is dropped.
            if (!(this->*output.write)(problem) && !std::exchange(failed, true))
                problem_ = std::move(problem);
            // Also called after a failed attempt, so a callback must not take it as proof that the
            // file exists.
            state(output.done);
        }
        return failed ? tRenderError::saveError : tRenderError::noError;
    }

    /// Why the first output that failed could not be written; empty where that is not known.
    const std::wstring& problem() const { return problem_; }

private:
    /// `problem` receives what the saver found wrong, where it failed.
    bool writeImage(const std::wstring& fileName, int format, tPixelType depth, tColorSpaceType space, int& lastFormat,
                    int32_t& lastSpace, std::wstring& problem)
    {
        // The packet is built for the size of the rendered image. Colour management and tone
        // mapping are lent as plain pointers into the engine, which has to outlive the save.
        ImageSaveOptions options{.fileName = fileName,
                                 .formatId = format,
                                 .pixelType = depth,
                                 .colorSpace = space,
                                 .dpi = float(settings_.dpi),
                                 .xmp = engine_.xmpPacket(image_.width(), image_.height()),
                                 .colorManagement = engine_.colorManagement.get(),
                                 .tonemapper = &engine_.postProcess,
                                 .silent = silent_};
        attachExif(engine_, settings_.keepExif, options);
        const bool saved = Formats->save(&image_, options);
        // Format, colour space and folder become the remembered choice only after success; a
        // failed save leaves the former ones in place.
        if (saved) {
            lastFormat = format;
            lastSpace = space;
            globalConfig.saveImgDir = extractFilePath(fileName);
        } else {
            // Fetched at once, because the next output is saved through the same Formats object.
            problem = Formats->lastSaveProblem();
        }
        return saved;
    }

    bool writeLdr(std::wstring& problem)
    {
        return writeImage(settings_.ldrFileName, settings_.ldrFormatID, settings_.ldrColorDepth,
                          settings_.ldrColorspace, engine_.status.ldrSaveFormat, globalConfig.ldrOutputColorspace,
                          problem);
    }

    bool writeHdr(std::wstring& problem)
    {
        return writeImage(settings_.hdrFileName, settings_.hdrFormatID, settings_.hdrColorDepth,
                          settings_.hdrColorspace, engine_.status.hdrSaveFormat, globalConfig.hdrOutputColorspace,
                          problem);
    }

    bool writeViewer(std::wstring& problem)
    {
        // Calling an empty std::function would throw. Where the application has set no export, the
        // output counts as failed with an empty reason.
        return BatchRenderer::viewerExport && BatchRenderer::viewerExport(project_, image_, silent_, problem);
    }

    PanoramaProject& project_;
    PanoramaBase& engine_;
    // A copy made when the writer is built, which is after the user may have changed the outputs
    // in answer to `ask`.
    const SavePanoramaSettings settings_;
    StreamImage& image_;
    bool silent_;
    std::wstring problem_;
};

} // namespace

// Changes the engine even if the answer is false in the end. The order matters: the size must be
// known before the formats can be checked against it.
bool BatchRenderer::setAndCheckRenderProperties(PanoramaBase& engine, int& width, int& height,
                                                const SavePanoramaSettings& settings, const AskForOutputs& ask)
{
    if (ImgMetadata* metadata = firstMetadata(engine)) {
        metadata->resolution = settings.dpi;
        // Without EXIF data in the first image, the remembered choice stays as it was.
        if (metadata->exif)
            globalConfig.keepExif = settings.keepExif;
        if (settings.keepExif)
            engine.metadata.location.insertGPSData(metadata->exif.get());
    }

    engine.projectedRenderSize(width, height);
    // With several rows the planned section is moved to start at 0 horizontally and keeps its
    // vertical limits: a span of 300 becomes 0 to 300.
    if (engine.isMultiRow()) {
        RenderStats planned;
        engine.getRenderStats(planned);
        engine.renderedSection = {0, planned.section.hSpan(), planned.section.vStart, planned.section.vEnd};
    }

    // An output without a name is not planned and counts as fitting, so it can never cause a
    // question. Both formats are checked before asking, so that one question covers both.
    const auto fits = [&](const std::wstring& fileName, int format, tPixelType depth) {
        return fileName.empty() || Formats->isFormatQualified(format, {width, height, depth});
    };
    const bool ldrFits = fits(settings.ldrFileName, settings.ldrFormatID, settings.ldrColorDepth);
    const bool hdrFits = fits(settings.hdrFileName, settings.hdrFormatID, settings.hdrColorDepth);
    if (ldrFits && hdrFits)
        return true;
    // At least one does not fit here. If the ordinary picture fits, the HDR one is the problem,
    // and the other way round.
    return ask(ldrFits ? tSaveDialogInitState::hdr : hdrFits ? tSaveDialogInitState::ldr : tSaveDialogInitState::both);
}

tRenderError BatchRenderer::diskRenderOutput(PanoramaProject& project, const AskForOutputs& ask,
                                             const StateCallback& state, bool silent, bool skipExisting,
                                             std::wstring* saveProblem)
{
    // Done before the first return, so no reason from an earlier run is left behind.
    if (saveProblem)
        saveProblem->clear();
    PanoramaBase& engine = *project.panorama();
    int width = 0, height = 0;
    // With no outputs the engine is not touched at all. Both refusals come before the progress
    // display is opened, so there is nothing to close.
    if (project.saveSettings().numberOfOutputs() == 0 ||
        !setAndCheckRenderProperties(engine, width, height, project.saveSettings(), ask))
        return tRenderError::noValidOutput;

    const _ProgressProcs& progress = PanoInterface->progressProcs;
    progress.show(/*cancelAllowed=*/true);
    tRenderError saving = tRenderError::noError;
    RenderResult finishing = RenderResult::done;
    // The image is lent for the length of the callback, so editing steps and saving have to happen
    // inside it. Their outcome comes out through `saving` and `finishing`.
    const RenderResult rendering = engine.renderTransient([&](StreamImage& image) {
        state(tRenderState::rendered);
        try {
            if (engine.history.apply(&image, nullptr, 1)) {
                OutputWriter writer(project, image, silent);
                saving = writer.writeAll(state, skipExisting);
                if (saveProblem)
                    *saveProblem = writer.problem();
            } else
                finishing = RenderResult::noTempSpace;
        } catch (const std::bad_alloc&) {
            // The engine has yet to make the project fit for editing again.
            finishing = RenderResult::failed;
        }
    });
    // The engine's own failure goes first. If rendering was done but the history could not be
    // applied, `finishing` turns the answer into notEnoughTempSpace; a cancelled rendering gives
    // userAbort.
    const RenderResult result = rendering == RenderResult::done ? finishing : rendering;
    // The batch's own texts could not say which photograph has gone.
    const bool sourceLost = result == RenderResult::failed && !engine.unreadableSource().empty();
    // When not silent, this is reached after success too, with `done`.
    if (!silent || sourceLost)
        engine.reportRenderFailure(result);
    state(tRenderState::cleanedUp);
    progress.closeProgress();
    // Has to come before errorOf, which would call the same result a lack of memory.
    if (sourceLost)
        return tRenderError::inptuImagesMissing;
    // A file that could not be written is not a rendering failure; it arrives through `saving`.
    return result == RenderResult::done ? saving : errorOf(result);
}

} // namespace vlx
