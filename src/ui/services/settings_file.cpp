/*
 * Reads and writes single INI values through QSettings. Each call builds the key path, opens the
 * file under its name on disk, and lets the temporary QSettings write and close it at the end of
 * the statement.
 */
#include "ui/services/settings_file.h"

#include "ui/services/folders.h"

#include <QSettings>

namespace {

QSettings openIni(const std::wstring& file)
{
    // QSettings can be neither copied nor moved, so the new object has to be returned directly and
    // not through a named local.
    return QSettings(QString::fromStdWString(iniFileOnDisk(file)), QSettings::IniFormat);
}

QString keyPath(const std::wstring& section, const std::wstring& key)
{
    // Section "Form" and key "Language" give "Form/Language", which QSettings stores under [Form].
    return QString::fromStdWString(section + L'/' + key);
}

} // namespace

int iniReadInteger(const std::wstring& section, const std::wstring& key, int fallback, const std::wstring& file)
{
    return openIni(file).value(keyPath(section, key), fallback).toInt();
}

bool iniReadBool(const std::wstring& section, const std::wstring& key, bool fallback, const std::wstring& file)
{
    // For text, QVariant gives false only for an empty string, "0" or "false" in any case; "no"
    // reads as true.
    return openIni(file).value(keyPath(section, key), fallback).toBool();
}

double iniReadFloat(const std::wstring& section, const std::wstring& key, double fallback, const std::wstring& file)
{
    return openIni(file).value(keyPath(section, key), fallback).toDouble();
}

std::wstring iniReadString(const std::wstring& section, const std::wstring& key, const std::wstring& fallback,
                           const std::wstring& file)
{
    return openIni(file).value(keyPath(section, key), QString::fromStdWString(fallback)).toString().toStdWString();
}

void iniWriteInteger(const std::wstring& section, const std::wstring& key, int value, const std::wstring& file)
{
    openIni(file).setValue(keyPath(section, key), value);
}

void iniWriteBool(const std::wstring& section, const std::wstring& key, bool value, const std::wstring& file)
{
    openIni(file).setValue(keyPath(section, key), value);
}

void iniWriteFloat(const std::wstring& section, const std::wstring& key, double value, const std::wstring& file)
{
    openIni(file).setValue(keyPath(section, key), value);
}

void iniWriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                    const std::wstring& file)
{
    openIni(file).setValue(keyPath(section, key), QString::fromStdWString(value));
}

std::wstring settingsFile()
{
    return AppDataDir + L"Vexlora.INI";
}

std::wstring iniFileOnDisk(const std::wstring& file)
{
    // The functions above add the letter themselves, so a name returned here must not be passed to
    // them: "a.INI" would end up as "a.INIqq".
    return file + L'q';
}
