#pragma once

#include "ui/toolboxes/toolbox_base.h"

#include <memory>

class Ui_alignWidget;

/// The offset between the two images of the current overlap of a single row or document.
class ToolboxAlign : public ToolboxBase {
    Q_OBJECT

public:
    explicit ToolboxAlign(ToolPageHost* dialog);
    ~ToolboxAlign() override;

    void focusControl(vlx::tToolControl control) override;

private:
    void formUpdate(vlx::PanoramaProject* project) override;

    std::unique_ptr<Ui_alignWidget> ui_;
};
