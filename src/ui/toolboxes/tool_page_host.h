#pragma once

#include "model/engine/panorama_status.h"

class QPushButton;
class QString;
class QWidget;
class ToolboxFocal;

/// What follows when the tool dialog is confirmed or cancelled.
enum class toolboxAction : int {
    none = 0,
    stitch = 1, ///< Ready, and the focal page's OK and Cancel, go on with the partial stitch
    render = 2,
    cropImage = 3,
    stitch360 = 4,
    hotspots = 5,
    stitchAndRender = 6,
};

/// The tool dialog as its pages see it, without knowing the other pages. The dialog is the one implementation; it
/// owns its pages and outlives them. GUI thread only.
class ToolPageHost {
public:
    /// The dialog as a widget: the parent of the pages' forms and boxes.
    virtual QWidget* widget() = 0;

    virtual vlx::tPanoEditMode mode() const = 0;
    virtual toolboxAction action() const = 0;
    /// Chooses page, title and help text for the active project. Does not show the dialog.
    virtual void SetMode(vlx::tPanoEditMode mode, toolboxAction action) = 0;
    /// Fills the current page afresh from the active project.
    virtual void FormUpdate() = 0;

    /// Presses Cancel for the user; nothing while the dialog is hidden.
    virtual void cancelTool() = 0;
    /// For the current page to rename or disable; both are undone when the page changes.
    virtual QPushButton* okButton() const = 0;
    /// Shows a passing hint in the banner; restoreHelpText() brings back the text of the mode.
    virtual void showHint(const QString& text) = 0;
    virtual void restoreHelpText() = 0;
    /// Takes on the size of the contents, and moves up if that reaches below the main window.
    virtual void fitToContents() = 0;

    /// The focal page, which the grid assistant works for.
    virtual ToolboxFocal* focal() const = 0;

protected:
    ~ToolPageHost() = default;
};
