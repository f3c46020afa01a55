#pragma once

#include <QDialog>
#include <QImage>

#include <memory>

class Ui_RotateDialog;

/// Asks for an angle, and shows `picture` turned clockwise by it.
class RotateDialog : public QDialog {
    Q_OBJECT

public:
    RotateDialog(QWidget* parent, QImage picture);
    ~RotateDialog() override;

    double Degree() const;
    /// False, too, at angles where cropping would leave too little.
    bool crops() const;

    void accept() override;

private:
    void updatePreview();

    std::unique_ptr<Ui_RotateDialog> ui_;
    QImage picture_;
};
