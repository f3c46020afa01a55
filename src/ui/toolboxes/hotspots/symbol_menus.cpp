/*
 * Builds two menus, one of graphics and one of lens flares, whose entries all report through the
 * one signal chosen(). Built-in symbols and lens flares are bound to their entries when the menus
 * are built. The recent files are instead looked up by position, once when the graphics menu opens
 * and again at the click, because that list changes while the program runs. Pictures are loaded
 * only when a menu is about to show.
 */
#include "ui/toolboxes/hotspots/symbol_menus.h"

#include "photo/options/global_config.h"
#include "ui/toolboxes/hotspots/last_used_graphics.h"
#include "ui/widgets/controls/popup_menu.h"
#include "ui/widgets/icons/icon_list.h"

#include <QFileInfo>

#include <utility>
#include <vector>

using namespace vlx;

namespace {

/// As the icon, and in full size as the tool tip.
void showPicture(QAction* action, const QString& file)
{
    action->setIcon(QIcon(file));
    action->setToolTip(QString(R"(<html><body><p><img src="%1"/></p></body></html>)").arg(file.toHtmlEscaped()));
}

// Built-in symbols have a title of their own; other files show their name without the folder. A
// menu takes a single & as the mark of a shortcut key, so "a&b.png" becomes "a&&b.png".
QString titleOf(const QString& file)
{
    for (const auto& table : {defaultIconTable(), defaultAnimationTable()})
        for (const defaultHotspotData& entry : table)
            if (entry.symbol.file == file)
                return entry.title;
    return QFileInfo(file).fileName().replace('&', "&&");
}

} // namespace

SymbolMenus::SymbolMenus(QWidget* page)
    : graphics_(new TooltipMenu(page)), lensFlares_(new QMenu(page)), lensFlareIcons_(lensFlares_)
{
    addDefaultSymbols(tr("Statische Icons"), defaultIconTable());
    addDefaultSymbols(tr("Animierte Icons"), defaultAnimationTable());
    graphics_->addSeparator();

    QAction* fromFile = graphics_->addAction(IconList::get(tIcons::open), tr("Grafik aus Datei..."));
    fromFile->setObjectName("actionHotspotFromFile");
    fromFile->setToolTip(tr("Grafik aus Datei als Hotspot einfügen"));
    // Sends a symbol without a file name, as no path is known yet at this point.
    offer(fromFile, {});
    addLastUsedFiles();

    constexpr int first = int(tHotspotType::firstLensFlare), last = int(tHotspotType::lastLensFlare);
    for (int number = first; number <= last; ++number) {
        const tHotspotType type{number};
        offer(lensFlares_->addAction(lensFlareIcon(type), tr("Variante %1").arg(number - first + 1)), {type, {}});
    }
}

SymbolMenus::~SymbolMenus() = default;

QIcon SymbolMenus::lensFlareIcon(tHotspotType type)
{
    // The picture files count from 0 but the menu titles from 1: the second kind is "Variante 2"
    // and uses flare_typ1.png.
    return QIcon(QString(":/hotspots/BMPS/png/flare_typ%1.png").arg(int(type) - int(tHotspotType::firstLensFlare)));
}

void SymbolMenus::updateStyle()
{
    lensFlareIcons_.updateStyle();
}

QMenu* SymbolMenus::addSubmenu(const QString& title)
{
    auto* menu = new TooltipMenu(title, graphics_);
    graphics_->addMenu(menu);
    return menu;
}

void SymbolMenus::offer(QAction* action, const HotspotSymbol& symbol)
{
    // The symbol is captured by value, since the tables and temporaries it comes from need not
    // live as long as the action.
    connect(action, &QAction::triggered, this, [this, symbol] { emit chosen(symbol); });
}

void SymbolMenus::addDefaultSymbols(const QString& title, const std::vector<defaultHotspotData>& table)
{
    QMenu* menu = addSubmenu(title);
    std::vector<std::pair<QAction*, QString>> pictures;
    for (const defaultHotspotData& entry : table) {
        QAction* action = menu->addAction(entry.title);
        action->setObjectName(entry.actionName);
        pictures.emplace_back(action, entry.symbol.previewFile());
        offer(action, entry.symbol);
    }
    // Decoding the pictures took a tenth of the program's start, window or not, so they wait until the menu opens.
    connect(menu, &QMenu::aboutToShow, menu, [pictures = std::move(pictures)]() mutable {
        // The exchange leaves the list empty, so later openings of the menu load nothing again.
        for (const auto& [action, file] : std::exchange(pictures, {}))
            showPicture(action, file);
    });
}

void SymbolMenus::addLastUsedFiles()
{
    QMenu* menu = addSubmenu(tr("Zuletzt verwendete Dateien:"));
    for (size_t index = 0; index < _CONFIG::lastUsedCount; ++index) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QString("actionLastUsed%1").arg(index + 1));
        connect(action, &QAction::triggered, this, [this, index] { emit chosen(LastUsedGraphics::at(index)); });
        // Tied to the parent menu rather than the submenu, so the entries are up to date before
        // the submenu can open. Slots without a file stay hidden.
        connect(graphics_, &QMenu::aboutToShow, action, [action, index] {
            const QString file = LastUsedGraphics::at(index).file;
            action->setText(titleOf(file));
            action->setVisible(!file.isEmpty());
            showPicture(action, file);
        });
    }
}
