#pragma once

#include "ui/toolboxes/hotspots/default_symbols.h"
#include "ui/toolboxes/large_menu_icons.h"

#include <QIcon>
#include <QObject>

class QAction;
class QMenu;

/// The menus from which the user picks a hotspot's graphic or a kind of lens flare.
class SymbolMenus : public QObject {
    Q_OBJECT

public:
    /// The menus become children of `page`, which must outlive this.
    explicit SymbolMenus(QWidget* page);
    ~SymbolMenus() override;

    QMenu* graphics() const { return graphics_; }
    QMenu* lensFlares() const { return lensFlares_; }

    static QIcon lensFlareIcon(vlx::tHotspotType type);

    /// Follows a change between the light and the dark appearance.
    void updateStyle();

signals:
    void chosen(const HotspotSymbol& symbol);

private:
    QMenu* addSubmenu(const QString& title);
    void offer(QAction* action, const HotspotSymbol& symbol);
    void addDefaultSymbols(const QString& title, const std::vector<defaultHotspotData>& table);
    void addLastUsedFiles();

    QMenu* graphics_;
    QMenu* lensFlares_;
    LargeMenuIcons lensFlareIcons_;
};
