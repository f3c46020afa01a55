#pragma once

#include <string>

// Single keys of INI files: the program's settings and the tools' presets. The file on disk is `file` with the
// letter "q" appended. Every call opens and closes it; failures are silent. A missing key gives `fallback`, a value
// that does not convert gives 0 or false.

int iniReadInteger(const std::wstring& section, const std::wstring& key, int fallback, const std::wstring& file);
bool iniReadBool(const std::wstring& section, const std::wstring& key, bool fallback, const std::wstring& file);
double iniReadFloat(const std::wstring& section, const std::wstring& key, double fallback, const std::wstring& file);
std::wstring iniReadString(const std::wstring& section, const std::wstring& key, const std::wstring& fallback,
                           const std::wstring& file);

void iniWriteInteger(const std::wstring& section, const std::wstring& key, int value, const std::wstring& file);
void iniWriteBool(const std::wstring& section, const std::wstring& key, bool value, const std::wstring& file);
void iniWriteFloat(const std::wstring& section, const std::wstring& key, double value, const std::wstring& file);
void iniWriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value,
                    const std::wstring& file);

/// The program's own settings file, as the functions above take it.
std::wstring settingsFile();

/// The name under which `file` lies on disk.
std::wstring iniFileOnDisk(const std::wstring& file);
