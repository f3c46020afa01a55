#pragma once

#include "io/adapter/output_file.h"
#include "io/adapter/row_source.h"
#include "io/exif/exif_directories.h"

#include <memory>

namespace vlx::io {

/// One save as a codec sees it. The file replaces its target only when the codec returns without throwing.
class SaveJob {
public:
    /// `pixelTypes` are those that the format can hold; the nearest to the requested one is written.
    SaveJob(const _FormatRecord& record, uint32_t pixelTypes);

    const _FormatRecord& record() const { return record_; }
    OutputFile& file() { return file_; }
    int width() const { return record_.width; }
    int height() const { return record_.height; }
    tPixelType pixelType() const { return pixelType_; }

    RowSource& rows();
    /// True when the host asks for an alpha channel or the image is not opaque everywhere. May read all rows.
    bool needsAlpha();
    /// The host's next layer or page; null at the end of a pass. Release it before asking for the next one.
    std::unique_ptr<RowSource> nextLayer(bool alphaIsOpacity);

    /// Dots per inch; 0 when none is to be written.
    double resolution() const;
    /// The profile of the rows: a linear one for floating-point files. Empty for none.
    Bytes profile() const;
    /// The same as matrix and curve; sRGB when it has no such form.
    IccProfile colorSpace() const;
    std::string_view xmp() const { return record_.saveText ? record_.saveText : ""; }
    /// The source's EXIF data, changed to describe the new file; empty for none.
    ExifDirectories exif() const;

private:
    const _FormatRecord& record_;
    tPixelType pixelType_;
    OutputFile file_;
    std::optional<RowSource> rows_;
};

} // namespace vlx::io
