/*
 * Turns a project's save settings into ImageSaveOptions and writes the rendered panorama with
 * them. imageSaveOptions() picks the HDR or LDR half of the settings and has attachExif() add the
 * camera data; saveRenderedImage() adds the XMP packet and the progress display.
 */
#include "model/project/project_output.h"

#include "core/stream/stream_image.h"
#include "formats/exif/exif_info.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"

namespace vlx {

ImageSaveOptions imageSaveOptions(PanoramaProject& project, OutputKind kind)
{
    return imageSaveOptions(project, project.saveSettings(), kind);
}

ImageSaveOptions imageSaveOptions(PanoramaProject& project, const SavePanoramaSettings& settings, OutputKind kind)
{
    PanoramaBase& panorama = *project.panorama();
    const bool hdr = kind == OutputKind::hdr;

    ImageSaveOptions options;
    options.fileName = hdr ? settings.hdrFileName : settings.ldrFileName;
    options.formatId = hdr ? settings.hdrFormatID : settings.ldrFormatID;
    options.pixelType = hdr ? settings.hdrColorDepth : settings.ldrColorDepth;
    options.colorSpace = hdr ? settings.hdrColorspace : settings.ldrColorspace;
    options.dpi = float(settings.dpi);
    // This and the tone mapper are borrowed from the engine, which must outlive the options.
    options.colorManagement = panorama.colorManagement.get();
    options.tonemapper = &panorama.postProcess;
    options.silent = true;
    attachExif(panorama, settings.keepExif, options);
    return options;
}

void attachExif(PanoramaBase& panorama, bool keepExif, ImageSaveOptions& options)
{
    if (panorama.images.empty())
        return;
    LocationInformation& location = panorama.metadata.location;
    if (ExifInfo* sourceExif = panorama.images[0]->metadata.exif.get()) {
        if (keepExif) {
            // The first image's own record is passed on, not a copy, so the image must outlive the
            // options too. Without `keepExif` nothing is attached here.
            options.exif = sourceExif;
            location.insertGPSData(sourceExif);
        }
    } else {
        // `ownExif` keeps the new record alive, while `exif` merely points to it.
        options.ownExif = location.gpsOnlyExif();
        options.exif = options.ownExif.get();
    }
}

bool saveRenderedImage(PanoramaProject& project, OutputKind kind, bool interactive)
{
    // A rendered image must exist, as its size is read without a test.
    VxRenderer::StreamImage* image = project.panorama()->renderedImage.get();
    ImageSaveOptions options = imageSaveOptions(project, kind);
    options.xmp = project.panorama()->xmpPacket(image->width(), image->height());
    options.silent = !interactive;
    options.withProgress = interactive;
    // A failed save returns before the status is touched, so the format recorded there is that of
    // the last successful save.
    if (!Formats->save(image, options))
        return false;

    PanoramaStatus& status = project.status();
    (kind == OutputKind::hdr ? status.hdrSaveFormat : status.ldrSaveFormat) = options.formatId;
    return true;
}

} // namespace vlx
