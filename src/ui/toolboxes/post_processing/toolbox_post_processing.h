#pragma once

#include "ui/toolboxes/tone/tone_page.h"
#include "ui/widgets/tone/curve_channel.h"

#include <memory>

class QAbstractButton;
class Ui_ppWidget;

/// Edits the finishing of a panorama that is applied anew at every render: tone mapping, light and colour, tone
/// curves and colour balance.
class ToolboxPostProcessing : public TonePage {
    Q_OBJECT

public:
    /// The section to open.
    enum class tPPMode { basics, curves, colors, toneMapping, closed };

    explicit ToolboxPostProcessing(ToolPageHost* dialog);
    ~ToolboxPostProcessing() override;

    static bool tonemappingAvailable(const vlx::PanoramaBase& engine);

    /// The basics stand in for tone mapping where there is none. `closed` leaves the tone-mapping section alone.
    void setMode(tPPMode mode);

    void onShow() override;
    void resetClicked(ProjectView* window) override;

private:
    /// A curve with the button that chooses it.
    struct Curve {
        QAbstractButton* button;
        vlx::hdr::CurvePoints vlx::hdr::tHdrPPOptions::*points;
    };

    void formUpdate(vlx::PanoramaProject* project) override;
    ppCategories offeredCategories(const vlx::PanoramaBase& engine) const override;
    void writePreset(PresetFile& file, const vlx::PanoramaBase& engine, ppCategories categories) const override;
    UpdateLevel readPreset(const PresetFile& file, vlx::PanoramaBase& engine) override;

    /// A double click on a curve's button straightens that curve.
    bool eventFilter(QObject* watched, QEvent* event) override;

    void setUpSections();
    void setUpCurveEditor();
    void showCurve(const vlx::hdr::tHdrPPOptions& options);

    std::unique_ptr<Ui_ppWidget> ui_;
    std::array<Curve, 4> curves_{}; ///< in the order of the editor's channel numbers
    CurveChannel edited_;           ///< the editor's copy of the chosen curve
};
