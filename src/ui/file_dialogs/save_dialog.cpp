/*
 * Runs a small modal box in which the user picks a path and a file type. Execute() fills the box
 * from the stored name, folder and type, and the handlers then keep three things in step while it
 * is open: the type, the extension of the path, and whether replacing an existing file has been
 * confirmed. The file browser can change path and type together. The path goes back into the
 * stored name when the box is accepted.
 */
#include "ui/file_dialogs/save_dialog.h"

#include "formats/host/image_formats.h"
#include "ui/services/messages.h"
#include "ui/services/project_host.h"
#include "ui/widgets/appearance/dpi_scale.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui_save_dialog.h"

#include <QFileInfo>
#include <QMouseEvent>

ISaveDialog* SaveDialog = nullptr;
ISaveDialog* SaveLayerDialog = nullptr;

ISaveDialog::ISaveDialog(bool hasFixedFormat)
    : FileChooser(QObject::tr("Als Bild speichern unter...")), hasFixedFormat_(hasFixedFormat), parent_(mainWidget()),
      ui_(std::make_unique<Ui_SaveBoxDialog>())
{
}

ISaveDialog::~ISaveDialog() = default;

void ISaveDialog::SetFilterIndex(int index)
{
    // An index past the end leaves the selection alone: with three types, 5 changes nothing, while
    // 0 or -3 selects the first.
    selectedFilter_ = filters_.value(std::max(index, 1) - 1, selectedFilter_);
}

int ISaveDialog::formatFilterIndex() const
{
    return hasFixedFormat_ ? fixedFormat : Formats->saveIndexToID(GetFilterIndex());
}

bool ISaveDialog::Execute()
{
    QDialog box(parent_);
    box_ = &box;
    ui_->setupUi(&box);
    ui_->saveFileButton->setIcon(IconList::get(tIcons::save));
    dpiScale(&box);
    box.setWindowTitle(title_);

    overwriteConfirmed_ = false;
    fullPath_ = pathInFolder(fileName_, initialDir_);
    ui_->typeBox->addItems(filters_);
    ui_->typeBox->setCurrentIndex(GetFilterIndex() - 1);
    followFileType();

    ui_->filenameEdit->installEventFilter(this);
    // Connected after the type box is filled, because addItems() makes the first type current, and
    // followFileType() would then store that over the type chosen earlier.
    connect(ui_->buttonBox, &QDialogButtonBox::accepted, this, &ISaveDialog::save);
    connect(ui_->saveFileButton, &QPushButton::clicked, this, &ISaveDialog::browse);
    connect(ui_->typeBox, &QComboBox::currentTextChanged, this, &ISaveDialog::followFileType);
    connect(ui_->optionsButton, &QPushButton::clicked, this,
            [this] { Formats->ShowOptions(formatFilterIndex(), /*hdr=*/false, box_); });

    const bool accepted = box.exec() == QDialog::Accepted;
    // The box and the widgets that ui_ points to die with this call. A cancelled box leaves
    // fileName_ as it was, but a changed type stays selected.
    box_ = nullptr;
    if (accepted)
        fileName_ = fullPath_;
    return accepted;
}

bool ISaveDialog::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        browse();
    // False lets the name field handle the click as well.
    return false;
}

bool ISaveDialog::NativeExecute(QWidget* parent)
{
    const QString path = browseForSaving(parent, title_, fullPath_, filters_, selectedFilter_);
    if (path.isEmpty())
        return false;
    fullPath_ = path;
    // save() does not ask again about a path that came from the browser.
    overwriteConfirmed_ = true;
    return true;
}

void ISaveDialog::browse()
{
    if (!NativeExecute(box_))
        return;
    ui_->filenameEdit->setText(fullPath_);
    // If the type changed, this runs followFileType(), which withdraws the confirmation when it
    // has to alter the path.
    ui_->typeBox->setCurrentIndex(GetFilterIndex() - 1);
}

void ISaveDialog::followFileType()
{
    selectedFilter_ = ui_->typeBox->currentText();
    if (const QString path = withExtensionOf(fullPath_, selectedFilter_); path != fullPath_) {
        fullPath_ = path;
        // A new extension names a different file, for which no one has agreed to a replacement.
        overwriteConfirmed_ = false;
    }
    ui_->filenameEdit->setText(fullPath_);
    ui_->optionsButton->setEnabled(Formats->hasOptions(formatFilterIndex()));
}

void ISaveDialog::save()
{
    // The placeholder is not one that arg() knows, so it is replaced as plain text.
    const QString question = QObject::tr("%ls besteht bereits.\nMöchten Sie sie ersetzen?").replace("%ls", fullPath_);
    if (overwriteConfirmed_ || !QFileInfo::exists(fullPath_) ||
        Messages::confirm(box_, QObject::tr("Hinweis"), question))
        box_->accept();
}
