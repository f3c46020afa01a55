// The preferences that reach the disk: the temporary folder and the camera list.

#include "core/stream/stream_manager.h"
#include "photo/options/global_config.h"
#include "ui/preferences/cam_edit_dialog.h"
#include "ui/preferences/prefs_dialog.h"
#include "ui/services/messages.h"
#include "ui/services/project_host.h"
#include "ui/services/temp_folder.h"
#include "ui/widgets/language/formatted.h"
#include "ui_prefs_dialog.h"

#include <QFileDialog>
#include <QStorageInfo>

using namespace vlx;

// None of these signals fires when code fills the controls, only on user action: clicked ignores
// setChecked, and editingFinished ignores setText.
void PrefsDialog::connectTempFolder()
{
    connect(ui_->winTempRadio, &QRadioButton::clicked, this, &PrefsDialog::UpdateMemLabel);
    connect(ui_->userTempRadio, &QRadioButton::clicked, this, &PrefsDialog::UpdateMemLabel);
    connect(ui_->dirEdit, &QLineEdit::editingFinished, this, &PrefsDialog::UpdateMemLabel);
    connect(ui_->dirButton, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Ordner auswählen:"), ui_->dirEdit->text());
        // The folder picker returns an empty string on Cancel, and the path already entered then
        // stays.
        if (chosen.isEmpty())
            return;
        ui_->dirEdit->setText(QDir::toNativeSeparators(chosen));
        // Called by hand because setText does not emit editingFinished.
        UpdateMemLabel();
    });
}

// Shows how much room the chosen folder has. Free space can only be read for a folder that exists,
// so mkpath creates it first, which happens as soon as a path is entered and not just on OK. An
// existing folder also counts as success.
void PrefsDialog::UpdateMemLabel()
{
    // 5368709120 free bytes show as 5120 MB.
    constexpr qint64 megabyte = 1 << 20;

    const bool own = !ui_->winTempRadio->isChecked();
    ui_->dirEdit->setEnabled(own);
    ui_->dirButton->setEnabled(own);

    QString folder = own ? ui_->dirEdit->text() : QDir::tempPath();
    if (!folder.endsWith('/'))
        folder += '/';
    if (QDir().mkpath(folder))
        ui_->memLabel->setText(formatted(tr("Ordner: %ls\n%d MB auf zugehörigem Laufwerk verfügbar."), folder,
                                         QStorageInfo(folder).bytesFree() / megabyte));
    else
        ui_->memLabel->setText(
            formatted(tr("Fehler!\nIm Ordner %ls\nkann kein temporäres Verzeichnis erzeugt werden!"), folder));
}

void PrefsDialog::switchTempFolder()
{
    _CONFIG& c = globalConfig;
    // The tuple holds copies, so the three paths can be put back after the update has changed
    // them.
    const std::tuple before(c.tempDir, c.tempBaseDir, c.tempPath);
    c.useWinTemp = ui_->winTempRadio->isChecked();
    c.tempDir = ui_->dirEdit->text().toStdWString();

    // Falling back to another folder counts as a failure here, even though updateTempDir then
    // returns true.
    if (bool fellBack = false; updateTempDir(&fellBack) && !fellBack) {
        projectHost()->checkTempFolderAccess(/*openPreferences=*/true);
        VxRenderer::DiskStreamImgManager::setTempFilepath(c.tempPath);
        return;
    }
    std::tie(c.tempDir, c.tempBaseDir, c.tempPath) = before;
    Messages::critical(parentWidget(), tr("Fehler"),
                       tr("Wechsel auf den eingestellten temporären Ordner fehlgeschlagen"));
}

void PrefsDialog::connectCameras()
{
    connect(ui_->addCamButton, &QPushButton::clicked, this, &PrefsDialog::addCamera);
    connect(ui_->editCamButton, &QPushButton::clicked, this, &PrefsDialog::editCamera);
    connect(ui_->camGrid, &QTreeWidget::doubleClicked, this, &PrefsDialog::editCamera);
    connect(ui_->deleteCamButton, &QPushButton::clicked, this, &PrefsDialog::deleteCamera);
}

// Rebuilds the whole list so that row i always shows `cameras_[i]`. The other camera methods use
// the row as an index into the vector, so the list must not sort itself. A row that does not
// exist, such as 0 in an empty list, leaves nothing selected.
void PrefsDialog::UpdateCamGrid(int row)
{
    QTreeWidget* grid = ui_->camGrid;
    grid->clear();
    for (const _digicam& camera : cameras_)
        new QTreeWidgetItem(
            grid, {QString::fromLatin1(camera.makeName.c_str()), QString::fromLatin1(camera.modelName.c_str())});
    grid->setCurrentItem(grid->topLevelItem(row));
    grid->resizeColumnToContents(0);
    // The focus stays where it is while the list is not on screen.
    if (grid->isVisible())
        grid->setFocus();
}

// Gives -1 if no camera is selected, which the callers test before they index the vector.
int PrefsDialog::currentCamera() const
{
    return ui_->camGrid->currentIndex().row();
}

void PrefsDialog::addCamera()
{
    CamEditDialog editor(this, {});
    if (editor.exec() != Accepted)
        return;

    const _digicam camera = editor.camera();
    // Searches backwards for a camera with the same EXIF make and model, and ends at -1 if there
    // is none. The size becomes an int before the subtraction, so an empty list starts at -1 and
    // skips the loop.
    int row = int(cameras_.size()) - 1;
    while (row >= 0 && (cameras_[row].exifMake != camera.exifMake || cameras_[row].exifModel != camera.exifModel))
        --row;
    if (row < 0) {
        cameras_.push_back(camera);
        UpdateCamGrid(int(cameras_.size()) - 1);
    } else if (Messages::confirm(this, tr("Hinweis"),
                                 tr("Eine Kamera mit dieser EXIF-Kennung ist bereits eingetragen! Daten ersetzen?"))) {
        cameras_[row] = camera;
        UpdateCamGrid(row);
    }
}

void PrefsDialog::editCamera()
{
    const int row = currentCamera();
    if (row < 0)
        return;
    if (CamEditDialog editor(this, cameras_[row]); editor.exec() == Accepted) {
        cameras_[row] = editor.camera();
        UpdateCamGrid(row);
    }
}

void PrefsDialog::deleteCamera()
{
    const int row = currentCamera();
    // The row is tested first, so no question appears when nothing is selected.
    if (row >= 0 && Messages::confirm(this, tr("Hinweis"), tr("Kamera wirklich aus der Liste entfernen?"))) {
        cameras_.erase(cameras_.begin() + row);
        UpdateCamGrid(0);
    }
}
