#pragma once

#include "geometry/projection_types.h"
#include "ui/source_view/image_editor_dialog.h"

#include <memory>
#include <vector>

class Ui_CropDialog;
namespace vlx {
class CropRenderer;
class PanoImage;
class PanoramaBase;
} // namespace vlx

/// Lets the user correct the image circles of a fisheye project. Edits go straight into the images; Cancel takes
/// them back, but keeps the circles that were detected on opening.
class CropDialog : public ImageEditorDialog {
    Q_OBJECT

public:
    CropDialog(QWidget* parent, vlx::PanoramaBase& panorama, int startIndex = 0);
    ~CropDialog() override;

private:
    void begin() override;
    void finish(bool accepted) override;

    void connectControls();
    void ChangeImage(int index);
    void UpdateControls();
    vlx::_CircularCrop shownCrop() const;
    /// For the image shown and, unless the user wants it alone, all others of its size.
    void setCrop(const vlx::_CircularCrop& crop);
    void restoreBackup();

    std::unique_ptr<Ui_CropDialog> ui_;
    vlx::PanoramaBase& panorama_;
    const int startIndex_;
    std::vector<vlx::_CircularCrop> backup_;
    std::unique_ptr<vlx::PanoImage> shownImage_;
    std::unique_ptr<vlx::CropRenderer> renderer_;
};
