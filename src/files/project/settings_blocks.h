#pragma once

// The blocks of a project file that hold settings, alike in both bodies. Readers know the versions that have them.

#include "files/project/project_load.h"

namespace vlx {
class PanoramaBase;
class PanoramaOptions;
struct _panoconfig;
} // namespace vlx

namespace vlx::pap {

/// Takes over the options that the header carries.
void applyHeader(ProjectLoad& load);

void writeRenderBlock(BinaryWriter& out, const PanoramaBase& engine);
void readRenderBlock(ProjectLoad& load);

void readLocation(ProjectLoad& load);

/// Render scale, vignetting and distortion modes, the legacy values and the preset focal length.
void writeLensSettings(BinaryWriter& out, const _panoconfig& config);
void readLensSettings(ProjectLoad& load);

/// The size of everything between the header and the thumbnail.
size_t bytesBeforeThumbnail(const pano_header& header);

/// The thumbnail, the output settings and the render statistics.
void writeSummary(BinaryWriter& out, PanoramaProject& project);
void readSummary(BinaryReader& in, int version, SavePanoramaSettings& settings, RenderStats& stats);

/// The block that StoredPanoConfig::write() makes.
void readConfiguration(ProjectLoad& load);

void writeInteractiveData(BinaryWriter& out, const PanoramaOptions& options);
void readInteractiveData(ProjectLoad& load);

/// The strength of the exposure matching, the horizon option and the mask option.
void writeAlignmentOptions(BinaryWriter& out, const PanoramaOptions& options);
void readAlignmentOptions(ProjectLoad& load);

void writeWhiteBalance(BinaryWriter& out, const _panoconfig& config);
void readWhiteBalance(ProjectLoad& load);

} // namespace vlx::pap
