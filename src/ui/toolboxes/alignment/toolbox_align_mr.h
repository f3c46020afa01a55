#pragma once

#include "ui/toolboxes/toolbox_base.h"

#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>

class Ui_alignMrWidget;
class QDoubleSpinBox;
class SliderPopupLabel;

namespace vlx {
class InputImage;
struct ImagePlacement;
} // namespace vlx

/// Orientation and viewpoint correction of the current image of a multi-row panorama. An angle takes effect after
/// a pause, so that the preview does not follow every digit.
class ToolboxAlignMr : public ToolboxBase {
    Q_OBJECT

public:
    explicit ToolboxAlignMr(ToolPageHost* dialog);
    ~ToolboxAlignMr() override;

    void updateStyle() override;
    void onHide() override { applyPendingEdits(); }
    void readyClicked() override;
    void resetClicked(ProjectView* window) override;
    void setOverlap(int /*overlap*/, bool /*scroll*/) override { applyPendingEdits(); }
    void focusControl(vlx::tToolControl control) override;

private:
    struct Field {
        vlx::tToolControl control;
        SliderPopupLabel* label;
        QDoubleSpinBox* box;
        double& (*valueIn)(vlx::ImagePlacement&);

        bool isViewpoint() const { return control >= ToolControl::viewpointYaw; }
    };

    void formUpdate(vlx::PanoramaProject* project) override;
    void fieldEdited(ProjectView* window, const Field& field, double value);
    void applyPendingEdits();

    std::unique_ptr<Ui_alignMrWidget> ui_;
    std::vector<Field> fields_;

    QTimer pause_;
    std::map<const Field*, double> pendingEdits_;
    ProjectView* pendingWindow_ = nullptr;
    QPointer<QWidget> pendingWidget_;         ///< null once the pending window has closed
    vlx::InputImage* pendingImage_ = nullptr; ///< may be gone
};
