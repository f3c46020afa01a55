#pragma once

class QWidget;
namespace vlx {
class PanoramaProject;
namespace VxRenderer {
class StreamImage;
}
} // namespace vlx

/// Asks for the output files and writes `image` to them, with the colours and metadata of the project's panorama.
/// The project's own planned outputs stay as they are. Failures are reported.
void saveProjection(QWidget* parent, vlx::VxRenderer::StreamImage& image, vlx::PanoramaProject& project);
