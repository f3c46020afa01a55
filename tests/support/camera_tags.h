#pragma once

#include "formats/exif/exif_info.h"

namespace vlx::test {

/// The camera and focal-length tags of a photograph; only their values count. 0 leaves a focal length out.
inline ExifInfo cameraTags(const char* make, const char* model, unsigned focalTenths, unsigned equivalent)
{
    ExifInfo exif;
    const unsigned none[6]{}, focal[6]{focalTenths, 10}, focal35[6]{equivalent};
    exif.addExifTag(ExifTag::make, "Make", make, none);
    exif.addExifTag(ExifTag::model, "Model", model, none);
    if (focalTenths != 0)
        exif.addExifTag(ExifTag::focalLength, "FocalLength", "", focal);
    if (equivalent != 0)
        exif.addExifTag(ExifTag::focalLength35mm, "FocalLengthIn35mmFilm", "", focal35);
    return exif;
}

} // namespace vlx::test
