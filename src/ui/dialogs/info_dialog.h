#pragma once

class QWidget;

namespace vlx {
class InputImage;
class PanoramaBase;
} // namespace vlx

/// Lists the properties of a panorama and its source files. The list can be copied to the clipboard.
void showPanoInfoDialog(QWidget* parent, const vlx::PanoramaBase& panorama);

/// Lists the properties and EXIF tags of one of the panorama's images.
void showPicInfoDialog(QWidget* parent, const vlx::InputImage& image, const vlx::PanoramaBase& panorama);
