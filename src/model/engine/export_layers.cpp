/*
 * Writes the layers of a rendered panorama into one PSD, one multi-page TIFF or a row of numbered
 * TIFFs. For the two single files, a saver calls back for a record per layer; LayerSource answers
 * by having the engine render that layer into one shared canvas, whose lines the saver then reads.
 * The numbered TIFFs take the other direction: the engine drives and hands each finished layer to
 * a callback that saves it. The canvas exists only between InitRenderToFiles() and
 * ExitRenderToFiles(), which LayerSource ties to its own lifetime.
 */
#include "model/engine/export_layers.h"

#include "color/icc/color_management.h"
#include "core/io/file_operations.h"
#include "core/stream/stream_image.h"
#include "formats/host/image_formats.h"
#include "model/engine/engine_progress.h"
#include "model/engine/panorama_base.h"

#include <QObject>

namespace vlx {
namespace {

/// The wait cursor and the progress dialog, for the length of an export.
class ExportFeedback {
public:
    ExportFeedback()
    {
        PanoInterface->progressProcs.show(/*cancelAllowed=*/false);
        showStatus(QObject::tr("Bilder exportieren"));
    }
    ~ExportFeedback() { PanoInterface->progressProcs.closeProgress(); }

private:
    WaitCursor cursor_;
};

// Asked first by each export, because exportPixelType() reads source 0 and panorama() dereferences
// the rendered image.
bool hasLayers(const PanoramaBase& engine)
{
    return engine.renderedImage && engine.layerCount() > 0;
}

tPixelType exportPixelType(const PanoramaBase& engine)
{
    // The first source decides for all layers: 8 bits stay 8 bits, and every other type is written
    // with 16.
    return sourceImage(engine, 0).pixelType() == tPixelType::rgba8 ? tPixelType::rgba8 : tPixelType::rgba16;
}

/// Feeds a layered saver, pass after pass. Its callback has no context argument, so there is one source at a time.
class LayerSource {
public:
    /// Passes outside `firstLayerPass`..`lastLayerPass` show the finished panorama in place of every layer.
    LayerSource(PanoramaBase& engine, int firstLayerPass, int lastLayerPass)
        : canvas(engine.InitRenderToFiles(exportPixelType(engine), /*invertAlpha=*/true)), engine_(engine),
          firstLayerPass_(firstLayerPass), lastLayerPass_(lastLayerPass)
    {
        current = this;
    }
    ~LayerSource()
    {
        current = nullptr;
        engine_.ExitRenderToFiles();
    }

    // Valid only while a LayerSource lives, since `current` is null before and after.
    static void next(_FormatLayerRecord* record) { current->describeNext(*record); }

    /// Whether the saver's success stands. A file with a hole in it does not stay.
    bool confirm(bool saved, const std::wstring& path) const
    {
        // After a failed render the saver may still report success, as it went on reading the
        // canvas without the missing layer.
        if (saved && !complete_)
            tDeleteFileW(path);
        return saved && complete_;
    }

    // Declared before `engine_` and therefore initialised first, which is why its initialiser uses
    // the constructor's parameter and not the member.
    const _SimpleImage canvas;

private:
    _SimpleImage panorama() const
    {
        VxRenderer::StreamImage* image = engine_.renderedImage.get();
        return {image->width(), image->height(), image->pixelType(), image, getLineStreamImage, unlockLineStreamImage};
    }

    void describeNext(_FormatLayerRecord& record)
    {
        record = {};
        record.layerName = "";
        record.linePixelType = tPixelType::rgba8;
        // An empty record ends a pass. With three layers, calls one to three describe them, the
        // fourth returns the empty record, and the fifth starts the next pass at layer 0.
        if (layer_ == engine_.layerCount()) {
            layer_ = 0;
            ++pass_;
            return;
        }

        const bool rendersLayers = pass_ >= firstLayerPass_ && pass_ <= lastLayerPass_;
        // After the first failure nothing more is rendered, but records keep coming so that each
        // pass keeps its length; confirm() then answers false.
        if (rendersLayers && complete_)
            complete_ = engine_.RenderToFile(layer_);
        ++layer_;

        const _SimpleImage lines = rendersLayers ? canvas : panorama();
        record.layerWidth = lines.width;
        record.layerHeight = lines.height;
        record.layerGetLineProc = lines.getLine;
        record.layerUnlockLineProc = lines.unlockLine;
        record.layerImage = lines.image;
        record.linePixelType = lines.pixelType;
    }

    static inline LayerSource* current = nullptr;

    PanoramaBase& engine_;
    int firstLayerPass_;
    int lastLayerPass_;
    int pass_ = 0;
    int layer_ = 0;
    bool complete_ = true;
};

std::wstring withoutExtension(const std::wstring& path)
{
    // Searching for the slash as well keeps a dot in a folder name from being taken for an
    // extension: "a.b/pano" stays whole, while "a.b/pano.tif" becomes "a.b/pano".
    const size_t dot = path.find_last_of(L"./");
    return dot != std::wstring::npos && dot > 0 && path[dot] == L'.' ? path.substr(0, dot) : path;
}

} // namespace

double ExportLayers::estimatedFileSize(int pictures, double overhead) const
{
    if (engine_.images.empty())
        return 0;
    // `overhead` comes first so that the whole product is computed in double and large panoramas
    // do not overflow an int.
    return overhead * pictures * engine_.layoutWidth * engine_.layoutHeight * getBpp(exportPixelType(engine_));
}

bool ExportLayers::exportAsPSD(const std::wstring& path)
{
    if (!hasLayers(engine_))
        return false;

    const ExportFeedback feedback;
    ColorProfile profile = engine_.colorManagement->getLDRProfile();
    // Pass 0 gets the finished panorama for every layer, passes 1 and 2 the layers themselves.
    // Declared after the feedback, the source is destroyed first, so the canvas is released while
    // the dialog is still open.
    LayerSource source(engine_, /*firstLayerPass=*/1, /*lastLayerPass=*/2);
    return source.confirm(Formats->saveAsPSD(&source.canvas, path.c_str(), LayerSource::next, &profile,
                                             &engine_.internalCMS(), &engine_.postProcess),
                          path);
}

bool ExportLayers::exportAsMultilayerTIFF(const std::wstring& path)
{
    if (!hasLayers(engine_))
        return false;

    const ExportFeedback feedback;
    ColorProfile profile = engine_.colorManagement->getLDRProfile();
    // Every pass renders its layers, the first included, so the finished panorama is never handed
    // out here.
    LayerSource source(engine_, /*firstLayerPass=*/0, /*lastLayerPass=*/std::numeric_limits<int>::max());
    const _SimpleImage& page = source.canvas;
    return source.confirm(Formats->saveAsMultipleTIFF(page.width, page.height, page.pixelType, path.c_str(),
                                                      LayerSource::next, &profile, &engine_.internalCMS(),
                                                      &engine_.postProcess),
                          path);
}

bool ExportLayers::exportAsMultiTIFFs(const std::wstring& path)
{
    if (!hasLayers(engine_))
        return false;

    const ExportFeedback feedback;
    ColorProfile profile = engine_.colorManagement->getLDRProfile();
    int number = 0;
    const auto save = [&](const _SimpleImage& layer) {
        const std::wstring file = withoutExtension(path) + QString::asprintf("%02d.tif", ++number).toStdWString();
        return Formats->saveAsTIFF(&layer, file.c_str(), &profile, &engine_.internalCMS(), &engine_.postProcess);
    };
    return engine_.RenderToFiles(save, exportPixelType(engine_));
}

} // namespace vlx
