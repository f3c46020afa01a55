#pragma once

#include "color/tone/hdr_pp_options.h"
#include "ui/toolboxes/presets/preset_folder.h"
#include "ui/toolboxes/tone/pp_category.h"
#include "ui/toolboxes/toolbox_base.h"

class DoubleSliderSpinBox;
class QGridLayout;
class QLabel;
struct ToneSlider;
namespace vlx {
class PanoramaBase;
}

/// What the HDR page and the post-processing page share: sliders on the active panorama's tone options, a copy of
/// those for Cancel, and presets.
class TonePage : public ToolboxBase {
    Q_OBJECT

public:
    void updateStyle() override;
    void onShow() override;
    bool okClicked(ProjectView* window) override;
    void cancelClicked(ProjectView* window) override;
    void resetClicked(ProjectView* window) override;
    void loadButtonClicked() override;
    void saveButtonClicked() override;

    /// False when the file could not be written.
    bool saveSetting(const QString& name, ppCategories categories);
    /// False, and nothing changed, for a preset that is missing or unreadable.
    bool loadSetting(const QString& name);

protected:
    TonePage(ToolPageHost* dialog, const QString& presetFolder);

    /// The categories that can be saved.
    virtual ppCategories offeredCategories(const vlx::PanoramaBase& engine) const = 0;
    virtual void writePreset(PresetFile& file, const vlx::PanoramaBase& engine, ppCategories categories) const = 0;
    /// Returns how much of the preview has to be redone.
    virtual UpdateLevel readPreset(const PresetFile& file, vlx::PanoramaBase& engine) = 0;

    /// Stores a slider's position and shows the effect.
    virtual void sliderMoved(ProjectView* window, const ToneSlider& slider, double position);

    /// Appends rows to the grid: a caption with a line, or the sliders of a category, or `count` of them.
    void addHeading(QGridLayout* grid, const QString& caption);
    void addSliders(QGridLayout* grid, ppCategory category, size_t first = 0, size_t count = SIZE_MAX);
    void addLightAndColor(QGridLayout* grid);

    /// A section that starts closed.
    void addClosedSection(AccordionButton* header, QWidget* content);

    /// Lets Tab run through the page from top to bottom.
    void chainTabOrder();

    void showSliders(const vlx::hdr::tHdrPPOptions& options);
    void enableSlider(float vlx::hdr::tHdrPPOptions::*field, bool enabled);

    /// Stops the live preview, whose threads read the options and the tone mapper, and hands out the options.
    static vlx::hdr::tHdrPPOptions& optionsToEdit(ProjectView* window);

    /// Rebuilds the tone mapper and repaints view and overviews.
    static void showEffect(ProjectView* window, UpdateLevel level);

private:
    struct Row {
        const ToneSlider* slider;
        QLabel* label;
        DoubleSliderSpinBox* control;
    };

    PresetFolder presets_;
    std::vector<Row> rows_;
    std::vector<QWidget*> headings_;
    vlx::hdr::tHdrPPOptions userParamsBackup_;
};
