/*
 * Edits input range, output range and gamma for one channel at a time, beside a histogram of the
 * record's image. One set of controls serves four slots of values: the channel list decides which
 * slot slot() picks, and both the change handlers and FormUpdate go through it. Switching channels
 * therefore changes no levels, it only shows another slot.
 */
#include "filters/dialogs/dialogs.h"

#include "filters/dialogs/effect_dialog.h"
#include "filters/effects/tone_table.h"
#include "ui_levels_dialog.h"

namespace velfx {
namespace {

class FXDlg4 : public EffectDialog<Levels, Ui_FXDialog4> {
public:
    explicit FXDlg4(const _EffectRecord& record) : EffectDialog(record)
    {
        form_.outBar->SetDown(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Counted once on opening; later changes of the values do not recount it.
        form_.histogram->counts = doHistogram(record);
        QApplication::restoreOverrideCursor();

        onChange(form_.channelBox, qOverload<int>(&QComboBox::currentIndexChanged),
                 [this] { values_.channel = form_.channelBox->currentIndex(); });
        bindRange(form_.inBar, form_.inLowEdit, form_.inHiEdit, values_.inLow, values_.inHi);
        bindRange(form_.outBar, form_.outLowEdit, form_.outHiEdit, values_.outLow, values_.outHi);
        onChange(form_.gammaEdit, qOverload<double>(&QDoubleSpinBox::valueChanged),
                 [this] { values_.gamma[slot()] = form_.gammaEdit->value(); });
        onChange(form_.gammaBar, &QSlider::valueChanged, [this] {
            // The inverse of the formula in FormUpdate: position 0 gives 0.1, 100 gives 1 and 200
            // gives 10.
            values_.gamma[slot()] = std::pow(10, double(form_.gammaBar->value()) / stepsPerDecade - 1);
        });
    }

private:
    using Slots = std::array<int32_t, 4>;

    /// The gamma slider is logarithmic, from 0.1 to 10.
    static constexpr int stepsPerDecade = 100;

    /// The list puts "all channels" first, the values put the master last.
    int slot() const { return values_.channel >= 1 && values_.channel <= 3 ? values_.channel - 1 : masterSlot; }

    void bindRange(THiLoBar* bar, QSpinBox* lowBox, QSpinBox* highBox, Slots& low, Slots& high)
    {
        // The references point into `values_`, which is assigned in place and lives as long as the
        // dialog. The slot is looked up at each change, so the binding follows the channel.
        bind(
            lowBox, [ this, &low ]() -> auto& { return low[slot()]; });
        bind(
            highBox, [ this, &high ]() -> auto& { return high[slot()]; });
        onChange(bar, &THiLoBar::changed, [this, bar, &low, &high] {
            low[slot()] = bar->lo();
            high[slot()] = bar->hi();
        });
    }

    void showRange(THiLoBar* bar, QSpinBox* lowBox, QSpinBox* highBox, const Slots& low, const Slots& high)
    {
        display(low[slot()], lowBox);
        display(high[slot()], highBox);
        bar->SetPositionLo(low[slot()]);
        bar->SetPositionHi(high[slot()]);
    }

    void FormUpdate() override
    {
        form_.channelBox->setCurrentIndex(values_.channel);
        showRange(form_.inBar, form_.inLowEdit, form_.inHiEdit, values_.inLow, values_.inHi);
        showRange(form_.outBar, form_.outLowEdit, form_.outHiEdit, values_.outLow, values_.outHi);
        display(values_.gamma[slot()], form_.gammaEdit);
        // Rounding loses precision: a typed gamma of 2 puts the slider at 130, which alone would
        // mean about 1.995. The typed value survives because slider signals are ignored during a
        // refresh.
        display(qRound((std::log10(values_.gamma[slot()]) + 1) * stepsPerDecade), form_.gammaBar);

        // The slot is compared, not the list index: list entry 2 is slot 1 and shows green.
        form_.histogram->SetRed(slot() == 0);
        form_.histogram->SetGreen(slot() == 1);
        form_.histogram->SetBlue(slot() == 2);
        form_.histogram->SetGray(slot() == masterSlot);
    }
};

} // namespace

bool DoParameters(const _EffectRecord& record, Levels& effect)
{
    return FXDlg4(record).edit(effect);
}

} // namespace velfx
