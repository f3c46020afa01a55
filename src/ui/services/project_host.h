#pragma once

#include <QString>

#include <functional>
#include <string>

class ProjectView;
class QAction;
class QMenu;
class QSlider;
class QWidget;

namespace vlx {
enum class tOptimizeAlignMode : int32_t;
enum class tToolControl : int;
} // namespace vlx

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

    /// The tool bar's control of the overview's thumbnail size.
    virtual QSlider& thumbnailSlider() const = 0;

    /// The window that commands act on, or null.
    virtual ProjectView* activeView() const = 0;
    /// The same, but null while a modal window is open.
    virtual ProjectView* commandView() const = 0;

    /// A menu of the main window by its object name, which must exist.
    virtual QMenu* menu(const char* name) const = 0;

    // Command states

    /// Works out the states of all commands afresh. Whoever changes a project calls it.
    virtual void UpdateControls() = 0;
    /// Freezes the commands during a long operation or while a tool is open, and thaws them again.
    virtual void DisableAll() = 0;
    virtual void EnableAll() = 0;
    virtual void UpdateActiveWinTitle() = 0;
    virtual void updateHDRIconState() = 0;
    /// Enables what the menu of the images offers for the active project, as it does when it opens.
    virtual void updateImageCommands() = 0;
    /// Thaws the edit menu's commands, as its closing does, so that their shortcuts work while a tool is open.
    virtual void thawEditCommands() = 0;

    // Commands that a tool or the image manager starts itself

    /// The commands that run as their menu entries would, even while the commands are frozen.
    enum class Command { stitchPartial, stitch360, render, overview, hdrToneMapping };
    virtual void run(Command command) = 0;

    /// Aligns the multi-row project of the active window anew.
    virtual void RealignMultirowPano(vlx::tOptimizeAlignMode mode) = 0;
    /// Open the alignment or the exposure tool of `window` on an image, or with a negative index on what is in view,
    /// and focus one of its fields. Nothing happens where the project has not come far enough.
    virtual void openImageAlign(ProjectView* window, int imageIndex, vlx::tToolControl control) = 0;
    virtual void openExposureCorrect(ProjectView* window, int imageIndex, vlx::tToolControl control) = 0;

    /// Handles a project file that could not be written; with none, the user is told in the usual way.
    using SaveErrorHandler = std::function<void(QWidget* parent, const std::wstring& path)>;
    /// Asks for a path and saves the project there. False when the user gives up or writing fails.
    virtual bool saveProjectAs(ProjectView* window, const QString& caption, const SaveErrorHandler& onError) = 0;
    /// Opens the batch window, with the project of that path added unless the path is empty.
    virtual void showBatchRenderer(const std::wstring& projectPath) = 0;

protected:
    ~ProjectHost() = default;
};

/// Null while there is no main window.
ProjectHost* projectHost();
/// The main window as a plain widget: the parent of message boxes, dialogs and the progress dialog, and the receiver
/// of the shell's events. Null while there is none.
QWidget* mainWidget();

/// Moves `widget` to the middle of the main window, after fitting it to its contents unless `keepSize` is set.
void centerOnMainWidget(QWidget* widget, bool keepSize);

/// Called by the main window alone, with both null when it goes.
void setMainWindow(QWidget* widget, ProjectHost* host);
