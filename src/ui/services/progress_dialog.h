#pragma once

#include <QDialog>

#include <memory>

class QProgressBar;
class Ui_ProgressDialog;

/// A bar, a status line and a button that sets Progress::Canceled. The user cannot close it: Escape and the window
/// manager's close request act as that button does.
class ProgressDialog : public QDialog {
    Q_OBJECT

public:
    explicit ProgressDialog(QWidget* parent);
    ~ProgressDialog() override;

    QProgressBar* progressBar() const;
    QPushButton* cancelButton() const;
    void setStatus(const QString& text);

    void reject() override;

private slots:
    void on_cancelButton_clicked();

private:
    bool confirmCancel();

    std::unique_ptr<Ui_ProgressDialog> ui_;
};
