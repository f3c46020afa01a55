#pragma once

#include "model/engine/panorama_status.h"
#include "ui/toolboxes/tool_page_host.h"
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

/// The floating window with the page of the active project's edit mode. The project window chooses the page and
/// shows the dialog; while it is visible, the commands of the main window are frozen.
class ToolboxDialog : public QDialog, public ToolPageHost {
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

    /// Null for `none`. A page is built when it is first asked for.
    ToolboxBase* page(Page id) const;
    ToolboxFocal* focal() const override;
    ToolboxGridAlign* gridAlign() const;
    ToolboxDetails* details() const;
    ToolboxHotspots* hotspots() const;
    ToolboxPostProcessing* postProcessing() const;

    ToolboxBase* currentTool() const { return current_; }
    /// Builds no page.
    bool isCurrent(Page id) const;
    /// Null shows no page.
    void setCurrentTool(ToolboxBase* tool);

    QWidget* widget() override { return this; }

    void SetMode(vlx::tPanoEditMode mode, toolboxAction action) override;
    vlx::tPanoEditMode mode() const override { return mode_; }
    toolboxAction action() const override { return action_; }
    void setAction(toolboxAction action) { action_ = action; }

    void FormUpdate() override;
    /// Turns to another image or overlap, with `scroll` brings it into view, and focuses `control`.
    void SetOverlap(int index, bool scroll, vlx::tToolControl control = vlx::tToolControl::none);

    // These press a button for the user, and do nothing while the dialog is hidden.

    /// Ready where there is one, else OK.
    void confirmTool();
    void cancelTool() override;
    /// Keeps the changes, but never starts a render: the render page is cancelled.
    void leaveTool();

    /// The page has Ready in place of OK and Cancel.
    bool hasReadyButton() const { return current_ && !current_->frame().okCancel; }

    void showHint(const QString& text) override;
    void restoreHelpText() override { showHint(helpText_); }

    QPushButton* okButton() const override;
    void restoreOkButton();

    void fitToContents() override;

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
    std::unique_ptr<ToolboxBase> createPage(Page id);
    /// Null unless the page has been built; builds none.
    ToolboxBase* builtPage(Page id) const;
    void showButtons();
    void fitWidth();
    void beginVisit();
    void endVisit();
    void placeBesideProject();
    void updatePrevNextButtons(ProjectView* window);
    void stepThroughItems(int direction);

    std::unique_ptr<Ui_ToolboxDialog> ui_;
    mutable std::map<Page, std::unique_ptr<ToolboxBase>> pages_; ///< those that have been asked for
    ToolboxBase* current_ = nullptr;
    ToolboxBase* visited_ = nullptr; ///< has had its onShow() and awaits its onHide()
    vlx::tPanoEditMode mode_ = vlx::tPanoEditMode::none;
    toolboxAction action_ = toolboxAction::none;
    QString helpText_;
};

/// The one tool dialog, from the main window's first show to its end.
extern ToolboxDialog* Toolbox;
