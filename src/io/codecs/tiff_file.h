#pragma once

#include "io/adapter/load_job.h"
#include "io/adapter/save_job.h"

#include <tiffio.h>

#include <functional>

namespace vlx::io {

/// The photometric interpretation of a DNG image with all colours in every pixel.
constexpr uint16_t kLinearRaw = 34892;

/// An open libtiff handle that reports through return values only and prints nothing.
using TiffHandle = std::unique_ptr<TIFF, decltype(&TIFFClose)>;

TiffHandle openTiff(ByteView bytes);
/// Reads the job's file from memory where it holds it whole, else piece by piece as libtiff asks.
TiffHandle openTiff(const LoadJob& job);
TiffHandle createTiff(OutputFile& file, bool big);

/// The first image of a TIFF file.
class TiffReader {
public:
    /// Throws when the file is none. Hands resolution, EXIF data and XMP packet to the job.
    explicit TiffReader(LoadJob& job);

    /// A field with a single value, or the format's default for it.
    template <class T>
    T field(uint32_t tag) const
    {
        T value{};
        TIFFGetFieldDefaulted(tiff_.get(), tag, &value);
        return value;
    }
    /// Of a field that holds a counted block.
    ByteView block(uint32_t tag) const;

    bool isDng() const { return field<const uint8_t*>(TIFFTAG_DNGVERSION) != nullptr; }
    /// A container of sensor data, whose first image is a preview at best.
    bool isCameraRaw() const;
    int64_t width() const { return field<uint32_t>(TIFFTAG_IMAGEWIDTH); }
    int64_t height() const { return field<uint32_t>(TIFFTAG_IMAGELENGTH); }
    /// The layout in which readRows() delivers.
    const SampleLayout& layout() const { return layout_; }

    using RowSink = std::function<void(int y, const uint8_t* samples)>;
    /// From the top down. The size must have been checked.
    void readRows(const RowSink& sink);

private:
    std::optional<SampleLayout> plainLayout() const;
    void readScanlines(const RowSink& sink);
    void readBlocks(const RowSink& sink);
    void readConverted(const RowSink& sink);
    int bandHeight() const;

    ByteView head_; ///< the first bytes of the file, or all
    TiffHandle tiff_;
    bool isPlain_; ///< grey or RGB samples of a depth that the engine has
    SampleLayout layout_;
};

/// Writes the images of a TIFF file, one after the other, with the job's metadata.
class TiffWriter {
public:
    TiffWriter(SaveJob& job, bool big);

    /// Describes an uncompressed RGB image; fields can be changed and added before writeImage().
    void beginImage(bool withAlpha);
    void writeImage(RowSource& rows);

    template <class... Values>
    void set(uint32_t tag, Values... values)
    {
        require(TIFFSetField(tiff_.get(), tag, values...) == 1, "cannot set a TIFF field");
    }

private:
    void writeMetadata();
    void appendDirectory(uint32_t pointerTag, const ExifDirectories::Directory& directory);

    SaveJob& job_;
    bool big_;
    TiffHandle tiff_;
    bool withAlpha_ = false;
};

} // namespace vlx::io
