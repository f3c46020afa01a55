#pragma once

#include <QCoreApplication>
#include <QSettings>

#include <functional>
#include <optional>

class QWidget;

/// The keys of one preset. A read answers its fallback for a key that is missing or holds no usable value.
class PresetFile {
public:
    /// A key is "Section/Key", or a bare name in the section "Settings".
    explicit PresetFile(const QString& path);

    bool readBool(const QString& key, bool fallback) const;
    int readInteger(const QString& key, int fallback) const;
    /// Always finite.
    double readFloat(const QString& key, double fallback) const;
    QString readString(const QString& key, const QString& fallback = {}) const;

    /// The fallback also stands in for a number outside 0..`last`.
    template <class Choice>
    Choice readChoice(const QString& key, Choice fallback, Choice last) const
    {
        const int value = readInteger(key, int(fallback));
        return value >= 0 && value <= int(last) ? Choice(value) : fallback;
    }

    void write(const QString& key, const QVariant& value) { settings_.setValue(withSection(key), value); }

private:
    friend class PresetFolder;

    static QString withSection(const QString& key);

    QSettings settings_;
};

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
