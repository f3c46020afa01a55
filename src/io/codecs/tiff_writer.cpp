/*
 * Writes one or more images and their metadata through libtiff. beginImage() fills the fields of
 * the current directory, the caller may change them, and writeImage() adds the rows and finishes
 * the directory, so the next beginImage() starts a new one. EXIF and GPS directories go straight
 * into the file, and the image merely points to them.
 */
#include "io/codecs/tiff_file.h"

namespace vlx::io {

TiffWriter::TiffWriter(SaveJob& job, bool big) : job_(job), big_(big), tiff_(createTiff(job.file(), big)) {}

void TiffWriter::beginImage(bool withAlpha)
{
    // Strips hold about 256 KiB, and the added 1 guarantees a row in each: at 16000 bytes per row,
    // 262144 / 16000 + 1 gives 17 rows.
    constexpr size_t kStripBytes = 1 << 18;
    withAlpha_ = withAlpha;
    const SampleLayout layout{.depth = job_.pixelType(), .hasAlpha = withAlpha};
    set(TIFFTAG_IMAGEWIDTH, job_.width());
    set(TIFFTAG_IMAGELENGTH, job_.height());
    set(TIFFTAG_SAMPLESPERPIXEL, layout.samplesPerPixel());
    set(TIFFTAG_BITSPERSAMPLE, 8 * layout.bytesPerSample());
    set(TIFFTAG_SAMPLEFORMAT, isFloat(layout.depth) ? SAMPLEFORMAT_IEEEFP : SAMPLEFORMAT_UINT);
    set(TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    set(TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    set(TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    set(TIFFTAG_ROWSPERSTRIP, uint32_t(kStripBytes / layout.rowBytes(job_.width()) + 1));
    if (withAlpha) {
        const uint16_t kind = EXTRASAMPLE_UNASSALPHA;
        set(TIFFTAG_EXTRASAMPLES, 1, &kind);
    }
    writeMetadata();
}

void TiffWriter::writeMetadata()
{
    set(TIFFTAG_SOFTWARE, job_.record().programTitle);
    if (job_.resolution() > 0) {
        set(TIFFTAG_XRESOLUTION, job_.resolution());
        set(TIFFTAG_YRESOLUTION, job_.resolution());
        set(TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    }
    if (const Bytes profile = job_.profile(); !profile.empty())
        set(TIFFTAG_ICCPROFILE, uint32_t(profile.size()), profile.data());
    if (const std::string_view xmp = job_.xmp(); !xmp.empty())
        set(TIFFTAG_XMLPACKET, uint32_t(xmp.size()), xmp.data());

    const ExifDirectories exif = job_.exif();
    // Orientation and resolution are not copied, because they are set from the job and
    // beginImage() instead.
    for (const uint16_t tag :
         {TIFFTAG_IMAGEDESCRIPTION, TIFFTAG_MAKE, TIFFTAG_MODEL, TIFFTAG_DATETIME, TIFFTAG_ARTIST, TIFFTAG_COPYRIGHT})
        if (const auto value = exif.main.find(tag); value != exif.main.end())
            set(tag, value->second.text().c_str());
    appendDirectory(TIFFTAG_EXIFIFD, exif.photo);
    appendDirectory(TIFFTAG_GPSIFD, exif.gps);
}

/// libtiff writes only the tags that it knows, but it adds everything at the end of the file, so a directory can be
/// slipped in between.
void TiffWriter::appendDirectory(uint32_t pointerTag, const ExifDirectories::Directory& directory)
{
    if (directory.empty())
        return;
    OutputFile& file = job_.file();
    // Directories must begin at an even offset: a size of 1001 becomes 1002, while 1000 stays.
    const uint64_t offset = (file.device().size() + 1) / 2 * 2;
    file.seek(int64_t(offset));
    file.write(ExifDirectories::encodeDirectory(directory, offset, {std::endian::little, big_}));
    set(pointerTag, offset);
}

// Takes rows with the alpha choice of the last beginImage(), so that they have as many samples as
// the fields declare.
void TiffWriter::writeImage(RowSource& rows)
{
    // libtiff refuses to let a classic file pass 4 GB.
    for (int y = 0; y < job_.height(); ++y)
        require(TIFFWriteScanline(tiff_.get(), rows.samples(y, withAlpha_), y, 0) == 1, "cannot write");
    // Writes out the last strip and leaves an empty directory for a further image.
    require(TIFFWriteDirectory(tiff_.get()) == 1, "cannot write");
}

} // namespace vlx::io
