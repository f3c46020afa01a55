#pragma once

class QAction;
class QWidget;

/// What the windows below the main window ask of it, without knowing it. The main window is the one host, from
/// its constructor's end to its destructor. GUI thread only.
class ProjectHost {
public:
    /// Draws the active project window again from its images, and the overviews with it. Nothing without one.
    virtual void redrawActiveProject() = 0;

    /// Holds the temporary folder for this run and says so if it cannot be read and written; then, unless nobody is
    /// there, opens the preferences at its page when `openPreferences`.
    virtual void checkTempFolderAccess(bool openPreferences) = 0;

    /// The main window's command of that object name, which exists.
    virtual QAction* action(const char* name) const = 0;

protected:
    ~ProjectHost() = default;
};

/// Null while there is no main window.
ProjectHost* projectHost();
/// The main window as a plain widget: the parent of message boxes, dialogs and the progress dialog, and the receiver
/// of the shell's events. Null while there is none.
QWidget* mainWidget();

/// Called by the main window alone, with both null when it goes.
void setMainWindow(QWidget* widget, ProjectHost* host);
