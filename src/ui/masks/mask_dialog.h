#pragma once

#include "photo/mask/mask.h"
#include "ui/masks/mask_brush.h"
#include "ui/source_view/image_editor_dialog.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

class ImageStrip;
class ScrollCanvasWidget;
class Ui_MaskDialog;
namespace vlx {
class MaskRenderer;
class PanoImage;
class PanoramaBase;
} // namespace vlx

/// Lets the user paint, in one or two panels, what of each source image must stay out of the panorama.
///
/// A panel paints into the alpha channel of a working copy, and stores the result as the image's mask when it leaves
/// that image. Cancel brings the earlier masks back; after OK the work images carry the new ones.
class MaskDialog : public ImageEditorDialog {
    Q_OBJECT

public:
    /// With a negative `rightIndex` the right panel starts empty.
    MaskDialog(QWidget* parent, vlx::PanoramaBase& panorama, int leftIndex, int rightIndex = -1);
    ~MaskDialog() override;

signals:
    /// On closing: the user wants the panorama aligned again, now that other features count.
    void realignmentRequested();

private:
    struct MaskPanel {
        ImageStrip* strip = nullptr;
        int startIndex = -1;
        int currentIndex = -1;
        std::shared_ptr<vlx::PanoImage> image; ///< shared when both panels show one image
        std::unique_ptr<vlx::MaskRenderer> renderer;
    };

    void begin() override;
    void finish(bool accepted) override;

    // Panels
    void setUpPanel(MaskPanel& panel, ImageStrip* strip, ScrollCanvasWidget* canvas, int startIndex);
    MaskPanel& otherThan(const MaskPanel& panel) { return &panel == &left_ ? right_ : left_; }
    void chooseImage(int index, MaskPanel& panel);
    void ChangeImage(int index, MaskPanel& panel);
    std::shared_ptr<vlx::PanoImage> maskedCopyOf(int index) const;
    void maskEdited(const MaskPanel& panel);
    void updateCrosshairPosition(const MaskPanel& panel, std::optional<vlx::_tpointd> position);
    void setDualView(bool dual);
    void divideSplitter(double leftShare);

    // Brush
    void setUpBrushControls();
    void updateBrush();

    // The masks of the images
    void storeMask(const MaskPanel& panel);
    void restoreMaskBackup();
    void applyMasksToWorkImages();
    void applyControlPointOption();
    void updateMaskedFeatures(bool all);

    // Commands; they act on a panel that shows an image.
    void connectCommands();
    void copyMask(MaskPanel& panel);
    void pasteMask(MaskPanel& panel);
    void loadMask(MaskPanel& panel);
    void saveMask(MaskPanel& panel);
    void fillMask(MaskPanel& panel);
    void deleteMask(MaskPanel& panel);

    static inline vlx::Mask maskClipboard;

    std::unique_ptr<Ui_MaskDialog> ui_;
    vlx::PanoramaBase& panorama_;
    vlx::MaskBrush brush_;
    MaskPanel left_;
    MaskPanel right_;
    std::map<int, vlx::Mask> maskBackups_; ///< by image: the mask that it had before it was first stored
    std::set<int> changedImages_;
};
