/*
 * Turns preset names into files in one subfolder of AppDataDir and saves, loads, lists and deletes
 * them there. The callers supply the contents: save and load check folder and file, then hand an
 * open PresetFile to a callback. Every name goes through fileOf, so all operations agree on which
 * file a name means.
 */
#include "ui/toolboxes/presets/preset_folder.h"

#include "ui/services/folders.h"
#include "ui/services/messages.h"
#include "ui/widgets/appearance/tool_window.h"
#include "ui/widgets/language/formatted.h"
#include "ui_preset_list.h"

#include <QDir>

namespace {

const QLatin1String presetEnding(".iniq");

} // namespace

QString PresetFolder::path() const
{
    return QString::fromStdWString(AppDataDir) + folderName_;
}

QString PresetFolder::fileOf(QString name) const
{
    // "A/B" becomes "A_B", so a name cannot point into a subfolder, and both spellings share one
    // file.
    name.replace('\\', '_').replace('/', '_');
    // A preset that was copied here may have its ending in capitals.
    for (const QString& file : QDir(path()).entryList({'*' + presetEnding}, QDir::Files | QDir::Hidden))
        if (file.chopped(presetEnding.size()) == name)
            return path() + '/' + file;
    // Without a match this is the path for a new file, so a result does not mean that the file
    // exists.
    return path() + '/' + name + presetEnding;
}

QStringList PresetFolder::names() const
{
    QStringList found = QDir(path()).entryList({'*' + presetEnding}, QDir::Files | QDir::Hidden);
    for (QString& name : found)
        name.chop(presetEnding.size());
    return found;
}

bool PresetFolder::save(const QString& name, const std::function<void(PresetFile&)>& write) const
{
    if (AppDataDir.empty())
        return false;
    // A plain file that bears the folder's name would make mkpath fail.
    if (QFileInfo(path()).isFile())
        QFile::remove(path());
    if (!QDir().mkpath(path()))
        return false;

    PresetFile file(fileOf(name));
    write(file);
    // QSettings delays its writing; without sync the status below would not yet show a failed
    // write.
    file.settings_.sync();
    return file.settings_.status() == QSettings::NoError && QFileInfo(fileOf(name)).isFile();
}

bool PresetFolder::load(const QString& name, const std::function<void(const PresetFile&)>& read) const
{
    const QFileInfo info(fileOf(name));
    if (AppDataDir.empty() || !info.isFile() || !info.isReadable())
        return false;

    const PresetFile file(info.filePath());
    // A file without a single key counts as unreadable, so `read` can rely on at least one key.
    if (file.settings_.allKeys().isEmpty() || file.settings_.status() != QSettings::NoError)
        return false;
    read(file);
    return true;
}

void PresetFolder::saveAsking(QWidget* parent, const QString& name, const std::function<bool()>& save) const
{
    // Going through fileOf makes "A/B" ask when "A_B" exists.
    if (QFileInfo(fileOf(name)).isFile() &&
        !Messages::confirm(parent, tr("Hinweis"),
                           tr("Eine Einstellung mit dieser Bezeichnung existiert bereits!\nÜberschreiben?")))
        return;
    if (!save())
        Messages::critical(parent, tr("Fehler"),
                           tr("Einstellung konnte nicht gespeichert werden!\nDie Bezeichnung enthielt möglicherweise "
                              "ein ungültiges Zeichen."));
}

std::optional<QString> PresetFolder::choose(QWidget* parent) const
{
    QDialog dialog(parent, toolWindowFlags);
    Ui_FocalSettingsDialog ui;
    ui.setupUi(&dialog);

    const auto updateButtons = [&] {
        ui.deleteButton->setEnabled(ui.settings->currentItem());
        ui.buttonBox->button(QDialogButtonBox::Ok)->setEnabled(ui.settings->currentItem());
    };
    const auto updateList = [&] {
        ui.settings->clear();
        ui.settings->addItems(names());
        ui.buttonBox->button(QDialogButtonBox::Cancel)->setFocus(); // a focused list would make a row current
        updateButtons();
    };
    // The delete button serves as the receiver, which lets the disconnect at the end remove just
    // this connection.
    QObject::connect(ui.settings, &QListWidget::currentRowChanged, ui.deleteButton, updateButtons);
    QObject::connect(ui.settings, &QListWidget::doubleClicked, &dialog, &QDialog::accept);
    QObject::connect(ui.deleteButton, &QPushButton::clicked, &dialog, [&] {
        const QString name = ui.settings->currentItem()->text();
        if (!Messages::confirm(&dialog, tr("Löschen?"), formatted(tr("Möchten Sie \"%ls\" wirklich löschen?"), name)))
            return;
        QFile::remove(fileOf(name));
        updateList();
    });
    updateList();
    const bool chosen = dialog.exec() == QDialog::Accepted && ui.settings->currentItem();
    // `dialog` is destroyed after `ui`, and updateButtons refers to `ui`. A row change while the
    // list is being torn down must no longer reach it.
    ui.settings->disconnect(ui.deleteButton);
    return chosen ? std::optional(ui.settings->currentItem()->text()) : std::nullopt;
}
