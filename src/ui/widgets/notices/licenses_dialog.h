#pragma once

#include <QDialog>

#include <memory>

class Ui_LicensesDialog;

/// Lists the works that the program builds on. A click on a title opens its licence and closes any other.
class LicensesDialog : public QDialog {
    Q_OBJECT

public:
    explicit LicensesDialog(QWidget* parent = nullptr);
    ~LicensesDialog() override;

private slots:
    void on_licenseBrowser_anchorClicked(const QUrl& url);

private:
    void showPage();

    std::unique_ptr<Ui_LicensesDialog> ui_;
    QString openKey_;
};
