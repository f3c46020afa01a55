/*
 * Describes TIFF and BigTIFF as formats and connects their jobs to TiffReader and TiffWriter. Both
 * share the loader and the options dialog; they differ in the file variant written and in that
 * plain TIFF can also save layers as pages. For each image the writer needs beginImage(), then
 * additional fields, then writeImage().
 */
#include "io/codecs/codecs.h"
#include "io/codecs/save_options.h"
#include "io/codecs/tiff_file.h"

namespace vlx::io {

namespace {

void load(LoadJob& job)
{
    TiffReader reader(job);
    // Without this check, a preview or bare sensor data would be loaded as if it were the picture.
    require(!reader.isCameraRaw(), "a RAW file");
    job.setProfile(reader.block(TIFFTAG_ICCPROFILE));
    if (job.begin(reader.width(), reader.height(), reader.layout().depth))
        reader.readRows([&](int y, const uint8_t* samples) { job.putRow(y, samples, reader.layout()); });
}

void setCompression(TiffWriter& writer, const SaveJob& job)
{
    const TiffCompression method = tiffCompression(job.record());
    if (method == TiffCompression::none)
        return;
    writer.set(TIFFTAG_COMPRESSION, method == TiffCompression::lzw ? COMPRESSION_LZW : COMPRESSION_ADOBE_DEFLATE);
    // The predictor belongs to the LZW and deflate codecs, so libtiff knows the field only once
    // the compression is set. Floating-point samples need a variant of their own.
    writer.set(TIFFTAG_PREDICTOR, isFloat(job.pixelType()) ? PREDICTOR_FLOATINGPOINT : PREDICTOR_HORIZONTAL);
}

template <bool big>
void save(SaveJob& job)
{
    TiffWriter writer(job, big);
    writer.beginImage(job.needsAlpha());
    setCompression(writer, job);
    writer.writeImage(job.rows());
}

void savePages(SaveJob& job)
{
    TiffWriter writer(job, /*big=*/false);
    int pages = 0;
    while (const std::unique_ptr<RowSource> page = job.nextLayer(/*alphaIsOpacity=*/true)) {
        writer.beginImage(/*withAlpha=*/true);
        setCompression(writer, job);
        writer.set(TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        writer.set(TIFFTAG_PAGENUMBER, pages++, /*of an unknown number*/ 0);
        writer.writeImage(*page);
    }
    // A file without any page would have no image directory.
    require(pages > 0, "there are no pages");
}

} // namespace

const Format kTiff{
    .name = "Tagged Image File Format (TIFF)",
    .filter = "TIFF (*.tif;*.tiff)|*.tif;*.tiff",
    .pixelTypes = kAllDepths,
    .writesExif = true,
    .writesResolution = true,
    .writesLayers = true,
    .readsInParts = true,
    .load = load,
    .save = save<false>,
    .savePages = savePages,
    .editOptions = editTiffOptions,
};

const Format kBigTiff{
    .name = "BigTIFF",
    .filter = "BigTIFF (*.tif;*.tiff)|*.tif;*.tiff",
    .pixelTypes = kAllDepths,
    .writesExif = true,
    .writesResolution = true,
    .readsInParts = true,
    .load = load,
    .save = save<true>,
    .editOptions = editTiffOptions,
};

} // namespace vlx::io
