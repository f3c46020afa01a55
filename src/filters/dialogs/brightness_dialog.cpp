/*
 * Lets the user set brightness, contrast and gamma, each by slider or number box. Either control
 * writes into the dialog's `values_`, after which FormUpdate brings its partner into line. The
 * caller's effect changes only on acceptance.
 */
#include "filters/dialogs/dialogs.h"

#include "filters/dialogs/effect_dialog.h"
#include "ui_brightness_dialog.h"

namespace velfx {
namespace {

class FXDlg7 : public EffectDialog<BrightnessContrast, Ui_FXDialog7> {
public:
    explicit FXDlg7(const _EffectRecord& record) : EffectDialog(record)
    {
        bind(
            form_.brightBar, form_.brightEdit, [this]() -> auto& { return values_.brightness; });
        bind(
            form_.contrastBar, form_.contrastEdit, [this]() -> auto& { return values_.contrast; });
        onChange(form_.gammaBar, &QSlider::valueChanged,
                 [this] { values_.gamma = float(form_.gammaBar->value()) / 100; });
        onChange(form_.gammaEdit, qOverload<double>(&QDoubleSpinBox::valueChanged),
                 [this] { values_.gamma = float(form_.gammaEdit->value()); });
    }

private:
    void FormUpdate() override
    {
        display(values_.brightness, form_.brightBar, form_.brightEdit);
        display(values_.contrast, form_.contrastBar, form_.contrastEdit);
        // Going through whole hundredths keeps the comparison in display() exact: a float gamma of
        // 1.1 widens to about 1.10000002 and would differ from the box's 1.1, while 110 / 100.0
        // equals it.
        const int hundredths = qRound(values_.gamma * 100);
        display(hundredths, form_.gammaBar);
        display(hundredths / 100.0, form_.gammaEdit);
    }
};

} // namespace

bool DoParameters(const _EffectRecord& record, BrightnessContrast& effect)
{
    return FXDlg7(record).edit(effect);
}

} // namespace velfx
