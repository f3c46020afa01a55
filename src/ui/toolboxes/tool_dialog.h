#pragma once

#include "model/engine/panorama_status.h"
#include "ui/toolboxes/toolbox_base.h"

#include <QDialog>

#include <map>
#include <memory>

class QPushButton;
class ToolboxDetails;
class ToolboxFocal;
class ToolboxGridAlign;
class ToolboxHotspots;
class ToolboxPostProcessing;
class Ui_ToolboxDialog;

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

/// The floating window with the page of the active project's edit mode. The project window chooses the page and
/// shows the dialog; while it is visible, the commands of the main window are frozen.
class ToolboxDialog : public QDialog {
    Q_OBJECT

public:
    enum class Page {
        none,
        focal,
        gridAlign,
        align,
        alignMultiRow,
        exposure,
        render,
        hotspots,
        horizon,
        graphics,
        details,
        blend,
        hdr,
        postProcessing,
    };

    explicit ToolboxDialog(QWidget* parent);
    ~ToolboxDialog() override;

    /// Null for `none`.
    ToolboxBase* page(Page id) const;
    ToolboxFocal* focal() const;
    ToolboxGridAlign* gridAlign() const;
    ToolboxDetails* details() const;
    ToolboxHotspots* hotspots() const;
    ToolboxPostProcessing* postProcessing() const;

    ToolboxBase* currentTool() const { return current_; }
    bool isCurrent(Page id) const { return current_ == page(id); }
    /// Null shows no page.
    void setCurrentTool(ToolboxBase* tool);

    /// Chooses page, title and help text for the active project. Does not show the dialog.
    void SetMode(vlx::tPanoEditMode mode, toolboxAction action);
    vlx::tPanoEditMode mode() const { return mode_; }
    toolboxAction action() const { return action_; }
    void setAction(toolboxAction action) { action_ = action; }

    /// Fills the current page afresh from the active project.
    void FormUpdate();
    /// Turns to another image or overlap, with `scroll` brings it into view, and focuses `control`.
    void SetOverlap(int index, bool scroll, vlx::tToolControl control = vlx::tToolControl::none);

    // These press a button for the user, and do nothing while the dialog is hidden.

    /// Ready where there is one, else OK.
    void confirmTool();
    void cancelTool();
    /// Keeps the changes, but never starts a render: the render page is cancelled.
    void leaveTool();

    /// The page has Ready in place of OK and Cancel.
    bool hasReadyButton() const { return current_ && !current_->frame().okCancel; }

    /// Shows a passing hint in the banner; restoreHelpText() brings back the text of the mode.
    void showHint(const QString& text);
    void restoreHelpText() { showHint(helpText_); }

    /// For the current page to rename or disable; both are undone when the page changes.
    QPushButton* okButton() const;
    void restoreOkButton();

    /// Takes on the size of the contents, and moves up if that reaches below the main window.
    void fitToContents();

    /// Makes the button's icon a framed swatch.
    static void UpdateColorButton(QPushButton* button, const QColor& colour);

public slots:
    /// Esc and the close button cancel the focal, render, crop and hotspot modes, and are ignored in the others.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_OkButton_clicked();
    void on_ReadyButton_clicked();
    void on_CancelButton_clicked();
    void on_ResetButton_clicked();

private:
    void createPages();
    void showButtons();
    void fitWidth();
    void beginVisit();
    void endVisit();
    void placeBesideProject();
    void updatePrevNextButtons(ProjectView* window);
    void stepThroughItems(int direction);

    std::unique_ptr<Ui_ToolboxDialog> ui_;
    std::map<Page, std::unique_ptr<ToolboxBase>> pages_;
    ToolboxBase* current_ = nullptr;
    ToolboxBase* visited_ = nullptr; ///< has had its onShow() and awaits its onHide()
    vlx::tPanoEditMode mode_ = vlx::tPanoEditMode::none;
    toolboxAction action_ = toolboxAction::none;
    QString helpText_;
};

/// The one tool dialog, from the main window's first show to its end.
extern ToolboxDialog* Toolbox;
