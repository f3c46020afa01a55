#pragma once

#include "ui/toolboxes/toolbox_base.h"

#include <memory>

class Ui_horizonWidget;

/// Turns the whole panorama, in addition to what the mouse does in the horizon mode.
class ToolboxHorizon : public ToolboxBase {
    Q_OBJECT

public:
    explicit ToolboxHorizon(ToolPageHost* dialog);
    ~ToolboxHorizon() override;

    /// An imported panorama has its pixels levelled only now.
    void readyClicked() override;

private:
    void formUpdate(vlx::PanoramaProject* project) override;

    std::unique_ptr<Ui_horizonWidget> ui_;
};
