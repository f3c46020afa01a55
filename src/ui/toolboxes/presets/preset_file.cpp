/*
 * Wraps an INI file in typed reads that share one section rule for their keys and answer the
 * caller's fallback when a number does not parse.
 */
#include "ui/toolboxes/presets/preset_file.h"

#include <cmath>

PresetFile::PresetFile(const QString& path) : settings_(path, QSettings::IniFormat) {}

QString PresetFile::withSection(const QString& key)
{
    // "width" becomes "Settings/width", while "Crop/width" stays as it is.
    return key.contains('/') ? key : "Settings/" + key;
}

bool PresetFile::readBool(const QString& key, bool fallback) const
{
    return settings_.value(withSection(key), fallback).toBool();
}

int PresetFile::readInteger(const QString& key, int fallback) const
{
    bool valid = false;
    const int value = settings_.value(withSection(key)).toInt(&valid);
    return valid ? value : fallback;
}

double PresetFile::readFloat(const QString& key, double fallback) const
{
    bool valid = false;
    const double value = settings_.value(withSection(key)).toDouble(&valid);
    return valid && std::isfinite(value) ? value : fallback;
}

QString PresetFile::readString(const QString& key, const QString& fallback) const
{
    // A value with commas that was not put in quotes reads as a list.
    return settings_.value(withSection(key), fallback).toStringList().join(',');
}
