#pragma once

#include "ui/toolboxes/presets/preset_file.h"

#include <QCoreApplication>

#include <functional>
#include <optional>

class QWidget;

/// The named presets of one page: a file each, in a folder of the user's data folder.
class PresetFolder {
    Q_DECLARE_TR_FUNCTIONS(PresetFolder)

public:
    explicit PresetFolder(QString folderName) : folderName_(std::move(folderName)) {}

    /// In alphabetical order.
    QStringList names() const;
    /// Folder separators in `name` become "_".
    QString fileOf(QString name) const;

    /// Keys of an existing preset that `write` leaves alone stay. False when the file could not be written.
    bool save(const QString& name, const std::function<void(PresetFile&)>& write) const;
    /// False, without calling `read`, for a preset that is missing or unreadable.
    bool load(const QString& name, const std::function<void(const PresetFile&)>& read) const;

    /// Asks before `save` replaces a preset of that name, and tells the user when it fails.
    void saveAsking(QWidget* parent, const QString& name, const std::function<bool()>& save) const;
    /// Lets the user pick a preset.
    std::optional<QString> choose(QWidget* parent) const;

private:
    QString path() const;

    QString folderName_;
};
