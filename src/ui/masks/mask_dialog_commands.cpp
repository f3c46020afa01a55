/*
 * Carries out the mask commands of both panels on the alpha channel of the panel's working copy. A
 * table in connectCommands() ties each command to one button per panel and, for some, to a key;
 * the command is skipped while the panel shows no image, so the methods use panel.image without
 * testing it. Those that change the alpha channel report to maskEdited(), which notes the image as
 * changed and redraws it. The clipboard is static, so a copied mask can be pasted in the other
 * panel or in a later dialog.
 */
#include "ui/masks/mask_dialog.h"

#include "core/interface/pano_interface.h"
#include "core/text/file_names.h"
#include "photo/options/global_config.h"
#include "photo/pano_image.h"
#include "ui/masks/mask_file.h"
#include "ui/services/messages.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui/widgets/language/formatted.h"
#include "ui_mask_dialog.h"

#include <QFileDialog>
#include <QShortcut>

using namespace vlx;

namespace {

/// Empty when the user cancels.
std::wstring chooseMaskFile(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, title, QString::fromStdWString(globalConfig.maskSaveDir),
                       MaskDialog::tr("Vexlora Maske (*.png)"));
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix("png"); // so that the question about overwriting concerns the final name
    else
        dialog.setFileMode(QFileDialog::ExistingFile);
    // value(0) yields an empty string if nothing is selected, which callers treat like a cancelled
    // dialog.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0).toStdWString() : std::wstring();
}

} // namespace

void MaskDialog::connectCommands()
{
    const struct {
        QPushButton* leftButton;
        QPushButton* rightButton;
        tIcons icon;
        void (MaskDialog::*run)(MaskPanel&);
        // Rows of the table that leave this out get no shortcut.
        QKeySequence::StandardKey key = QKeySequence::UnknownKey;
    } commands[] = {
        {ui_->leftCopyButton, ui_->rightCopyButton, tIcons::copy, &MaskDialog::copyMask, QKeySequence::Copy},
        {ui_->leftPasteButton, ui_->rightPasteButton, tIcons::paste, &MaskDialog::pasteMask, QKeySequence::Paste},
        {ui_->leftLoadButton, ui_->rightLoadButton, tIcons::open, &MaskDialog::loadMask},
        {ui_->leftSaveButton, ui_->rightSaveButton, tIcons::save, &MaskDialog::saveMask},
        {ui_->leftFillButton, ui_->rightFillButton, tIcons::fill, &MaskDialog::fillMask},
        {ui_->leftDeleteButton, ui_->rightDeleteButton, tIcons::erase, &MaskDialog::deleteMask, QKeySequence::Delete},
    };
    for (const auto& command : commands) {
        for (MaskPanel* panel : {&left_, &right_}) {
            // Copies the panel pointer and the method, because the table and the loop variables
            // are gone by the time a button is clicked.
            const auto run = [this, panel, run = command.run] {
                if (panel->image)
                    (this->*run)(*panel);
            };
            QPushButton* button = panel == &left_ ? command.leftButton : command.rightButton;
            button->setIcon(IconList::get(command.icon));
            connect(button, &QPushButton::clicked, this, run);
            // The shortcut works while the focus is within the widget around the button, which
            // lets one key serve either panel. Without auto-repeat, holding the key down runs the
            // command once.
            if (command.key != QKeySequence::UnknownKey)
                (new QShortcut(command.key, button->parentWidget(), this, run, Qt::WidgetWithChildrenShortcut))
                    ->setAutoRepeat(false);
        }
    }
}

void MaskDialog::copyMask(MaskPanel& panel)
{
    const WaitCursor waiting;
    maskClipboard.set(Mask::extract(panel.image.get()));
}

void MaskDialog::pasteMask(MaskPanel& panel)
{
    // Makes the whole image opaque first, so that nothing of the earlier mask remains beside the
    // pasted one. It also reports the edit to maskEdited().
    deleteMask(panel);
    maskClipboard.apply(panel.image.get());
}

void MaskDialog::fillMask(MaskPanel& panel)
{
    fillMaskChannel(*panel.image, /*mask=*/true);
    maskEdited(panel);
}

void MaskDialog::deleteMask(MaskPanel& panel)
{
    // Deleting means painting the image opaque; the colours under the mask were never changed, so
    // they reappear.
    fillMaskChannel(*panel.image, /*mask=*/false);
    maskEdited(panel);
}

void MaskDialog::loadMask(MaskPanel& panel)
{
    const std::wstring path = chooseMaskFile(this, tr("Maske laden"), QFileDialog::AcceptOpen);
    if (path.empty())
        return;
    // The folder is remembered even if the file turns out to be unsuitable, so that the next
    // attempt starts there. saveMask() waits for success instead.
    globalConfig.maskSaveDir = extractFilePath(path);
    // The wait cursor lives as long as the if statement, so it is gone before the error message
    // below appears.
    if (const WaitCursor waiting; auto bits = loadMaskImage(path)) {
        Mask(std::move(bits)).apply(panel.image.get());
        maskEdited(panel);
        return;
    }
    Messages::critical(this, tr("Fehler"),
                       formatted(tr("Unbekanntes oder ungeeignetes Bildformat für Maske in Datei %s !"), path));
}

void MaskDialog::saveMask(MaskPanel& panel)
{
    // Extracted before the file dialog opens, so that the user is not asked for a name when there
    // is no mask to save.
    const auto bits = Mask::extract(panel.image.get());
    if (!bits)
        return Messages::information(this, tr("Hinweis!"), tr("Das Bild enthält keine Maske zum Speichern."));
    const std::wstring path = chooseMaskFile(this, tr("Maske speichern..."), QFileDialog::AcceptSave);
    if (path.empty())
        return;
    if (saveMaskImage(*bits, path))
        globalConfig.maskSaveDir = extractFilePath(path);
    else
        Messages::error(tr("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"), this);
}
