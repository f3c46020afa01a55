/*
 * Asks once for the output files, then writes the same rendered image to the chosen HDR and LDR
 * files in turn. The choices live in a local SavePanoramaSettings, and a kind without a file name
 * is skipped. A failed file is reported and does not keep the next one from being tried.
 */
#include "ui/projection/projection_saving.h"

#include "core/stream/stream_image.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "model/project/project_output.h"
#include "ui/file_dialogs/project_outputs.h"
#include "ui/services/messages.h"

using namespace vlx;

namespace {

/// The save dialog leaves the chosen resolution with the first source image, where the panorama takes its own from.
bool chooseOutputs(PanoramaBase& panorama, SavePanoramaSettings& settings, const OutputSize& size)
{
    ImgMetadata* metadata = panorama.images.empty() ? nullptr : &panorama.images[0]->metadata;
    // Has to be read before the dialog opens, because the dialog overwrites it.
    const auto resolution = metadata ? metadata->resolution : 0;
    const bool chosen = chooseImageOutputs(panorama, settings, QObject::tr("unbenannt").toStdWString(), size,
                                           tSaveDialogInitState::ldr);
    if (metadata)
        metadata->resolution = resolution;
    return chosen;
}

} // namespace

void saveProjection(QWidget* parent, VxRenderer::StreamImage& image, PanoramaProject& project)
{
    SavePanoramaSettings settings;
    if (!chooseOutputs(*project.panorama(), settings, &image))
        return;

    for (const OutputKind kind : {OutputKind::hdr, OutputKind::ldr}) {
        ImageSaveOptions options = imageSaveOptions(project, settings, kind);
        if (options.fileName.empty())
            continue;
        options.withProgress = true;
        // The format is remembered only after a successful save, so a failed one leaves the
        // project's earlier format in place.
        if (Formats->save(&image, options))
            (kind == OutputKind::hdr ? project.status().hdrSaveFormat : project.status().ldrSaveFormat) =
                options.formatId;
        else
            Messages::error(QObject::tr("Fehler beim Speichern! Datenträger voll oder schreibgeschützt?"), parent);
    }
}
