/*
 * Turns the state of a few buttons into an HDR mode, after showing them modally or, in unattended
 * operation, straight away as they were set up.
 */
#include "ui/toolboxes/hdr/hdr_mode_dialog.h"

#include "ui_hdr_mode_dialog.h"

#include "photo/options/global_config.h"
#include "ui/services/messages.h"

using namespace vlx;

HdrModeDialog::HdrModeDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui_hdrModeDialog>())
{
    ui_->setupUi(this);
}

HdrModeDialog::~HdrModeDialog() = default;

hdr::tHdrMode HdrModeDialog::ask(QWidget* parent)
{
    HdrModeDialog dialog(parent);
    if (Messages::unattended)
        return dialog.getSelectedMode();

    dialog.exec();
    // The cast carries the mode over by its number, so HdrStrategy has to number its values as
    // tHdrMode does.
    if (dialog.useAlways())
        globalConfig.hdrStrategy = HdrStrategy(dialog.getSelectedMode());
    return dialog.getSelectedMode();
}

hdr::tHdrMode HdrModeDialog::getSelectedMode() const
{
    if (ui_->tonemapButton->isChecked())
        return hdr::hdrMerge;
    return ui_->fusionButton->isChecked() ? hdr::hdrExposureFusion : hdr::hdrOff;
}

bool HdrModeDialog::useAlways() const
{
    return ui_->alwaysBox->isChecked();
}
