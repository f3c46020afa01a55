#pragma once

#include <string>

// The program's folders. Each ends in "/", and is empty until initPaths() has run.
extern std::wstring ExeDir;
extern std::wstring AppDataDir; ///< settings, presets, batch list and the user's own databases
extern std::wstring OwnFilesDir;

/// Fills the three folders and creates `AppDataDir` if it is missing. Needs the application object.
void initPaths();

/// The folder that holds the per-user settings of the organisation.
std::wstring getAppDataPath();
std::wstring getOwnFilesPath();

/// What follows the last separator.
std::wstring ExtractFileName(const std::wstring& path);

/// Makes a folder the process's current one for its lifetime. An empty or missing folder changes nothing.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::wstring& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    std::wstring previous_;
};
