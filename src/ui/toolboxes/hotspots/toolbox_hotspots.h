#pragma once

#include "ui/toolboxes/hotspots/symbol_menus.h"
#include "ui/toolboxes/toolbox_base.h"

#include <QTimer>

#include <tuple>

class HsConfigWidget;
class PopupMenu;
class QPushButton;
class Ui_hotspotsWidget;

/// Prepares the hotspots and lens flares of the interactive viewer for placing, and edits the selected one.
class ToolboxHotspots : public ToolboxBase {
    Q_OBJECT

public:
    explicit ToolboxHotspots(ToolPageHost* dialog);
    ~ToolboxHotspots() override;

    void updateStyle() override;
    void onShow() override;
    void onHide() override;
    void cancelClicked(ProjectView* window) override;

    /// Deletes the selected hotspot.
    void delHSButtonClicked();

private:
    void formUpdate(vlx::PanoramaProject* project) override;
    void showButtons(const vlx::hotSpotv3* active);
    void showProperties(const vlx::hotSpotv3& hotspot);

    void setUpSymbolButtons();
    void setUpConfigPopup();
    void connectProperties();
    void connectColor(QPushButton* button, uint32_t vlx::hotSpotv3::*color, int32_t* defaultColor);

    /// Like onEdit(), but calls `edit(hotspot)` with the selected hotspot, if there is one.
    template <class Control, class Signal, class Edit>
    void onHotspotEdit(Control* control, Signal signal, Edit edit);

    void symbolChosen(ProjectView* window, const HotspotSymbol& symbol);
    void beginPlacement(ProjectView& window, const HotspotSymbol& symbol);
    void playAnimations();

    std::unique_ptr<Ui_hotspotsWidget> ui_;
    SymbolMenus menus_;
    PopupMenu* configPopup_ = nullptr;
    HsConfigWidget* configWidget_ = nullptr;
    QTimer animationTimer_;
    bool changingSymbol_ = false; ///< the open menu is for the selected hotspot, not for a new one
    std::tuple<int32_t, int32_t, int32_t> savedDefaults_; ///< click effect and colours of new hotspots, for Cancel
};
