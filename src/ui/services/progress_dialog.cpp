/*
 * Turns a click on Cancel, Escape or a close request into one path: ask if needed, then raise
 * Progress::Canceled. The dialog stays open, and the code that runs the operation has to see the
 * flag and close it.
 */
#include "ui/services/progress_dialog.h"

#include "ui/services/messages.h"
#include "ui/services/progress.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui_progress_dialog.h"

ProgressDialog::ProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui_ProgressDialog>())
{
    ui_->setupUi(this);
    dpiScale(this);
    // Comes after the scaling, so the fixed size is the scaled one, with room for the height that
    // the layout asks for.
    setFixedSize(minimumWidth(), std::max(minimumHeight(), sizeHint().height()));
}

// Defined here, where Ui_ProgressDialog is complete, as unique_ptr needs that to delete it.
ProgressDialog::~ProgressDialog() = default;

QProgressBar* ProgressDialog::progressBar() const
{
    return ui_->progressBar;
}

QPushButton* ProgressDialog::cancelButton() const
{
    return ui_->cancelButton;
}

void ProgressDialog::setStatus(const QString& text)
{
    ui_->statusLabel->setText(text);
}

void ProgressDialog::reject()
{
    // click() does nothing on a disabled button, so Escape has no effect when cancelling is not
    // allowed.
    ui_->cancelButton->click();
}

// setupUi() connects this slot by its name, so renaming it or the button breaks the link.
void ProgressDialog::on_cancelButton_clicked()
{
    if (!confirmCancel())
        return;
    Progress::Canceled = true;
    Progress::setStatusMsg(QObject::tr("Vorgang wird abgebrochen"));
    // Keeps a second click or Escape from asking again while the operation winds down.
    ui_->cancelButton->setEnabled(false);
}

bool ProgressDialog::confirmCancel()
{
    if (Progress::Type == Progress::askNothing)
        return true;
    const QString question = Progress::Type == Progress::askPlainly
                                 ? QObject::tr("Berechnung wirklich abbrechen?")
                                 : QObject::tr("Bei Abbruch werden die Einzelbilder wiederhergestellt.\n"
                                               "Alle Berechnungen am Panorama gehen verloren !\nWirklich abbrechen?");
    return Messages::ask(this, QObject::tr("Hinweis"), question, {.icon = QMessageBox::Warning}) == QMessageBox::Yes;
}
