#pragma once

#include "formats/camera/cam_db.h"

#include <QDialog>

class Ui_CamEditDialog;

/// Edits one camera record. An EXIF identity that the record has already cannot be changed.
class CamEditDialog : public QDialog {
    Q_OBJECT

public:
    CamEditDialog(QWidget* parent, const vlx::_digicam& camera);
    ~CamEditDialog() override;

    vlx::_digicam camera() const;

    /// Reports the first invalid field instead, if there is one.
    void accept() override;

private:
    std::unique_ptr<Ui_CamEditDialog> ui_;
};

/// Makes `cameras` the program's database and saves it. The user is told when their own file cannot be written.
void storeCameras(std::vector<vlx::_digicam> cameras, QWidget* parent);
