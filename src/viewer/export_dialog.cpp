/*
 * Lets the user edit the export options in a referenced record and the page path passed to `edit`.
 * The size boxes serve pixels and percent in turn; `winUnit` tells which pair of fields `showSize`
 * reads and `storeSize` writes. Size and start view may reach the record while the dialog is open,
 * whereas quality and path follow only once `accept` has let it close.
 */
#include "viewer/export_dialog.h"

#include "ui_export_dialog.h"
#include "viewer/viewer_settings.h"

#include <QFileDialog>
#include <QMessageBox>

namespace quorfx {

ExportDialog::ExportDialog(_AppletRecord& record)
    : QDialog(record.parent), ui_(std::make_unique<Ui_ExportDialog>()), record_(record)
{
    ui_->setupUi(this);
    ui_->qualityBox->setValue(record.jpeg.quality);
    // Set before the signal is connected, since the handler would store the size boxes before
    // `showSize` has filled them.
    ui_->unitBox->setCurrentIndex(record.winUnit != 0);
    ui_->viewButton->setEnabled(record.image && record.fovPreview && !record.documentMode);
    showSize();

    connect(ui_->unitBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int unit) {
        // `winUnit` must still hold the old unit here, or percent numbers would end up in the
        // pixel fields.
        storeSize();
        record_.winUnit = uint8_t(unit);
        showSize();
    });
    connect(ui_->fileEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        ui_->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
    });
    connect(ui_->browseButton, &QPushButton::clicked, this, &ExportDialog::browse);
    connect(ui_->viewButton, &QPushButton::clicked, this, &ExportDialog::pickStartView);

    adjustSize();
    record.ApplyDpiScale(this, /*move=*/false);
}

ExportDialog::~ExportDialog() = default;

bool ExportDialog::edit(QString& page)
{
    ui_->fileEdit->setText(page);
    if (exec() != Accepted)
        return false;
    page = pagePath(ui_->fileEdit->text());
    record_.jpeg.quality = uint16_t(ui_->qualityBox->value());
    storeSize();
    return true;
}

void ExportDialog::accept()
{
    const QString page = pagePath(ui_->fileEdit->text());
    // A page picked in the file dialog was confirmed there and is not asked about again. The paths
    // must match exactly: if `pagePath` added an ending, the question comes for the new name.
    if (page == confirmedPage_ || !QFile::exists(page) ||
        QMessageBox::question(this, windowTitle(), tr("Die Datei '%1' existiert bereits. Überschreiben?").arg(page)) ==
            QMessageBox::Yes)
        QDialog::accept();
}

void ExportDialog::showSize()
{
    const bool percent = record_.winUnit;
    // The maximum goes first, as a spin box limits what it is given: 800 pixels would become 100
    // under the percent maximum.
    for (QSpinBox* box : {ui_->widthBox, ui_->heightBox})
        box->setMaximum(percent ? 100 : 16384);
    ui_->widthBox->setValue(percent ? record_.winXPct : record_.winX);
    ui_->heightBox->setValue(percent ? record_.winYPct : record_.winY);
}

void ExportDialog::storeSize()
{
    (record_.winUnit ? record_.winXPct : record_.winX) = ui_->widthBox->value();
    (record_.winUnit ? record_.winYPct : record_.winY) = ui_->heightBox->value();
}

void ExportDialog::browse()
{
    const QString file =
        QFileDialog::getSaveFileName(this, windowTitle(), ui_->fileEdit->text(), tr("HTML-Seite (*.html *.htm)"));
    if (file.isEmpty())
        return;
    confirmedPage_ = file;
    ui_->fileEdit->setText(pagePath(file));
}

void ExportDialog::pickStartView()
{
    constexpr double usualHfov = 90;
    storeSize();
    AppletView view = record_.view;
    // Without a stored view, start in the middle: a span of 360 gives pan 180 and hfov 90, a span
    // of 60 gives pan 30 and hfov 60.
    if (view.hfov <= 0) {
        const double span = record_.hEnd - record_.hStart;
        view = {span / 2, (record_.vTop + record_.vBottom) / 2, std::min(usualHfov, span), view.minHfov, view.maxHfov};
    }
    // The preview changes a copy, so the record keeps its view when this returns false.
    if (record_.fovPreview(&record_, &view.pan, &view.tilt, &view.hfov, record_.winX, record_.winY, view.minHfov,
                           view.maxHfov, record_.colorManagement, record_.tonemapper))
        record_.view = view;
}

} // namespace quorfx
