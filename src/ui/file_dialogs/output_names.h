#pragma once

#include <QString>

#include <string>

namespace vlx {
class PanoramaBase;
}

// The names of the two files of one panorama, told apart by "_ldr" and "_hdr". Folder and extension are kept.

/// "pano.tif" and "pano_ldr.tif" give "pano_hdr.tif".
QString generateHdrFilename(const QString& name);
/// "pano_hdr.tif" gives "pano.tif", and that gives "pano_ldr.tif".
QString generateLdrFilename(const QString& name);
QString removeHDR_LDRSuffix(const QString& name);

/// The first image's name without its folder and extension, and "_pano". Needs an image.
std::wstring suggestNameFromSource(const vlx::PanoramaBase* panorama);
