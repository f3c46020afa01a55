#include "ui/toolboxes/presets/preset_folder.h"

#include "ui/shell/folders.h"
#include "ui/shell/messages.h"

#include <QDir>
#include <QInputDialog>

namespace {

const QLatin1String presetEnding(".iniq");

} // namespace

QString PresetFolder::path() const
{
    return QString::fromStdWString(AppDataDir) + folderName_;
}

QString PresetFolder::fileOf(QString name) const
{
    return path() + '/' + name.replace('\\', '_').replace('/', '_') + presetEnding;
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
    if (QFileInfo(path()).isFile())
        QFile::remove(path());
    if (!QDir().mkpath(path()))
        return false;

    PresetFile file(fileOf(name));
    write(file);
    file.settings_.sync();
    return file.settings_.status() == QSettings::NoError && QFileInfo(fileOf(name)).isFile();
}

bool PresetFolder::load(const QString& name, const std::function<void(const PresetFile&)>& read) const
{
    const QFileInfo info(fileOf(name));
    if (AppDataDir.empty() || !info.isFile() || !info.isReadable())
        return false;

    const PresetFile file(info.filePath());
    if (file.settings_.allKeys().isEmpty() || file.settings_.status() != QSettings::NoError)
        return false;
    read(file);
    return true;
}

void PresetFolder::saveAsking(QWidget* parent, const QString& name, const std::function<bool()>& save) const
{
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
    QInputDialog list(parent);
    list.setWindowTitle(tr("Einstellungen"));
    list.setLabelText(tr("Bezeichnung:"));
    list.setOption(QInputDialog::UseListViewForComboBoxItems);
    list.setComboBoxItems(names());
    if (list.exec() != QDialog::Accepted || list.textValue().isEmpty())
        return std::nullopt;
    return list.textValue();
}
