#pragma once

#include "color/tone/hdr_mode.h"

#include <QDialog>

#include <memory>

class Ui_hdrModeDialog;

/// Asks what is to become of the exposure brackets that were found among a panorama's images.
class HdrModeDialog : public QDialog {
    Q_OBJECT

public:
    explicit HdrModeDialog(QWidget* parent);
    ~HdrModeDialog() override;

    /// Runs the dialog; closing it answers as OK does. The choice becomes the program's strategy if the user wishes.
    static vlx::hdr::tHdrMode ask(QWidget* parent);

    vlx::hdr::tHdrMode getSelectedMode() const;
    bool useAlways() const;

private:
    std::unique_ptr<Ui_hdrModeDialog> ui_;
};
