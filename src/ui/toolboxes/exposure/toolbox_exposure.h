#pragma once

#include "ui/toolboxes/toolbox_base.h"

#include <functional>
#include <memory>

class Ui_exposureWidget;
class QDoubleSpinBox;
class QSlider;
class QSpinBox;

/// Brightness and white balance of the whole panorama and of its current image.
class ToolboxExposure : public ToolboxBase {
    Q_OBJECT

public:
    explicit ToolboxExposure(ToolPageHost* dialog);
    ~ToolboxExposure() override;

    void onShow() override;
    void focusControl(vlx::tToolControl control) override;

private:
    /// Puts a value into the project and answers whose tables that outdates; see PanoramaBase::UpdateImgLUTs().
    using Store = std::function<int(vlx::PanoramaProject& project, double value)>;

    void connectSwitches();
    void connectPanoramaValues();
    void connectImageValues();
    void connectPercent(QSlider* bar, QSpinBox* box, const Store& store);
    void connectEV(QSlider* bar, QDoubleSpinBox* box, const Store& store);
    void change(ProjectView* window, const Store& store, double value);
    void showChange(ProjectView* window, int image, UpdateLevel level);

    void formUpdate(vlx::PanoramaProject* project) override;
    void showCurrentImage(vlx::PanoramaProject& project);

    std::unique_ptr<Ui_exposureWidget> ui_;
};
