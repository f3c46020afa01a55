/*
 * Edits a single strength through one slider: moving it updates `values_` and the preview, Reset
 * returns to the strength the dialog opened with, and the caller's effect changes only on
 * acceptance.
 */
#include "filters/dialogs/dialogs.h"

#include "filters/dialogs/effect_dialog.h"
#include "ui_sharpen_dialog.h"

namespace velfx {
namespace {

class FXDlg2 : public EffectDialog<Sharpen, Ui_FXDialog2> {
public:
    explicit FXDlg2(const _EffectRecord& record) : EffectDialog(record)
    {
        onChange(form_.sharpenBar, &QSlider::valueChanged, [this] { values_.strength = form_.sharpenBar->value(); });
    }

private:
    void FormUpdate() override { display(values_.strength, form_.sharpenBar); }
};

} // namespace

bool DoParameters(const _EffectRecord& record, Sharpen& effect)
{
    return FXDlg2(record).edit(effect);
}

} // namespace velfx
