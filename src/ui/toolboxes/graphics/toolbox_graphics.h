#pragma once

#include "ui/toolboxes/toolbox_base.h"

#include <memory>
#include <string>

class Ui_insertGraphicsWidget;

namespace vlx {
struct _LayerImage;
}

/// Inserts pictures into the panorama as overlay layers, and places the current one.
class ToolboxGraphics : public ToolboxBase {
    Q_OBJECT

public:
    explicit ToolboxGraphics(ToolPageHost* dialog);
    ~ToolboxGraphics() override;

    /// Puts a flat layer into the middle of the view. An empty path asks for a file.
    void addLayerFile(ProjectView* window, std::wstring path);

private:
    void connectPlacement();
    void buildLastUsedMenu();
    void moveToPole(ProjectView* window, double pitch);
    void changeLayerType(ProjectView* window, bool spherical);
    void layerChanged(ProjectView* window);

    void formUpdate(vlx::PanoramaProject* project) override;
    void showPlacement(const vlx::_LayerImage& layer, double greatestScale);

    std::unique_ptr<Ui_insertGraphicsWidget> ui_;
};
