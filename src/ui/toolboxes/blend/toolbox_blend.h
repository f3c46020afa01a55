#pragma once

#include "ui/toolboxes/toolbox_base.h"

#include <QTimer>

#include <memory>

class Ui_blendWidget;

/// Width and position of the band in which the images of the current overlap of a single row are blended, and the
/// blending method of all its overlaps. The sliders only move the band; the blend itself waits until they rest.
class ToolboxBlend : public ToolboxBase {
    Q_OBJECT

public:
    explicit ToolboxBlend(ToolPageHost* dialog);
    ~ToolboxBlend() override;

    void onHide() override { blendIfPending(); }
    void readyClicked() override { blendIfPending(); }
    void resetClicked(ProjectView* /*window*/) override { blendTimer_.stop(); }
    void setOverlap(int /*overlap*/, bool /*scroll*/) override { blendIfPending(); }

private:
    void formUpdate(vlx::PanoramaProject* project) override;
    void placeBand(vlx::singlerow::Overlap& overlap, int columns);
    void showPercentages();
    void blendIfPending();
    void blend();
    void changeMethod(ProjectView* window, bool adaptive);

    std::unique_ptr<Ui_blendWidget> ui_;
    QTimer blendTimer_;
};
