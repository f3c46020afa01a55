/*
 * Edits the three colour shifts of one tone range at a time through a single set of sliders and
 * boxes. The radio buttons store the range in `values_.toneRange`, and the refresh that follows
 * loads that range's shifts into the controls. Shifts of the other ranges stay in `values_`
 * meanwhile.
 */
#include "filters/dialogs/dialogs.h"

#include "filters/dialogs/effect_dialog.h"
#include "ui_colour_balance_dialog.h"

namespace velfx {
namespace {

class FXDlg3 : public EffectDialog<ColourBalance, Ui_FXDialog3> {
public:
    explicit FXDlg3(const _EffectRecord& record) : EffectDialog(record)
    {
        for (int i = 0; i < 3; ++i) {
            bind(
                bars_[i], boxes_[i], [ this, i ]() -> auto& { return shownShifts()[i]; });
            onChange(ranges_[i], &QRadioButton::clicked, [this, i] { values_.toneRange = i; });
        }
        onChange(form_.brightBox, &QCheckBox::toggled,
                 [this] { values_.keepBrightness = form_.brightBox->isChecked(); });
    }

private:
    // Any value besides 0 and 1 counts as highlights, so a stored 7 gives 2 and still indexes the
    // three-element arrays within bounds.
    int shownRange() const { return values_.toneRange == 0 || values_.toneRange == 1 ? values_.toneRange : 2; }

    ColourBalance::Shifts& shownShifts()
    {
        return *std::array{&values_.shadow, &values_.midtone, &values_.highlight}[shownRange()];
    }

    void FormUpdate() override
    {
        for (int i = 0; i < 3; ++i)
            display(shownShifts()[i], bars_[i], boxes_[i]);
        ranges_[shownRange()]->setChecked(true);
        form_.brightBox->setChecked(values_.keepBrightness);
    }

    /// No shift at all, where the other dialogs return to what they opened with.
    ColourBalance resetValues() const override { return {}; }

    // The base constructor has run setupUi by now, so the widgets exist before these pointers are
    // copied.
    const std::array<QSlider*, 3> bars_{form_.redBar, form_.greenBar, form_.blueBar};
    const std::array<QSpinBox*, 3> boxes_{form_.redEdit, form_.greenEdit, form_.blueEdit};
    const std::array<QRadioButton*, 3> ranges_{form_.shadowRadio, form_.mediumRadio, form_.lightRadio};
};

} // namespace

bool DoParameters(const _EffectRecord& record, ColourBalance& effect)
{
    return FXDlg3(record).edit(effect);
}

} // namespace velfx
