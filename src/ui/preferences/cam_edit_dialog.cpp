/*
 * Fills a form from one camera record and hands the edited record back through camera(). The
 * stacked pages follow the input mode, and accept() lets the dialog close only when the record
 * passes its checks. The dialog itself stores nothing: storeCameras is the separate step that puts
 * a whole list into the shared database.
 */
#include "ui/preferences/cam_edit_dialog.h"

#include "ui/services/messages.h"
#include "ui/widgets/appearance/tool_window.h"
#include "ui_cam_edit_dialog.h"

using namespace vlx;

namespace {

/// Tabs separate the columns of the database file.
std::string storedText(const QLineEdit* edit)
{
    // The constructor reads the names as Latin-1 too; characters outside that set do not survive.
    return edit->text().replace('\t', ' ').toLatin1().toStdString();
}

} // namespace

CamEditDialog::CamEditDialog(QWidget* parent, const _digicam& camera)
    : QDialog(parent, toolWindowFlags), ui_(std::make_unique<Ui_CamEditDialog>())
{
    ui_->setupUi(this);
    resize(width(), heightForWidth(width())); // the banner wraps
    ui_->makeEdit->setText(QString::fromLatin1(camera.makeName.c_str()));
    ui_->modelEdit->setText(QString::fromLatin1(camera.modelName.c_str()));
    ui_->eMakeEdit->setText(QString::fromLatin1(camera.exifMake.c_str()));
    ui_->eModelEdit->setText(QString::fromLatin1(camera.exifModel.c_str()));
    ui_->eMakeEdit->setEnabled(camera.exifMake.empty());
    ui_->eModelEdit->setEnabled(camera.exifModel.empty());
    ui_->minEdit->setValue(camera.focalMin);
    ui_->maxEdit->setValue(camera.focalMax);
    ui_->min35Edit->setValue(camera.focal35Min);
    ui_->max35Edit->setValue(camera.focal35Max);
    ui_->factorEdit->setValue(camera.cropFactor);
    // An index that the box does not offer leaves the form's own choice standing. The page is then
    // set by hand, as no signal is connected yet.
    if (camera.inputMode >= 0 && camera.inputMode < ui_->inputBox->count())
        ui_->inputBox->setCurrentIndex(camera.inputMode);
    ui_->stackedWidget->setCurrentIndex(ui_->inputBox->currentIndex());

    // Connected last, so that a stored crop factor survives the opening.
    connect(ui_->inputBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int mode) {
        ui_->stackedWidget->setCurrentIndex(mode);
        // A real focal length of 7 mm and an equivalent of 28 mm give a factor of 4. A 1 in either
        // edit leaves the factor alone. The division relies on minEdit not admitting 0.
        if (mode == _digicam::fromCropFactor && ui_->minEdit->value() != 1 && ui_->min35Edit->value() != 1)
            ui_->factorEdit->setValue(ui_->min35Edit->value() / ui_->minEdit->value());
    });
}

CamEditDialog::~CamEditDialog() = default;

// Reads all the fields whatever the input mode, so numbers entered for another mode are kept in
// the record.
_digicam CamEditDialog::camera() const
{
    return {.makeName = storedText(ui_->makeEdit),
            .modelName = storedText(ui_->modelEdit),
            .exifMake = storedText(ui_->eMakeEdit),
            .exifModel = storedText(ui_->eModelEdit),
            .focalMin = ui_->minEdit->value(),
            .focalMax = ui_->maxEdit->value(),
            .focal35Min = ui_->min35Edit->value(),
            .focal35Max = ui_->max35Edit->value(),
            .cropFactor = ui_->factorEdit->value(),
            .inputMode = ui_->inputBox->currentIndex()};
}

void CamEditDialog::accept()
{
    // The spin boxes enforce the other bounds.
    constexpr double shortestEquivalent = 10;
    constexpr double longestReal = 500;

    const _digicam entered = camera();
    // The focal limits count only in the mode that works from them; in another mode such numbers
    // do not keep the dialog open.
    const bool byRatio = entered.inputMode == _digicam::fromFocalRatio;
    const QString equivalent =
        tr("Für das Brennweitenäquivalent der Kamera sind nur Werte zwischen 10 mm und 2000 mm erlaubt!");
    const QString real = tr("Für die Brennweite der Digitalkamera sind nur Werte zwischen 1 mm und 500 mm erlaubt!");
    const QString identity = tr("Die Felder für die EXIF-Kennung dürfen nicht leer sein!");
    // The order of the rows decides which error is reported first. An EXIF field that the
    // constructor disabled cannot fail here, because it is disabled only when it is filled.
    const std::tuple<bool, QWidget*, QString> checks[] = {
        {entered.makeName.empty(), ui_->makeEdit, tr("Das Feld für die Herstellerbezeichnung darf nicht leer sein!")},
        {entered.modelName.empty(), ui_->modelEdit, tr("Das Feld für die Modellbezeichnung darf nicht leer sein!")},
        {byRatio && entered.focal35Min < shortestEquivalent, ui_->min35Edit, equivalent},
        {byRatio && entered.focal35Max < shortestEquivalent, ui_->max35Edit, equivalent},
        {byRatio && entered.focalMin > longestReal, ui_->minEdit, real},
        {byRatio && entered.focalMax > longestReal, ui_->maxEdit, real},
        {entered.exifMake.empty(), ui_->eMakeEdit, identity},
        {entered.exifModel.empty(), ui_->eModelEdit, identity},
    };
    for (const auto& [failed, field, message] : checks) {
        if (failed) {
            Messages::critical(this, tr("Fehler"), message);
            field->setFocus();
            return;
        }
    }
    QDialog::accept();
}

// Without a database nothing happens. The list comes by value, so a caller that passes a copy
// keeps its own even when saving fails.
void storeCameras(std::vector<_digicam> cameras, QWidget* parent)
{
    if (Digicams && !Digicams->setCams(std::move(cameras)))
        Messages::critical(parent, CamEditDialog::tr("Fehler"),
                           CamEditDialog::tr("Die Kamera-Datenbank konnte nicht gespeichert werden:") + '\n' +
                               QString::fromStdWString(Digicams->userPath));
}
