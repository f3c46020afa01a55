#pragma once

#include "ui/toolboxes/large_menu_icons.h"
#include "ui/toolboxes/toolbox_base.h"

#include <memory>

class QMenu;
class Ui_gridAlignWidget;

/// The grid assistant: describes how the images were shot in rows and columns, and shows them in their places.
/// It takes turns with the focal page, which keeps what Cancel goes back to.
class ToolboxGridAlign : public ToolboxBase {
    Q_OBJECT

public:
    explicit ToolboxGridAlign(ToolPageHost* dialog);
    ~ToolboxGridAlign() override;

    /// Lays the images out by the grid and shows them, unless the project is aligned.
    static void updatePreview(ProjectView* window);

    void updateStyle() override;
    void onInit() override;
    bool okClicked(ProjectView* window) override;
    void cancelClicked(ProjectView* window) override;

private:
    /// Connects a control to a change of the grid, after which page and view show what the grid has stored.
    template <class Control, class Signal, class Change>
    void onGridEdit(Control* control, Signal signal, Change change);
    void connectControls();
    void buildLayoutMenu();
    void enableGrid(ProjectView* window, bool on);
    void formUpdate(vlx::PanoramaProject* project) override;

    std::unique_ptr<Ui_gridAlignWidget> ui_;
    QMenu* layoutMenu_;
    LargeMenuIcons layoutIcons_;
};
