/*
 * Edits the two values of an unsharp mask in a dialog: the constructor ties each bar and edit
 * field to one member of values_, and FormUpdate shows those members again.
 */
#include "filters/dialogs/dialogs.h"

#include "filters/dialogs/effect_dialog.h"
#include "ui_unsharp_mask_dialog.h"

namespace velfx {
namespace {

class FXDlg8 : public EffectDialog<UnsharpMask, Ui_FXDialog8> {
public:
    explicit FXDlg8(const _EffectRecord& record) : EffectDialog(record)
    {
        bind(
            form_.valueBar, form_.valueEdit, [this]() -> auto& { return values_.radius; });
        bind(
            form_.thresBar, form_.thresEdit, [this]() -> auto& { return values_.threshold; });
    }

private:
    void FormUpdate() override
    {
        // Shown without its fraction: a stored radius of 2.7 appears as 2.
        display(int(values_.radius), form_.valueBar, form_.valueEdit);
        display(values_.threshold, form_.thresBar, form_.thresEdit);
    }
};

} // namespace

bool DoParameters(const _EffectRecord& record, UnsharpMask& effect)
{
    return FXDlg8(record).edit(effect);
}

} // namespace velfx
