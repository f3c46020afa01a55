#pragma once

#include "ui/toolboxes/tone/tone_page.h"

#include <memory>

class Ui_hdrWidget;

/// Chooses how bracketed exposures are combined, by opening the tone-mapping section, the fusion section or
/// neither, and edits the parameters of both. Cancel and Reset leave the mode as it is.
class ToolboxHDR : public TonePage {
    Q_OBJECT

public:
    explicit ToolboxHDR(ToolPageHost* dialog);
    ~ToolboxHDR() override;

    void onShow() override;

private:
    void formUpdate(vlx::PanoramaProject* project) override;
    ppCategories offeredCategories(const vlx::PanoramaBase& engine) const override;
    void writePreset(PresetFile& file, const vlx::PanoramaBase& engine, ppCategories categories) const override;
    UpdateLevel readPreset(const PresetFile& file, vlx::PanoramaBase& engine) override;
    void sliderMoved(ProjectView* window, const ToneSlider& slider, double position) override;

    void addModeSection(AccordionButton* header, QWidget* content, AccordionButton* rival);
    void followHeaders();
    void enableFusionSliders(const vlx::hdr::tHdrPPOptions& options);
    void updateInfoLabel(const vlx::PanoramaBase& engine);

    std::unique_ptr<Ui_hdrWidget> ui_;
};
