#pragma once

#include <QSettings>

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
