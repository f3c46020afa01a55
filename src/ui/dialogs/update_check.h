#pragma once

class QWidget;

enum class UpdateCheck {
    requested, ///< at once, with every outcome reported
    automatic, ///< at most every third day, and silent unless there is a newer version
};

/// Asks the site that the settings file names under "Web/MainSite" for a newer version, and shows its changes.
/// No site is built in. `mainWindow` is disabled while the server is awaited.
void checkForUpdates(QWidget* mainWindow, UpdateCheck kind);
